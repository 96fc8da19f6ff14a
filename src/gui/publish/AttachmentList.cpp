/*
 * Keeps a list of file paths, one per item, and fills it from drops. droppedPaths reads what a
 * drag carries: the program's resource type, or else local file URLs. Drag-enter and drag-move
 * accept a drag only when it yields a path, and a drop adds each path through addPath, which skips
 * empty paths, folders and paths already listed. The referenced selection supplies the path for a
 * resource drag that carries none, so it must outlive the list.
 */
#include "publish/AttachmentList.h"

#include "shared/ResourceSelection.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace tabrix {

// Extended selection lets removeSelected take several items at once; DropOnly takes drops in but
// lets nothing be dragged out or reordered.
AttachmentList::AttachmentList(const ResourceSelection& selection, QWidget* parent)
    : QListWidget(parent), selection_(selection) {
    setObjectName(QStringLiteral("attachments"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

bool AttachmentList::addPath(const QString& path) {
    // A trailing slash is turned down without touching the disk; only then does QFileInfo ask
    // whether the path is a folder.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir()) return false;
    // Duplicates are found by exact string comparison, so two spellings of one file are both
    // listed.
    if (paths().contains(path)) return false;
    addItem(path);
    return true;
}

QStringList AttachmentList::paths() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

void AttachmentList::removeSelected() {
    // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
    qDeleteAll(selectedItems());
}

QStringList AttachmentList::droppedPaths(const QMimeData* data) const {
    QStringList out;
    // The resource type wins: a drag that carries it is never read for URLs. Non-local URLs are
    // skipped.
    if (data->hasFormat(QString::fromLatin1(kResourceMimeType))) {
        QString path = QString::fromUtf8(data->data(QString::fromLatin1(kResourceMimeType)));
        // A drag that carries no path stands for the file last picked in the open list.
        if (path.isEmpty() && selection_.hasFileName()) path = selection_.SelectedResource;
        if (!path.isEmpty()) out << path;
    } else if (data->hasUrls()) {
        for (const QUrl& url : data->urls())
            if (url.isLocalFile()) out << url.toLocalFile();
    }
    return out;
}

void AttachmentList::dragEnterEvent(QDragEnterEvent* event) {
    // Uses the same test as the drop, so a drag is accepted even when every path it carries is
    // listed already; addPath then skips them.
    if (!droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void AttachmentList::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void AttachmentList::dropEvent(QDropEvent* event) {
    const QStringList dropped = droppedPaths(event->mimeData());
    if (dropped.isEmpty()) {
        event->ignore();
        return;
    }
    for (const QString& path : dropped)
        addPath(path);
    event->acceptProposedAction();
}

} // namespace tabrix
