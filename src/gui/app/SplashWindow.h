#pragma once
#include <QWidget>

class QLabel;

namespace tabrix {

// The small borderless window shown while the main window is built.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(QWidget* parent = nullptr);

  private:
    QLabel* splashPicture_;
};

} // namespace tabrix
