#pragma once
#include <QString>

class QWidget;

namespace tabrix {

class MainWindow;

// Opens a tool window over the main window for a screenshot of the documentation: "visual" or "plain"
// (a text editor on the first text pane of the sheet shown, as a click or the HTML button opens it) or
// "image" (the image editor on `file`). Gives the window to draw, or nullptr with the reason in `error`.
QWidget* openToolForScreenshot(MainWindow& window, const QString& tool, const QString& file, QString& error);

} // namespace tabrix
