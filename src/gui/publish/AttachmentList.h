#pragma once
#include <QListWidget>

namespace tabrix {

struct ResourceSelection;

// The attachment list `adxuntos`: full paths of the files published with the book, one an item.
// Takes files dropped from the resource lists (and from a file manager); a path is listed once.
class AttachmentList : public QListWidget {
    Q_OBJECT
  public:
    AttachmentList(const ResourceSelection& selection, QWidget* parent = nullptr);

    // Adds a path unless it is empty, names a folder or is listed already. Returns whether it was added.
    bool addPath(const QString& path);
    QStringList paths() const;
    // Removes the selected items.
    void removeSelected();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QStringList droppedPaths(const QMimeData* data) const;

    const ResourceSelection& selection_;
};

} // namespace tabrix
