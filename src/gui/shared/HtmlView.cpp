/*
 * A read-only HTML pane that keeps the exact source it was given and does not follow links. It
 * turns a short left press and release into clicked, which tells a click apart from a drag that
 * selects text.
 */
#include "shared/HtmlView.h"

#include <QApplication>
#include <QMouseEvent>

namespace tabrix {

HtmlView::HtmlView(const QString& name, QWidget* parent) : QTextBrowser(parent) {
    setObjectName(name);
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
}

void HtmlView::setHtmlSource(const QString& html) {
    source_ = html;
    clear();
    setHtml(html);
}

void HtmlView::setColours(const QColor& background, const QColor& text) {
    setStyleSheet(
        QStringLiteral("QTextBrowser { background: %1; color: %2; }").arg(background.name(), text.name()));
}

void HtmlView::mousePressEvent(QMouseEvent* event) {
    // Only a left press is remembered; any other button sets the (-1, -1) mark, which the release
    // check rejects.
    pressedAt_ = event->button() == Qt::LeftButton ? event->position().toPoint() : QPoint(-1, -1);
    QTextBrowser::mousePressEvent(event);
}

void HtmlView::mouseReleaseEvent(QMouseEvent* event) {
    QTextBrowser::mouseReleaseEvent(event);
    const bool click =
        event->button() == Qt::LeftButton && pressedAt_.x() >= 0 &&
        (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance();
    pressedAt_ = QPoint(-1, -1);
    if (click) emit clicked();
}

} // namespace tabrix
