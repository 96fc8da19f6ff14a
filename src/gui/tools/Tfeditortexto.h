#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace tabrix {

class TextEditors;

// The plain text editor `feditortexto`: the pane's HTML as text, with line feeds for "<br>".
class Tfeditortexto : public QDialog {
    Q_OBJECT
  public:
    Tfeditortexto(TextEditors& editors, QWidget* parent);

    QPlainTextEdit* editortexto() const { return editortexto_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void SpeedButton5Click();

    TextEditors& editors_;
    QPlainTextEdit* editortexto_;
    QLabel* lbortografia_;
};

} // namespace tabrix
