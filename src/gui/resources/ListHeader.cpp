/*
 * Paints a bold list header button by hand: one fill at rest and another under the mouse, a top
 * border line, left-aligned text, and a dotted frame while it has focus.
 */
#include "resources/ListHeader.h"

#include <QPainter>

namespace tabrix {

ListHeader::ListHeader(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // WA_Hover makes the button repaint as the mouse enters and leaves, so underMouse picks the
    // fill.
    setAttribute(Qt::WA_Hover);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void ListHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), underMouse() ? QColor(0xc4, 0xe4, 0xe9) : QColor(0xd9, 0xee, 0xf1));
    p.setPen(QColor(0xb4, 0xd7, 0xdc));
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(QColor(0x00, 0x4e, 0x57));
    p.drawText(rect().adjusted(2, 1, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        p.setPen(QPen(QColor(0x00, 0x4e, 0x57), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 2, -2, -2));
    }
}

} // namespace tabrix
