#pragma once
#include "shared/ProgramIcons.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;

namespace tabrix {

class BookWindow;
class ResourceList;
class SoundPlayer;
struct ResourceSelection;

// The resources folder shown as four lists stacked like an accordion (images, sounds, animations,
// texts) with a picture preview, sound buttons and the import, refresh and delete buttons. It fills
// the main window's resources area and publishes the author's choice through the window's
// resource selection.
class ResourcePanel : public QWidget {
    Q_OBJECT
  public:
    // Fills `panel1` (the window's resources panel) and ties itself to the window's book, sheets and
    // signals. `folderEdit` is the edit that shows and takes the resources folder (the book-properties
    // sheet's); sounds play through `sound`.
    ResourcePanel(BookWindow& window, QWidget* panel1, SoundPlayer& sound, QLineEdit* folderEdit);

    // The folder the lists show, ending in "/" (empty before any was applied).
    QString resourceFolder() const { return resourceFolder_; }
    ResourceList* list(int kind) const;

    // Applies a folder text as the resources folder (see ResolveResourceFolder): the folder edit and
    // the book take the result, the selection is reset and the lists read it. An empty text changes
    // nothing. A folder that cannot be read hides the panel.
    void applyResourceFolder(const QString& text);
    // Every list reads its folder again.
    void refresh();
    // A header click: opens the list of `kind` (closing the others) or closes it when open.
    void headerClick(int kind);
    // Shows a picture file and its size in the preview.
    void previewPicture(const QString& path);
    // Copies a file chosen by the author into the resources folder.
    void importFile();
    // Opens the selected picture in the image editor; afterwards its preview and the lists are read
    // again.
    void editSelectedPicture();
    // Deletes the selected file after asking.
    void deleteSelected();
    // Folds the panel to its caption, or unfolds it.
    void toggleFolded();
    void playSoundPreview();
    void stopSoundPreview();

    int collapsedHeight() const;
    int expandedHeight() const { return expandedHeight_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QWidget* buildToolRow();
    QWidget* buildListPanel(int kind, const char* panel, const char* header, const char* list, int text,
                            const QString& mask);
    QWidget* buildPreview();
    QAbstractButton* toolButton(const char* name, ProgramIcon icon, const QString& hint);
    void selectionChanged(ResourceList* list);
    void clearPreview();
    void showPreviewPicture();
    void setPanelHeight(int kind, int height);

    BookWindow& window_;
    ResourceSelection& selection_;
    SoundPlayer& sound_;
    QLineEdit* folderEdit_;
    QWidget* resourcesArea_;
    QString resourceFolder_;
    int expandedHeight_ = 350;

    QWidget* resourcesCaption_ = nullptr;
    QWidget* scroll_ = nullptr; // everything under the caption; folding hides it
    QWidget* body_ = nullptr;
    std::array<QFrame*, 5> panels_{};           // by kind 1..4
    std::array<QAbstractButton*, 5> headers_{}; // by kind 1..4
    std::array<ResourceList*, 5> lists_{};      // by kind 1..4
    QFrame* previewFrame_ = nullptr;
    QLabel* previewImage_ = nullptr;
    QLabel* pictureInfo_ = nullptr;
    QPixmap preview_;
    QAbstractButton* playSoundButton_ = nullptr;
    QAbstractButton* stopSoundButton_ = nullptr;
};

} // namespace tabrix
