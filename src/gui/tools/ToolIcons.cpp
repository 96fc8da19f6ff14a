/*
 * Paints the text editors' button icons at run time into transparent 40-pixel pixmaps. toolIcon
 * switches on the enum and draws either directly or through two helpers. letter draws a centred
 * serif glyph with the requested style, and lines draws four strokes whose x offset follows an
 * alignment. swatchIcon paints a framed colour square. Each call creates a fresh pixmap and
 * painter, and nothing is cached.
 */
#include "tools/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tabrix {

namespace {

constexpr int kSize = 40; // drawn large, shown at 20 pixels: sharp on dense screens too

void letter(QPainter& g, const QString& text, bool bold, bool italic, bool underline) {
    QFont f(QStringLiteral("DejaVu Serif"));
    // A 30-pixel glyph in the 40-pixel square leaves a margin. If DejaVu Serif is missing, Qt
    // substitutes another family.
    f.setPixelSize(30);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    g.setFont(f);
    g.setPen(QColor(0x20, 0x20, 0x20));
    g.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// Widths alternate between long and short lines. Left alignment keeps x at 5. For centre, a
// 20-wide line starts at (40-20)/2 = 10 and a 30-wide one at 5. For right, they start at 40-5-20 =
// 15 and 40-5-30 = 5, so every line ends at 35. The rows sit at y 8, 16, 24 and 32.
void lines(QPainter& g, Qt::Alignment a) {
    g.setPen(QPen(QColor(0x30, 0x30, 0x30), 3));
    const int widths[] = {30, 20, 30, 20};
    for (int k = 0; k < 4; ++k) {
        const int w = widths[k];
        int x = 5;
        if (a & Qt::AlignHCenter) x = (kSize - w) / 2;
        if (a & Qt::AlignRight) x = kSize - 5 - w;
        const int y = 8 + k * 8;
        g.drawLine(x, y, x + w, y);
    }
}

} // namespace

QIcon toolIcon(ToolIcon icon) {
    QPixmap p(kSize, kSize);
    // The fill is needed because a new QPixmap's contents are undefined; without it, garbage would
    // show around the shape.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case ToolIcon::Confirm:
        g.setPen(QPen(QColor(0x20, 0x90, 0x30), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The three points make the short and long strokes of a check mark, and round caps and
        // joins soften the corners.
        g.drawPolyline(QPolygon({QPoint(7, 21), QPoint(16, 31), QPoint(33, 9)}));
        break;
    case ToolIcon::Close:
        g.setPen(QPen(QColor(0xC0, 0x30, 0x30), 6, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(9, 9, 31, 31);
        g.drawLine(31, 9, 9, 31);
        break;
    case ToolIcon::Bold:
        letter(g, QStringLiteral("B"), true, false, false);
        break;
    case ToolIcon::Italic:
        letter(g, QStringLiteral("I"), false, true, false);
        break;
    case ToolIcon::Underline:
        letter(g, QStringLiteral("U"), false, false, true);
        break;
    case ToolIcon::AlignLeft:
        lines(g, Qt::AlignLeft);
        break;
    case ToolIcon::AlignCenter:
        lines(g, Qt::AlignHCenter);
        break;
    case ToolIcon::AlignRight:
        lines(g, Qt::AlignRight);
        break;
    case ToolIcon::Font:
        letter(g, QStringLiteral("F"), false, false, false);
        break;
    case ToolIcon::Colour: {
        const QColor bands[] = {QColor(0xE0, 0x30, 0x30), QColor(0xF0, 0xC0, 0x20), QColor(0x30, 0xA0, 0x40),
                                QColor(0x30, 0x70, 0xE0)};
        // Four 7-pixel bands starting at x 6 cover 6 to 34, which is exactly the 28-wide frame
        // drawn next.
        for (int k = 0; k < 4; ++k)
            g.fillRect(6 + k * 7, 8, 7, 24, bands[k]);
        g.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
        g.drawRect(6, 8, 28, 24);
        break;
    }
    }
    return QIcon(p);
}

QIcon swatchIcon(const QColor& colour) {
    QPixmap p(kSize, kSize);
    p.fill(Qt::transparent);
    QPainter g(&p);
    // The square is inset by 5 pixels on each side, so it is 30 by 30 from (5,5), and the border
    // is drawn over its edge.
    g.fillRect(5, 5, kSize - 10, kSize - 10, colour);
    g.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    g.drawRect(5, 5, kSize - 10, kSize - 10);
    return QIcon(p);
}

} // namespace tabrix
