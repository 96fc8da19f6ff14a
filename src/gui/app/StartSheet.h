#pragma once

#include <QtGlobal>

class QWidget;

namespace tabrix {

// The start sheet `TabSheet3`: the program's picture, the title `Label36`, the interface
// language list `comboidiomas`, the version `Label1`, the author credit `Label44` and the translator
// credit `Label45`. The texts of Label36 and Label45 are written by the language code.
QWidget* makeStartSheet();

} // namespace tabrix
