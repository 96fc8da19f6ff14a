#pragma once
#include <QWidget>

namespace tabrix {

// A panel laid over a group of options: while it shows, the options do not apply and cannot be reached.
// It is clear, so the options stay readable, greyed out, beneath it; it follows the group's size.
class CoverPanel : public QWidget {
  public:
    CoverPanel(const char* name, QWidget* covered);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tabrix
