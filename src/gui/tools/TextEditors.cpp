/*
 * Keeps a single TextEditors object per top-level window and finds it again by object name. That
 * object holds the pane being edited and a copy of its HTML, and it creates each editor window the
 * first time it is asked for.
 */
#include "tools/TextEditors.h"

#include "shared/HtmlView.h"
#include "tools/PlainTextEditor.h"
#include "tools/VisualTextEditor.h"

namespace tabrix {

TextEditors::TextEditors(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("texteditors"));
}

TextEditors& TextEditors::of(QWidget* w) {
    QWidget* window = w->window();
    // Only the top-level window's direct children are searched, so every widget inside one window
    // gets the same instance.
    if (auto* found =
            window->findChild<TextEditors*>(QStringLiteral("texteditors"), Qt::FindDirectChildrenOnly))
        return *found;
    return *new TextEditors(window);
}

HtmlView* TextEditors::currentPane() const {
    return pane_;
}

void TextEditors::makeCurrent(HtmlView* pane) {
    pane_ = pane;
    html_ = pane->htmlSource();
}

void TextEditors::openVisualEditor(HtmlView* pane) {
    makeCurrent(pane);
    visualEditor().open();
}

void TextEditors::openPlainEditor(HtmlView* pane) {
    makeCurrent(pane);
    plainEditor().open();
}

void TextEditors::confirm(const QString& html) {
    html_ = html;
    // pane_ is a QPointer. If the pane has been destroyed, the HTML is only kept here.
    if (pane_) pane_->setHtmlSource(html_);
}

VisualTextEditor& TextEditors::visualEditor() {
    if (!visual_) visual_ = new VisualTextEditor(*this, window_);
    return *visual_;
}

PlainTextEditor& TextEditors::plainEditor() {
    if (!plain_) plain_ = new PlainTextEditor(*this, window_);
    return *plain_;
}

} // namespace tabrix
