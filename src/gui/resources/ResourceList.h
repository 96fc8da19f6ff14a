#pragma once
#include <QListWidget>

namespace tabrix {

// One of the four resource lists (`flimaxe`, `flsons`, `flanima`, `fltextos`): the files of the
// resources folder that match its mask. Dragging an item carries the file's full path.
class ResourceList : public QListWidget {
    Q_OBJECT
  public:
    ResourceList(const QString& name, int kind, const QString& mask, QWidget* parent = nullptr);

    int kind() const { return kind_; }
    QString mask() const { return mask_; }
    QString folder() const { return folder_; }
    // Points the list at a folder and reads it; false when the folder exists but cannot be read (the
    // list is then empty).
    bool setFolder(const QString& folder);
    // Reads the folder again; the selected file stays selected while it is still there, without a
    // selection change being reported.
    bool reread();
    // The full path of an item.
    QString pathOf(const QListWidgetItem* item) const;

  protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    void startDrag(Qt::DropActions supportedActions) override;

  private:
    int kind_;
    QString mask_;
    QString folder_;
};

} // namespace tabrix
