#include "ToolScreenshot.h"

#include "app/MainWindow.h"
#include "shared/HtmlView.h"
#include "tools/GmImage.h"
#include "tools/ImageEditor.h"
#include "tools/PlainTextEditor.h"
#include "tools/TextEditors.h"
#include "tools/VisualTextEditor.h"

#include <QFileInfo>

namespace tabrix {

namespace {

// The pane the author would click: one on the screen before one hidden on another sheet, and one with
// text before an empty one.
HtmlView* textPane(MainWindow& window) {
    HtmlView* best = nullptr;
    int bestScore = -1;
    for (HtmlView* pane : window.findChildren<HtmlView*>()) {
        const int score = (pane->isVisible() ? 2 : 0) + (pane->htmlSource().isEmpty() ? 0 : 1);
        if (score > bestScore) {
            best = pane;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

QWidget* openToolForScreenshot(MainWindow& window, const QString& tool, const QString& file, QString& error) {
    if (tool == QLatin1String("image")) {
        // Read once here: an unreadable file would otherwise get a message box that nobody closes.
        QString reason;
        if (GmImage::load(file, &reason).isNull()) {
            error = QStringLiteral("cannot read the picture %1: %2").arg(file, reason);
            return nullptr;
        }
        auto* editor = new ImageEditor(window.dialogs(), &window);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        if (!editor->open(QFileInfo(file).absoluteFilePath())) {
            error = QStringLiteral("cannot open the picture %1").arg(file);
            return nullptr;
        }
        editor->show();
        return editor;
    }
    HtmlView* pane = textPane(window);
    if (!pane) {
        error = QStringLiteral("the sheet shown has no text pane for the text editors");
        return nullptr;
    }
    TextEditors& editors = TextEditors::of(pane);
    if (tool == QLatin1String("visual")) {
        editors.openVisualEditor(pane);
        return &editors.visualEditor();
    }
    editors.openPlainEditor(pane);
    return &editors.plainEditor();
}

} // namespace tabrix
