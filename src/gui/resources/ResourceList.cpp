#include "resources/ResourceList.h"

#include "resources/ResourceFolder.h"
#include "shared/ResourceSelection.h"

#include <QDrag>
#include <QMimeData>
#include <QSignalBlocker>

namespace tabrix {

ResourceList::ResourceList(const QString& name, int kind, const QString& mask, QWidget* parent)
    : QListWidget(parent), kind_(kind), mask_(mask) {
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setUniformItemSizes(true);
}

bool ResourceList::setFolder(const QString& folder) {
    folder_ = folder;
    return reread();
}

bool ResourceList::reread() {
    const QString kept = currentItem() && currentItem()->isSelected() ? currentItem()->text() : QString();
    const FolderListing listing = ListResourceFiles(folder_.toStdString(), mask_.toStdString());
    // Re-reading is not a choice of the author: the published selection stays as it was.
    const QSignalBlocker quiet(this);
    clear();
    for (const std::string& name : listing.names)
        addItem(QString::fromStdString(name));
    if (!kept.isEmpty()) {
        const auto found = findItems(kept, Qt::MatchExactly);
        if (!found.isEmpty()) setCurrentItem(found.first());
    }
    // The view repaints from the model, which the blocked signals did not hold back.
    viewport()->update();
    return listing.ok;
}

QString ResourceList::pathOf(const QListWidgetItem* item) const {
    return item ? folder_ + item->text() : QString();
}

QMimeData* ResourceList::mimeData(const QList<QListWidgetItem*>& items) const {
    if (items.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kResourceMimeType), pathOf(items.first()).toUtf8());
    return data;
}

void ResourceList::startDrag(Qt::DropActions) {
    const auto items = selectedItems();
    QMimeData* data = mimeData(items);
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(items.first()->icon().pixmap(24, 24));
    // A copy: the targets take the path, the list keeps its item.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace tabrix
