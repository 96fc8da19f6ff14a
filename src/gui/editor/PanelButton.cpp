/*
 * A raised, centred label used as a button: paint() puts a colour into the palette's background
 * and records it as shown. Entering paints the hover colour, and leaving paints return_, the
 * normal or marked colour. A left release inside the label emits clicked with the button itself.
 */
#include "editor/PanelButton.h"

#include <QMouseEvent>

namespace tabrix {

PanelButton::PanelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
}

void PanelButton::paint(const QColor& c) {
    shown_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

void PanelButton::setNormalColor(const QColor& c) {
    normal_ = c;
    return_ = c;
    paint(c);
}

void PanelButton::setMarked(bool marked) {
    marked_ = marked;
    // Leaving falls back to this colour, so unmarking restores the normal one.
    return_ = marked ? markedColour_ : normal_;
    paint(return_);
}

void PanelButton::enterEvent(QEnterEvent* event) {
    paint(hover_);
    QLabel::enterEvent(event);
}

void PanelButton::leaveEvent(QEvent* event) {
    paint(return_);
    QLabel::leaveEvent(event);
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off before release emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked(this);
    QLabel::mouseReleaseEvent(event);
}

} // namespace tabrix
