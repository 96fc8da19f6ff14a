/*
 * A frame holding a horizontal row of auto-raised tool buttons that share one icon size, with an
 * optional grey line drawn along its bottom edge.
 */
#include "app/ButtonBar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace tabrix {

ButtonBar::ButtonBar(const QString& name, int iconSize, bool underline, QWidget* parent)
    : QFrame(parent), row_(new QHBoxLayout(this)), iconSize_(iconSize), underline_(underline) {
    setObjectName(name);
    // When underlined, the bottom margin grows by one pixel, which keeps the buttons clear of the
    // row where the line is drawn.
    row_->setContentsMargins(4, 2, 4, underline ? 3 : 2);
    row_->setSpacing(2);
}

QToolButton* ButtonBar::add(QToolButton* button) {
    // Reparenting makes the bar own the button.
    button->setParent(this);
    button->setIconSize(QSize(iconSize_, iconSize_));
    button->setAutoRaise(true);
    row_->addWidget(button);
    return button;
}

void ButtonBar::addStretch() {
    row_->addStretch(1);
}

void ButtonBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!underline_) return;
    QPainter p(this);
    p.setPen(QColor(0xc8, 0xc8, 0xc8));
    p.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace tabrix
