/*
 * A white, framed picture box that shows a pixmap and accepts resource drops. A fixed box scales a
 * picture that does not fit down into itself, keeping its proportions; a natural box instead takes
 * the picture's own size. Drops are gated by the `canDrop` callback and reported through
 * `dropped`, and a left click or Enter calls the `choose` handler. `makeMovable` lets any widget
 * be dragged by the mouse through an event filter.
 */
#include "shared/PictureBox.h"

#include "shared/MediaPicture.h"

#include "shared/ResourceSelection.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace tabrix {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
    setMinimumSize(24, 24);
    setStyleSheet(QStringLiteral("background: #ffffff;"));
}

// Built on the first call and then shared by every box.
QPixmap PictureBox::placeholderPicture() {
    // The editor cannot show animations and videos, only that one is there: the same film strip as
    // every other picture control shows.
    static const QPixmap picture = MediaPicture::placeholder();
    return picture;
}

// A file that fails to load empties the box and reports false.
bool PictureBox::loadPicture(const QString& path) {
    placeholder_ = false;
    QPixmap p;
    if (!p.load(path)) {
        clearPicture();
        return false;
    }
    setPicture(p);
    return true;
}

// Clears the placeholder mark, so `showPlaceholder` must set it only after this call.
void PictureBox::setPicture(const QPixmap& picture) {
    placeholder_ = false;
    picture_ = picture;
    // A natural box is resized to the picture, so it never needs scaling.
    if (natural_ && !picture_.isNull()) resize(picture_.size());
    repaintPicture();
}

void PictureBox::showPlaceholder() {
    setPicture(placeholderPicture());
    placeholder_ = true;
}

void PictureBox::clearPicture() {
    placeholder_ = false;
    picture_ = QPixmap();
    clear();
}

void PictureBox::repaintPicture() {
    if (picture_.isNull()) {
        clear();
        return;
    }
    // A picture that fits is shown as it is; a larger one is scaled into the box less two pixels
    // in each direction.
    if (natural_ || (picture_.width() <= width() && picture_.height() <= height()))
        setPixmap(picture_);
    else
        setPixmap(picture_.scaled(size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // Only a fixed box rescales, because a natural box's size already follows its picture.
    if (!natural_) repaintPicture();
}

void PictureBox::dragEnterEvent(QDragEnterEvent* event) {
    // Without a `canDrop` callback every drop is refused.
    if (event->mimeData()->hasFormat(QString::fromLatin1(kResourceMimeType)) && canDrop && canDrop())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PictureBox::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(QString::fromLatin1(kResourceMimeType)) && canDrop && canDrop())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PictureBox::dropEvent(QDropEvent* event) {
    if (!canDrop || !canDrop()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (dropped) dropped();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    QLabel::mousePressEvent(event);
}

// The box takes keyboard focus only while a handler exists, so Enter can reach it.
void PictureBox::setChoose(std::function<void()> handler) {
    choose = std::move(handler);
    setFocusPolicy(choose ? Qt::StrongFocus : Qt::NoFocus);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A movable picture is clicked to be moved; only a fixed box opens the choice.
    if (choose && !natural_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        choose();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (choose && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        choose();
        return;
    }
    QLabel::keyPressEvent(event);
}

namespace {

class MouseMover : public QObject {
  public:
    MouseMover(QWidget* w, std::function<void(QPoint)> moved) : QObject(w), moved_(std::move(moved)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton) {
                grab_ = m->globalPosition().toPoint();
                start_ = w->pos();
                held_ = true;
            }
            // The press is passed on, so the widget still receives it, for example to emit
            // `pressed`.
            return false;
        }
        case QEvent::MouseMove:
            if (held_) {
                // The position is the press position plus the whole displacement since then. With
                // start x 10 and the mouse 30 to the left, x clamps to 0, and it stays 0 until the
                // mouse comes back within 10 of where it was pressed.
                const QPoint delta = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grab_;
                const QPoint to(std::max(0, start_.x() + delta.x()), std::max(0, start_.y() + delta.y()));
                if (to != w->pos()) {
                    w->move(to);
                    if (moved_) moved_(to);
                }
                // Moves are consumed while the button is held, so the widget itself does not see
                // them.
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            held_ = false;
            return false;
        default:
            return false;
        }
    }

  private:
    std::function<void(QPoint)> moved_;
    QPoint grab_, start_;
    bool held_ = false;
};

} // namespace

void makeMovable(QWidget* widget, std::function<void(QPoint)> moved) {
    widget->setCursor(Qt::SizeAllCursor);
    // The filter is a child of the widget and is deleted together with it.
    widget->installEventFilter(new MouseMover(widget, std::move(moved)));
}

} // namespace tabrix
