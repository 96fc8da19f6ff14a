#pragma once
#include <QFrame>
#include <QPoint>

namespace tabrix {

// A frame that follows the mouse while its button is held: at each mouse step its new place is the old
// one plus the mouse's displacement, a negative coordinate becoming 0. Used for pictures the author places by
// hand.
class MovableFrame : public QFrame {
    Q_OBJECT
  public:
    explicit MovableFrame(const QString& name, QWidget* parent = nullptr);

  signals:
    // The frame moved to `position` under the mouse.
    void moved(const QPoint& position);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool dragging_ = false;
    QPoint lastGlobal_;
};

} // namespace tabrix
