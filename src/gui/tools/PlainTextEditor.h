#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace tabrix {

class TextEditors;

// The plain text editor `feditortexto`: the pane's HTML as text, with line feeds for "<br>".
class PlainTextEditor : public QDialog {
    Q_OBJECT
  public:
    PlainTextEditor(TextEditors& editors, QWidget* parent);

    QPlainTextEdit* textBox() const { return textBox_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void prepareToShow();
    void confirmText();

    TextEditors& editors_;
    QPlainTextEdit* textBox_;
    QLabel* spellingNote_;
};

} // namespace tabrix
