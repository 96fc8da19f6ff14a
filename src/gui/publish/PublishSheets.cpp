/*
 * Wires the export and import sheets into the book window. The Export and Import commands hide the
 * navigation bar, header and footer, then switch sheets. sheetChanged then prepares the sheet
 * being entered and tells the export sheet when it is left. A successful import refills the page
 * jump list and runs the page list command. The header's preview button builds a throw-away export
 * in the temp folder and opens it through the URL opener.
 */
#include "publish/PublishSheets.h"

#include "book/Book.h"
#include "i18n/LanguageSetting.h"
#include "publish/Export.h"
#include "publish/ExportSheet.h"
#include "publish/ImportSheet.h"
#include "publish/PublishFolders.h"
#include "shared/Binding.h"
#include "shared/BookWindow.h"
#include "shared/CaptionPatterns.h"
#include "shared/DialogProvider.h"
#include "shared/InterfaceTexts.h"
#include "shared/ProgramIcons.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace tabrix {

// The window is the QObject parent, so this object lives as long as the window. The area pointers
// below are borrowed from it.
PublishSheets::PublishSheets(BookWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("PublishSheets"));
    export_ = new ExportSheet(window);
    import_ = new ImportSheet(window);
    // The window's controls these sheets use.
    const PageAreas& areas = window.pageAreas();
    titleBar_ = areas.title;
    jump_ = areas.pageJump;
    shared_ = {areas.navigation, areas.header, areas.footer};

    // Like Import, Export does nothing while CurrentPage is 0.
    window.setCommandHandler(Command::Export, [this] {
        if (window_.book().CurrentPage == 0) return;
        hideSharedPageControls();
        window_.showSheet(sheet::Export);
    });
    window.setCommandHandler(Command::Import, [this] {
        // Pages go in after the page shown: without one there is nowhere to put them.
        if (window_.book().CurrentPage == 0) return;
        hideSharedPageControls();
        window_.showSheet(sheet::Import);
    });
    connect(&window, &BookWindow::sheetChanged, this, &PublishSheets::onSheetChanged);
    connect(&window, &BookWindow::bookReset, export_, &ExportSheet::reset);
    connect(import_, &ImportSheet::imported, this, &PublishSheets::showPageList);

    // shared_[1] is the header by the order it was filled in above. The button is added only when
    // the header has a layout to take it.
    if (QWidget* header = shared_[1]; header->layout()) {
        previewBookButton_ = new QToolButton(header);
        previewBookButton_->setObjectName(QStringLiteral("btmirar"));
        previewBookButton_->setIcon(programIcon(ProgramIcon::Browser));
        previewBookButton_->setToolTip(interfaceText(entries::Preview));
        previewBookButton_->setAutoRaise(true);
        connect(previewBookButton_, &QToolButton::clicked, this, &PublishSheets::previewBook);
        header->layout()->addWidget(previewBookButton_);
    }
}

void PublishSheets::setUrlOpener(UrlOpener opener) {
    // The opener is copied here before being moved into the export sheet, so both hold one.
    opener_ = opener;
    export_->setUrlOpener(std::move(opener));
}

void PublishSheets::hideSharedPageControls() {
    for (QWidget* w : shared_)
        w->hide();
}

void PublishSheets::onSheetChanged(int from, int to) {
    // Going from export to import runs leave first, then the import sheet's prepare and its title
    // caption.
    if (from == to) return;
    if (from == sheet::Export) export_->leave();
    if (to == sheet::Export) export_->prepareSheet();
    if (to == sheet::Import) {
        import_->prepare();
        setCaption(titleBar_, QStringLiteral("{196}"));
    }
}

void PublishSheets::showPageList() {
    // The jump list holds the pages 1..PageCount and selects the current one, without jumping.
    const Book& book = window_.book();
    {
        // The blocker keeps the refill from firing the list's signals. For example, with 12 pages
        // and current page 4, the items read 1..12 and index 3 is selected without a jump.
        const QSignalBlocker block(jump_);
        jump_->clear();
        for (int k = 1; k <= book.PageCount; ++k)
            jump_->addItem(QString::number(k));
        jump_->setCurrentIndex(book.CurrentPage - 1);
    }
    window_.runCommand(Command::PageList);
    // Until the page list has its own command, its sheet.
    if (window_.currentSheet() == sheet::Import) window_.showSheet(sheet::PageOrder);
}

void PublishSheets::previewBook() {
    // Through the transit sheet and back: the page panel stores the page it shows.
    const int shown = window_.currentSheet();
    window_.showSheet(sheet::Transit);
    const ProgramFolders& folders = window_.folders();
    const publish::PreviewResult r = publish::Preview(window_.book(), export_->fields(), dataFolder(folders),
                                                      folders.TempFolder.toStdString(),
                                                      std::string(interfaceLanguage().playerLanguageCode()));
    window_.showSheet(shown);
    if (!r.ok) {
        // An old preview left in the folder would pass for this one: nothing is opened.
        window_.dialogs().message(&window_, QMessageBox::Critical, programTitle(), interfaceText(r.message),
                                  QMessageBox::Ok, QString::fromStdString(r.detail));
        return;
    }
    // The opener's result is not checked.
    opener_(QUrl::fromLocalFile(QString::fromStdString(r.pagePath)));
}

} // namespace tabrix
