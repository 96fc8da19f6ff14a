#pragma once
#include "app/ProgramIcons.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;

namespace tabrix {

class MainWindow;
class ResourceList;
struct ResourceSelection;

// The resources folder shown as four lists stacked like an accordion (images, sounds, animations,
// texts) with a picture preview, sound buttons and the import, refresh and delete buttons. It fills
// the main window's resources panel `Panel1` and publishes the author's choice through the window's
// resource selection.
class ResourcePanel : public QWidget {
    Q_OBJECT
  public:
    // Fills `panel1` (the window's resources panel) and ties itself to the window's book, sheets and
    // signals.
    ResourcePanel(MainWindow& window, QWidget* panel1);

    // The folder the lists show, ending in "/" (empty before any was applied).
    QString resourceFolder() const { return resourceFolder_; }
    ResourceList* list(int kind) const;

    // Applies a folder text as the resources folder (see ResolveResourceFolder): the folder edit and
    // the book take the result, the selection is reset and the lists read it. An empty text changes
    // nothing. A folder that cannot be read hides the panel.
    void ponrecursos(const QString& text);
    // Every list reads its folder again.
    void refresca();
    // A header click: opens the list of `kind` (closing the others) or closes it when open.
    void headerClick(int kind);
    // Shows a picture file and its size in the preview.
    void selecionaimaxe(const QString& path);
    // Copies a file chosen by the author into the resources folder.
    void btraerClick();
    // Opens the selected picture in the image editor; afterwards its preview and the lists are read
    // again.
    void SpeedButton2Click();
    // Deletes the selected file after asking.
    void SpeedButton4Click();
    // Folds the panel to its caption, or unfolds it.
    void SpeedButton162Click();
    void previosonidoClick();
    void pararpreviosonidoClick();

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
    QLineEdit* folderEdit() const;

    MainWindow& window_;
    ResourceSelection& selection_;
    QWidget* panel1_;
    QString resourceFolder_;
    int expandedHeight_ = 350;

    QWidget* precur_ = nullptr;
    QWidget* scroll_ = nullptr; // everything under the caption; folding hides it
    QWidget* body_ = nullptr;
    std::array<QFrame*, 5> panels_{};           // by kind 1..4
    std::array<QAbstractButton*, 5> headers_{}; // by kind 1..4
    std::array<ResourceList*, 5> lists_{};      // by kind 1..4
    QFrame* previaimx_ = nullptr;
    QLabel* image7_ = nullptr;
    QLabel* infoimaxe_ = nullptr;
    QPixmap preview_;
    QAbstractButton* previosonido_ = nullptr;
    QAbstractButton* pararpreviosonido_ = nullptr;
};

} // namespace tabrix
