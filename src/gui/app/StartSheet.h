#pragma once

#include <QtGlobal>

class QWidget;

namespace tabrix {

// The start sheet: the program's picture, the program's description, the interface language list, the
// version, the author credit and the translator credit. The description and the translator credit are
// written by the language code.
QWidget* makeStartSheet();

} // namespace tabrix
