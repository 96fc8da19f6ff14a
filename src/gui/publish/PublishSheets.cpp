#include "publish/PublishSheets.h"

#include "app/CaptionPatterns.h"
#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/ProgramIcons.h"
#include "editor/Binding.h"
#include "i18n/LanguageSetting.h"
#include "publish/Export.h"
#include "publish/ExportSheet.h"
#include "publish/ImportSheet.h"
#include "publish/PublishFolders.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace tabrix {

PublishSheets::PublishSheets(MainWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("PublishSheets"));
    export_ = new ExportSheet(window);
    import_ = new ImportSheet(window);
    // The window's controls these sheets use, found once: a missing one fails here.
    titular_ = need<QLabel>(&window, "titular");
    jump_ = need<QComboBox>(&window, "numpaxinap");
    for (const char* name : {"panelsonavega", "pcab", "ptxtpe"})
        shared_ << need<QWidget>(&window, name);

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
    connect(&window, &MainWindow::sheetChanged, this, &PublishSheets::onSheetChanged);
    connect(&window, &MainWindow::bookReset, export_, &ExportSheet::reset);
    connect(import_, &ImportSheet::imported, this, &PublishSheets::showPageList);

    if (QWidget* pcab = shared_[1]; pcab->layout()) {
        btmirar_ = new QToolButton(pcab);
        btmirar_->setObjectName(QStringLiteral("btmirar"));
        btmirar_->setIcon(programIcon(ProgramIcon::Browser));
        btmirar_->setToolTip(interfaceText(62));
        btmirar_->setAutoRaise(true);
        connect(btmirar_, &QToolButton::clicked, this, &PublishSheets::btmirarClick);
        pcab->layout()->addWidget(btmirar_);
    }
}

void PublishSheets::setUrlOpener(UrlOpener opener) {
    opener_ = opener;
    export_->setUrlOpener(std::move(opener));
}

void PublishSheets::hideSharedPageControls() {
    for (QWidget* w : shared_)
        w->hide();
}

void PublishSheets::onSheetChanged(int from, int to) {
    if (from == to) return;
    if (from == sheet::Export) export_->leave();
    if (to == sheet::Export) export_->TabSheet5Show();
    if (to == sheet::Import) {
        import_->prepare();
        setCaption(titular_, QStringLiteral("{196}"));
    }
}

void PublishSheets::showPageList() {
    // The jump list holds the pages 1..PageCount and selects the current one, without jumping.
    const Book& book = window_.book();
    {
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

void PublishSheets::btmirarClick() {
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
    opener_(QUrl::fromLocalFile(QString::fromStdString(r.pagePath)));
}

} // namespace tabrix
