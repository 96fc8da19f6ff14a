/*
 * Makes a media name edit accept drags that carry the program's resource format. The owner's
 * canDrop callback decides whether a drag is taken, and its dropped callback handles the drop; the
 * edit itself reads nothing from the dropped data.
 */
#include "shared/DropNameEdit.h"

#include "shared/ResourceSelection.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace tabrix {

namespace {
// If canDrop is unset, every drag is refused, so the owner must set it before any drop is taken.
bool wanted(const QMimeData* data, const std::function<bool()>& canDrop) {
    return data->hasFormat(QString::fromLatin1(kResourceMimeType)) && canDrop && canDrop();
}
} // namespace

DropNameEdit::DropNameEdit(const QString& name, QWidget* parent) : MediaNameEdit(name, parent) {
    setAcceptDrops(true);
}

void DropNameEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (wanted(event->mimeData(), canDrop))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DropNameEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (wanted(event->mimeData(), canDrop))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DropNameEdit::dropEvent(QDropEvent* event) {
    if (!wanted(event->mimeData(), canDrop)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (dropped) dropped();
}

} // namespace tabrix
