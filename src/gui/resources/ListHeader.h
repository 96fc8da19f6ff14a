#pragma once
#include <QPushButton>

namespace tabrix {

// The header of a resource list: a flat bar with its name in bold, lighter under the mouse. Drawn by
// hand like the other coloured bars of the window (no style sheets on the start-up path).
class ListHeader : public QPushButton {
  public:
    ListHeader(const QString& text, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tabrix
