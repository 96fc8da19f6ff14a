#pragma once
#include <QIcon>

class QColor;

namespace tabrix {

enum class ToolIcon {
    Confirm,
    Close,
    Bold,
    Italic,
    Underline,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Font,
    Colour
};

// The pictures of the text editors' buttons, drawn rather than read from files.
QIcon toolIcon(ToolIcon icon);
// A square of one colour with a thin border.
QIcon swatchIcon(const QColor& colour);

} // namespace tabrix
