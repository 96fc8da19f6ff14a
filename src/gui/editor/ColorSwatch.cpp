/*
 * A button showing a colour kept as hexadecimal text; a click asks the owner, through
 * pickRequested, to pick a new colour, and each setHex repaints it and emits changed.
 */
#include "editor/ColorSwatch.h"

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
    // Text that fails to parse, or is empty, reads as black, so the swatch paints black while
    // still keeping the text it was given.
    if (!ok || h.isEmpty()) return QColor(Qt::black);
    return QColor::fromRgb((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

void ColorSwatch::setHex(const QString& hex) {
    hex_ = hex;
    setToolTip(hex);
    setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid #808080; border-radius: 2px; }")
            .arg(colour().name()));
    // Emitted on every call, even when the value is unchanged.
    emit changed();
}

QString ColorSwatch::toHex(const QColor& c) {
    // Each channel is padded to two hexadecimal digits and the whole is uppercased, so red 10,
    // green 255, blue 0 gives 0AFF00.
    return QStringLiteral("%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace tabrix
