#pragma once
#include <QFrame>

class QHBoxLayout;
class QToolButton;

namespace tabrix {

// A row of flat tool buttons, the program's toolbars. Lighter than a QToolBar, which the window needs
// neither to move nor to fold: making one loads the style's pictures for its overflow button.
class ButtonBar : public QFrame {
    Q_OBJECT
  public:
    // `iconSize` is the side of the buttons' icons; `underline` draws a line along the bottom edge.
    ButtonBar(const QString& name, int iconSize, bool underline, QWidget* parent = nullptr);

    // Puts `button` at the end of the row, sized and styled like the others.
    QToolButton* add(QToolButton* button);
    // Everything added after this goes to the right-hand end.
    void addStretch();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QHBoxLayout* row_;
    int iconSize_;
    bool underline_;
};

} // namespace tabrix
