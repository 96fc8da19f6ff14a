/*
 * Draws the button as a rounded box filled with its stored hex colour and turns a click into
 * pickRequested. The owner answers by calling setHex, which stores the text, refreshes the hint,
 * repaints and emits changed. colour() parses the stored text again at each paint, and toHex
 * formats a picked colour the way it is stored.
 */
#include "shared/ColorSwatch.h"

#include <QPainter>

namespace tabrix {

ColorSwatch::ColorSwatch(const QString& name, QWidget* parent) : QPushButton(parent) {
    setObjectName(name);
    setFixedSize(44, 22);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [this] { emit pickRequested(this); });
    setHex(QStringLiteral("ffffff"));
}

QColor ColorSwatch::colour() const {
    QString h = hex_;
    if (h.startsWith(QLatin1Char('#'))) h.remove(0, 1);
    bool ok = false;
    const uint rgb = h.toUInt(&ok, 16);
    // A text such as "zz", or "#" alone, fails to parse and shows black.
    if (!ok || h.isEmpty()) return QColor(Qt::black);
    // Only the low 24 bits count: "1a2b3c" gives red 0x1a, green 0x2b and blue 0x3c.
    return QColor::fromRgb((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

void ColorSwatch::setHex(const QString& hex) {
    hex_ = hex;
    setToolTip(hex);
    update();
    emit changed();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(isEnabled() ? QColor(0x80, 0x80, 0x80) : QColor(0xb4, 0xb4, 0xb4));
    p.setBrush(colour());
    p.drawRoundedRect(box, 2, 2);
    if (hasFocus()) {
        // The keyboard's place: a dotted ring that shows on light and dark colours alike.
        const QRectF ring = box.adjusted(2.5, 2.5, -2.5, -2.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(ring);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(ring);
    }
}

// Each channel is padded to two digits, so red 10 gives "0A", not "A".
QString ColorSwatch::toHex(const QColor& c) {
    return QStringLiteral("%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace tabrix
