#include "shared/MovableFrame.h"

#include <QMouseEvent>

#include <algorithm>

namespace tabrix {

MovableFrame::MovableFrame(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setCursor(Qt::SizeAllCursor);
}

void MovableFrame::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    lastGlobal_ = event->globalPosition().toPoint();
    event->accept();
}

void MovableFrame::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    // Each step adds the displacement since the last one, so after running into the edge the frame
    // comes back as soon as the mouse turns round.
    const QPoint global = event->globalPosition().toPoint();
    const QPoint shift = global - lastGlobal_;
    lastGlobal_ = global;
    const QPoint to(std::max(0, x() + shift.x()), std::max(0, y() + shift.y()));
    if (to != pos()) {
        move(to);
        emit moved(to);
    }
    event->accept();
}

void MovableFrame::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QFrame::mouseReleaseEvent(event);
}

} // namespace tabrix
