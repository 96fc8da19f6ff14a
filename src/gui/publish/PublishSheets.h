#pragma once
#include "publish/UrlOpener.h"

#include <QList>
#include <QObject>

class QComboBox;
class QLabel;
class QToolButton;
class QWidget;

namespace tabrix {

class ExportSheet;
class ImportSheet;
class BookWindow;

// Publishing and importing in the main window: makes the export sheet (5) and the import sheet (6),
// routes the Export (bgardarcomo, F5) and Import (btinserir) commands to them, keeps the export sheet in
// step with the sheet changes and book resets, and puts the preview button `btmirar` into the page
// header.
class PublishSheets : public QObject {
    Q_OBJECT
  public:
    explicit PublishSheets(BookWindow& window);

    ExportSheet* exportSheet() const { return export_; }
    ImportSheet* importSheet() const { return import_; }
    // Where previews are opened; the desktop's browser unless replaced.
    void setUrlOpener(UrlOpener opener);

    // previewBook: a throw-away copy of the open book in TempFolder, opened in the browser.
    void previewBook();

  private:
    void onSheetChanged(int from, int to);
    void hideSharedPageControls();
    void showPageList();

    BookWindow& window_;
    ExportSheet* export_ = nullptr;
    ImportSheet* import_ = nullptr;
    QToolButton* previewBookButton_ = nullptr;
    QLabel* titleBar_ = nullptr;
    QComboBox* jump_ = nullptr;
    QList<QWidget*> shared_; // the navigation bar, the page header and footer

    UrlOpener opener_ = desktopOpener();
};

} // namespace tabrix
