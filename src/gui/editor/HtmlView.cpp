/*
 * A read-only HTML pane that keeps the source it was last given and does not follow clicked links
 * itself.
 */
#include "editor/HtmlView.h"

namespace tabrix {

HtmlView::HtmlView(const QString& name, QWidget* parent) : QTextBrowser(parent) {
    setObjectName(name);
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
}

void HtmlView::setHtmlSource(const QString& html) {
    source_ = html;
    // The document is cleared before the new HTML goes in.
    clear();
    setHtml(html);
}

void HtmlView::setColours(const QColor& background, const QColor& text) {
    setStyleSheet(
        QStringLiteral("QTextBrowser { background: %1; color: %2; }").arg(background.name(), text.name()));
}

} // namespace tabrix
