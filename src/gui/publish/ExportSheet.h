#pragma once
#include "publish/ExportFields.h"
#include "publish/UrlOpener.h"
#include "shared/Binding.h"

#include <QList>
#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tabrix {

class AttachmentList;
class Book;
class BookWindow;

// The export sheet: the publishing options of the book, the publish and preview buttons,
// the progress of a run. The fields mirror publish::ExportFields; the core applies their rules and does
// the export. The attachments and the licence are book settings, bound as the properties sheet binds
// its own.
class ExportSheet : public QWidget {
    Q_OBJECT
  public:
    explicit ExportSheet(BookWindow& window, QWidget* parent = nullptr);

    // The rows tying the book's attachment list and licence to their controls.
    static const BindingRows& bindings();

    // The sheet was opened: its defaults from the book, the progress bar at 0.
    void prepareSheet();
    // The sheet was left: the attachments and licence go back into the book, HtmlExported is cleared.
    void leave();
    // A new book: the names and folders are emptied, web page on, packing off.
    void reset();

    // The fields as the sheet shows them.
    publish::ExportFields fields();
    bool htmlExported() const { return htmlExported_; }
    void setUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }

    // The buttons' actions.
    void publishBook();   // publish
    void previewExport(); // preview of the last export

  private:
    QWidget* buildTargetGroup();
    QWidget* buildHtmlGroup();
    QWidget* buildPackGroup();
    QWidget* buildAttachmentGroup();
    QWidget* buildRunGroup();
    QLineEdit* edit(const char* name);
    // An edit with a "..." button beside it.
    QWidget* withButton(QLineEdit* edit, const char* buttonName, const std::function<void()>& action);

    void showFields(const publish::ExportFields& f);
    // Panel2 and pltempa cover their options while the switch that enables them is off.
    void updateCovers();
    // The title bar shows a caption pattern (see CaptionPatterns.h), or `text` as it stands when the
    // pattern is empty.
    void showTitle(const QString& pattern, const QString& detail = {}, const QString& text = {});

    void bookNameEdited();
    void htmlNameEdited();
    void packageNameEdited();
    void packingToggled();
    void htmlPageToggled();

    BookWindow& window_;
    UrlOpener opener_ = desktopOpener();
    void ensureBuilt();

    bool built_ = false;
    bool htmlExported_ = false;
    BoundRows bound_;
    QLabel* titleBar_ = nullptr;
    QList<QWidget*> shared_; // the page header and footer, hidden while the sheet shows

    QLineEdit* targetFolder_ = nullptr;
    QLineEdit* bookName_ = nullptr;
    QLineEdit* resourceFolderName_ = nullptr;
    QCheckBox* htmlPage_ = nullptr;
    QLineEdit* htmlName_ = nullptr;
    QCheckBox* pack_ = nullptr;
    QLineEdit* packageName_ = nullptr;
    QCheckBox* scorm_ = nullptr;
    QLineEdit* lomFile_ = nullptr;
    QLineEdit* templateFile_ = nullptr;
    QLineEdit* licence_ = nullptr;
    QLineEdit* pageWidth_ = nullptr;
    QLineEdit* pageHeight_ = nullptr;
    QLineEdit* helpImagesFolder_ = nullptr;
    AttachmentList* attachments_ = nullptr;
    QWidget* coverPanel_ = nullptr;
    QWidget* packCover_ = nullptr;
    QPushButton* publish_ = nullptr;
    QPushButton* preview_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* exportedMark_ = nullptr;
};

} // namespace tabrix
