/*
 * Lets a widget take files dragged from the resource lists. The constructor installs the object as
 * an event filter on its target. eventFilter checks each drag event against the dragged data's
 * format and against acceptsResource, which reads the shared ResourceSelection that the lists
 * publish. The path handed to the callback comes from that selection, not from the dragged data.
 */
#include "resources/MediaDropTarget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace tabrix {

// For example, a file picked in the sounds list passes Sound and AnyFile but not Picture. A state
// outside the four lists still passes Picture.
bool acceptsResource(const ResourceSelection& selection, DropRule rule) {
    if (!selection.hasFileName()) return false;
    const int list = selection.ResourceListState;
    switch (rule) {
    case DropRule::Picture:
        return list != ResourceSelection::Sounds && list != ResourceSelection::Texts;
    case DropRule::Sound:
        return list == ResourceSelection::Sounds;
    case DropRule::AnyFile:
        return true;
    }
    return false;
}

MediaDropTarget::MediaDropTarget(QWidget* target, const ResourceSelection& selection, DropRule rule, Put put)
    : QObject(target), selection_(selection), rule_(rule), put_(std::move(put)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool MediaDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // Other events go on to the target unchanged.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    // Only items of the resource lists: text dragged from elsewhere must not reach an edit's own drop.
    const bool ours = drop->mimeData()->hasFormat(QString::fromLatin1(kResourceMimeType));
    // Returning true after ignore keeps the target's own drag handling from ever seeing the event.
    if (!ours || !acceptsResource(selection_, rule_)) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) put_(selection_.SelectedResource);
    (void)watched;
    return true;
}

} // namespace tabrix
