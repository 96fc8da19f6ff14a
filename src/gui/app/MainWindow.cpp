/*
 * Builds the main window and wires its parts together. The constructor lays out a toolbar above a
 * splitter: the resources area sits on the left, and the sheet column sits on the right with the
 * title bar, page header, scrolled sheet stack, page footer and navigation row. It records those
 * widgets in areas_ for the page editor and the other parts to fill. It then creates the fixed
 * sheets, sound player, resource panel, language switcher, page editor, unsaved-change tracker and
 * autosave, in that order, because each later part takes something made earlier. Every button made
 * by toolButton runs its command through runCommand, and updateTitle derives the caption from
 * shownName_ and the change tracker.
 */
#include "app/MainWindow.h"

#include "app/AutoSave.h"
#include "app/BookMediaTargets.h"
#include "app/BookPropertiesSheet.h"
#include "app/ButtonBar.h"
#include "app/LanguageSwitcher.h"
#include "app/StartSheet.h"
#include "editor/PageEditor.h"
#include "editor/TypePanel.h"
#include "i18n/LanguageSetting.h"
#include "pages/PageCatalogue.h"
#include "publish/ExportSheet.h"
#include "publish/ImportSheet.h"
#include "publish/PublishSheets.h"
#include "resources/ResourcePanel.h"
#include "resources/SoundPlayer.h"
#include "shared/DialogProvider.h"
#include "shared/InterfaceTexts.h"
#include "shared/UnsavedChanges.h"
#include "shared/Version.h"
#include "shared/WidgetNames.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tabrix {

namespace {} // namespace

MainWindow::MainWindow(const ProgramFolders& folders, std::unique_ptr<DialogProvider> dialogs,
                       QWidget* parent)
    : BookWindow(parent), folders_(folders), dialogs_(std::move(dialogs)) {
    // A null provider is replaced at once, so dialogs_ is never null after construction and
    // dialogs() can dereference it freely.
    if (!dialogs_) dialogs_ = std::make_unique<QtDialogProvider>();
    // Everything made from here on shows the chosen interface language.
    interfaceLanguage().LoadLanguageSetting(folders_.ConfigFolder.toStdString());
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QString::fromUtf8(kVersionText));

    // Each return to the foreground lets the resource lists pick up files other programs added.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Only the change to the active state emits; going inactive, hidden or suspended emits
        // nothing.
        if (state == Qt::ApplicationActive) emit applicationActivated();
    });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = named(new QWidget(this), "windowBody");
    outer->addWidget(body);
    auto* main = new QVBoxLayout(body);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    // buildToolbar sets toolBar_ and bookCommands_, so it must run before toolBar_ is added here
    // and before the commands are disabled further down.
    buildToolbar();
    main->addWidget(toolBar_);

    splitter_ = new QSplitter(Qt::Horizontal, body);
    splitter_->setObjectName(QStringLiteral("splitter"));
    // With collapsing off, dragging the handle cannot hide either pane; each side stops at its
    // minimum width.
    splitter_->setChildrenCollapsible(false);
    main->addWidget(splitter_, 1);

    // The resources panel: its lists and previews belong to the resources folder code.
    resourcesArea_ = named(new QWidget, "resourcesArea");
    resourcesArea_->setMinimumWidth(180);
    new QVBoxLayout(resourcesArea_);
    splitter_->addWidget(resourcesArea_);

    auto* sheetColumn = named(new QWidget, "sheetColumn");
    splitter_->addWidget(sheetColumn);
    // Stretch factor 1 on index 1, the sheet column, sends any extra width from a resize there, so
    // the resources area keeps its width.
    splitter_->setStretchFactor(1, 1);
    auto* column = new QVBoxLayout(sheetColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    titleBar_ = new QLabel(sheetColumn);
    titleBar_->setObjectName(QStringLiteral("titleBar"));
    titleBar_->setFixedHeight(19);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setBold(true);
    titleBar_->setFont(titleFont);
    titleBar_->setContentsMargins(8, 0, 8, 0);
    QPalette titlePalette = titleBar_->palette();
    titlePalette.setColor(QPalette::Window, QColor(0xe8, 0xf4, 0xf8));
    titlePalette.setColor(QPalette::WindowText, QColor(0x00, 0x5a, 0x70));
    titleBar_->setPalette(titlePalette);
    // Without autoFillBackground the Window colour set above would not be painted behind the
    // label.
    titleBar_->setAutoFillBackground(true);
    column->addWidget(titleBar_);

    // Header and footer of a page: filled by the page editor, hidden while no page is shown.
    header_ = named(new QWidget(sheetColumn), "pageHeader");
    new QHBoxLayout(header_);
    column->addWidget(header_);

    sheetScroll_ = new QScrollArea(sheetColumn);
    sheetScroll_->setObjectName(QStringLiteral("sheetScroll"));
    // The stack follows the viewport's size, and scroll bars appear only when the shown sheet's
    // size hint is larger than the viewport.
    sheetScroll_->setWidgetResizable(true);
    sheetScroll_->setFrameShape(QFrame::NoFrame);
    sheetStack_ = new QStackedWidget;
    sheetStack_->setObjectName(QStringLiteral("sheetStack"));
    sheetScroll_->setWidget(sheetStack_);
    column->addWidget(sheetScroll_, 1);

    footer_ = named(new QWidget(sheetColumn), "pageFooter");
    new QHBoxLayout(footer_);
    column->addWidget(footer_);

    // buildNavigation sets navigation_, navigationRow_, pageButtons_ and pageSound_, and fills the
    // pageButtons, pageJump and pageSound entries of areas_.
    buildNavigation();
    column->addWidget(navigation_);

    // The page-properties panel floats over the sheets; the page editor fills and shows it.
    auto* pageProperties = named(new QFrame(sheetColumn), "pageProperties");
    // The frame is a child of the sheet column but outside its layout, so it keeps this position
    // and can overlap the sheets.
    pageProperties->move(150, 80);
    pageProperties->hide();
    areas_.title = titleBar_;
    areas_.header = header_;
    areas_.footer = footer_;
    areas_.pageProperties = pageProperties;
    areas_.navigation = navigation_;
    areas_.resources = resourcesArea_;

    // buildSheets needs dialogs_ and sheetStack_, and it sets properties_, which the resource
    // panel and media targets below depend on.
    buildSheets();

    // Sound, the resource lists in the resources area, and the book-properties controls that take their items.
    sound_ = new SoundPlayer(this);
    // The panel is handed the properties sheet's resource-folder edit, which is why the sheets
    // must exist before this line.
    resources_ = new ResourcePanel(*this, resourcesArea_, *sound_, properties_->resourceFolderEdit());
    connect(properties_, &BookPropertiesSheet::resourceFolderChosen, resources_,
            &ResourcePanel::applyResourceFolder);
    installBookMediaTargets(*properties_, resourceSelection_, *sound_);

    // The texts were loaded before the components were made; now the list, the menu and the caption
    // table follow the choice.
    language_ =
        new LanguageSwitcher(*this, folders_.ConfigFolder,
                             need<QComboBox>(sheets_[sheet::Start], "languageList"), {toolBar_, titleBar_});
    language_->buildLanguageChoices();

    resize(892, 636);
    // On a primary screen reporting more than 100 logical dots per inch, the starting size grows
    // from 892×636 to 1000×740.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->logicalDotsPerInch() > 100)
        resize(1000, 740);
    setMinimumSize(790, 560);
    // The page panels are laid out for the room the resource lists leave at the smallest window; the
    // splitter must not hand the lists more of it (they would ask for it when the window shrinks).
    sheetColumn->setMinimumWidth(minimumWidth() - resourcesArea_->minimumWidth() - splitter_->handleWidth());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // A new book's default resource folder is the working folder, and its settings start with the
    // same resource folder.
    book_.DefaultResourceFolder = folders_.WorkingFolder.toStdString();
    book_.settings.recursos = book_.DefaultResourceFolder;

    // These stay disabled until New or Open enables them, because they act on an open book.
    for (QWidget* command : bookCommands_)
        command->setEnabled(false);

    resourcesArea_->hide();
    navigation_->hide();
    header_->hide();
    footer_->hide();
    // currentSheet_ is still −1 at this point, so showSheet has no previous sheet to store or
    // release.
    showSheet(sheet::Start);

    // Page 0 means no page is current yet.
    book_.CurrentPage = 0;
    book_.PageCount = 1;

    folders_.createTempFolder();

    // Page editing: chooser, page panels, page list commands.
    PageEditor* editor = PageEditor::install(*this, *sound_, resources_);
    // Page type t maps to sheet index t + FirstPageType − 1, so type 1 uses FirstPageType. Only
    // types that have a typePanel get a maker; showing any other type falls back to the transit
    // sheet in ensureSheet.
    for (int type = 1; type <= kPageTypeCount; ++type)
        if (typePanel(type))
            registry_.add(type + sheet::FirstPageType - 1,
                          [editor, type](QWidget* parent) { return editor->makePanel(type, parent); });

    // changes_ is created late, which is why updateTitle tests it for null. markSaved makes a
    // fresh window start unmodified.
    changes_ = new UnsavedChanges(*this);
    connect(changes_, &UnsavedChanges::modifiedChanged, this, &MainWindow::updateTitle);
    changes_->markSaved();
    autoSave_ = new AutoSave(*this);

    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    // The application-wide filter is removed first, so no event is routed to the window while it
    // is being destroyed.
    qApp->removeEventFilter(this);
    // This removes the temporary folder that the constructor created.
    folders_.removeTempFolder();
}

// The click is routed through runCommand rather than bound to a method, so a handler registered
// later through setCommandHandler takes over the button.
QToolButton* MainWindow::toolButton(ButtonBar* bar, const char* name, const QString& text, ProgramIcon icon,
                                    Command command) {
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setIcon(programIcon(icon));
    // An empty caption gives an icon-only button, as the help, quit and page-bar buttons are.
    b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    b->setMinimumHeight(30);
    connect(b, &QToolButton::clicked, this, [this, command] { runCommand(command); });
    return bar->add(b);
}

void MainWindow::buildToolbar() {
    toolBar_ = new ButtonBar(QStringLiteral("toolBar"), 20, true);
    toolBar_->setFixedHeight(36);
    toolButton(toolBar_, "newBookButton", interfaceText(entries::New), ProgramIcon::NewBook,
               Command::NewBook);
    toolButton(toolBar_, "openButton", interfaceText(entries::Open), ProgramIcon::Open, Command::Open);
    // These need an open book: disabled until one is made or opened.
    bookCommands_ = {
        toolButton(toolBar_, "preferencesButton", interfaceText(entries::Preferences),
                   ProgramIcon::Preferences, Command::Preferences),
        toolButton(toolBar_, "saveButton", interfaceText(entries::Save) + QStringLiteral("XML"),
                   ProgramIcon::Save, Command::Save),
        toolButton(toolBar_, "exportButton", interfaceText(entries::Export), ProgramIcon::Publish,
                   Command::Export),
        toolButton(toolBar_, "pagesButton", interfaceText(entries::Pages), ProgramIcon::Pages,
                   Command::Pages),
        toolButton(toolBar_, "importButton", interfaceText(entries::Import), ProgramIcon::Import,
                   Command::Import),
    };
    // The stretch pushes the help and quit buttons to the far end of the bar.
    toolBar_->addStretch();
    toolButton(toolBar_, "helpButton", QString(), ProgramIcon::Help, Command::Help)
        ->setToolTip(interfaceText(entries::Help));
    toolButton(toolBar_, "quitButton", QString(), ProgramIcon::Close, Command::Close);
}

void MainWindow::buildNavigation() {
    navigation_ = named(new QWidget, "navigation");
    auto* row = navigationRow_ = new QBoxLayout(QBoxLayout::LeftToRight, navigation_);
    row->setContentsMargins(4, 2, 4, 2);

    auto* pageButtons = pageButtons_ = named(new QWidget(navigation_), "pageButtons");
    auto* nav = new QHBoxLayout(pageButtons);
    nav->setContentsMargins(0, 0, 0, 0);
    auto* pageBar = new ButtonBar(QStringLiteral("pageBar"), 18, false, pageButtons);
    const QString saveHint = interfaceText(entries::Save) + QStringLiteral("XML");
    toolButton(pageBar, "quickSaveButton", QString(), ProgramIcon::Save, Command::QuickSave)
        ->setToolTip(saveHint);
    toolButton(pageBar, "pageListButton", QString(), ProgramIcon::PageList, Command::PageList)
        ->setToolTip(interfaceText(entries::Pages));
    toolButton(pageBar, "cloneButton", QString(), ProgramIcon::Clone, Command::Clone);
    toolButton(pageBar, "newPageButton", QString(), ProgramIcon::NewPage, Command::NewPage)
        ->setToolTip(interfaceText(entries::NewPage));
    toolButton(pageBar, "firstPageButton", QString(), ProgramIcon::First, Command::First);
    toolButton(pageBar, "backButton", QString(), ProgramIcon::Back, Command::Back)
        ->setToolTip(interfaceText(entries::Back));
    toolButton(pageBar, "forwardButton", QString(), ProgramIcon::Forward, Command::Forward)
        ->setToolTip(interfaceText(entries::Forward));
    toolButton(pageBar, "lastPageButton", QString(), ProgramIcon::Last, Command::Last);
    toolButton(pageBar, "deletePageButton", QString(), ProgramIcon::Delete, Command::DeletePage)
        ->setToolTip(interfaceText(entries::DeleteCurrentPage));
    nav->addWidget(pageBar);
    // The jump list starts empty; the page editor reaches it through areas_.pageJump.
    auto* pageJump = new QComboBox(pageButtons);
    pageJump->setObjectName(QStringLiteral("pageJump"));
    pageJump->setMinimumWidth(60);
    nav->addWidget(pageJump);
    areas_.pageButtons = pageButtons;
    areas_.pageJump = pageJump;
    row->addWidget(pageButtons, 0, Qt::AlignLeft);
    row->addStretch(1);

    // The page-sound group: the page editor fills it.
    auto* pageSound = new QGroupBox(navigation_);
    pageSound_ = pageSound;
    pageSound->setObjectName(QStringLiteral("pageSound"));
    new QHBoxLayout(pageSound);
    row->addWidget(pageSound, 0, Qt::AlignLeft);
    areas_.pageSound = pageSound;
}

void MainWindow::fitNavigation() {
    QBoxLayout* row = navigationRow_;
    const QMargins m = row->contentsMargins();
    // Example: margins 4+4, a button hint of 400, spacing 6 and a sound hint of 300 give a need of
    // 714. In a 700-wide row the sound group goes below the buttons. A hidden sound group adds
    // nothing to the need.
    int need = m.left() + pageButtons_->sizeHint().width() + m.right();
    if (pageSound_->isVisibleTo(navigation_)) need += row->spacing() + pageSound_->sizeHint().width();
    // Side by side the page buttons and the page's sound outgrow the smallest window (long captions);
    // squeezed, the buttons would shrink to slivers, so the sound goes below them instead.
    row->setDirection(need <= navigation_->width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

QWidget* MainWindow::buildStartSheet() {
    return makeStartSheet();
}

void MainWindow::buildSheets() {
    // Sheets 0..6 exist from the start; the page-type sheets are made when first shown.
    sheets_[sheet::Start] = buildStartSheet();
    auto* chooser = named(new QWidget, "chooserSheet");
    areas_.chooserArea = named(new QWidget(chooser), "chooserArea");
    new QVBoxLayout(areas_.chooserArea);
    sheets_[sheet::Chooser] = chooser;
    sheets_[sheet::Transit] = named(new QWidget, "transitSheet");
    sheets_[sheet::PageOrder] = areas_.pageOrderSheet = named(new QWidget, "pageOrderSheet");
    properties_ = new BookPropertiesSheet(*dialogs_);
    // A name edited on the properties sheet reaches the title at once, without waiting for the
    // book to be stored.
    connect(properties_, &BookPropertiesSheet::bookNameChanged, this, [this](const QString& name) {
        shownName_ = name;
        updateTitle();
    });
    sheets_[sheet::Properties] = properties_;
    // The export and import sheets, their commands and the preview button.
    auto* publishing = new PublishSheets(*this);
    sheets_[sheet::Export] = publishing->exportSheet();
    sheets_[sheet::Import] = publishing->importSheet();
    // Only the sheets below FirstPageType are added here, in index order, so for these sheets the
    // stack position matches the sheet index.
    for (int i = 0; i < sheet::FirstPageType; ++i)
        sheetStack_->addWidget(sheets_[i]);
}

void MainWindow::setLanguage(int index) {
    language_->setLanguage(index);
}

void MainWindow::applyLanguage(int index) {
    language_->applyLanguage(index);
}

void MainWindow::showStartSheet() {
    showSheet(sheet::Start);
    navigation_->hide();
    header_->hide();
    footer_->hide();
    // The title bar is cleared, but the book and its commands stay as they were.
    titleBar_->clear();
}

QString MainWindow::captionFor(const QString& bookName, bool modified) {
    // Example: the name "Birds" with modified set gives the version text, six spaces, then "[
    // *Birds ]".
    return QString::fromUtf8(kVersionText) + QStringLiteral("      [ ") +
           (modified ? QStringLiteral("*") : QString()) + bookName + QStringLiteral(" ]");
}

bool MainWindow::offerRecovery() {
    return autoSave_->offerRecovery();
}

bool MainWindow::openRecoveredBook(const QString& copy, const QString& name, const QString& file) {
    // openBookFile leaves the book untouched when reading fails, so comparing filePath against the
    // copy's path tells whether the copy was actually loaded.
    openBookFile(copy);
    if (book_.filePath != copy.toStdString()) return false;
    // The book is the one the author was working on, not the copy: its name, its file and folder.
    showSheet(sheet::Transit);
    book_.bookName = name.toStdString();
    book_.filePath = file.toStdString();
    // With an empty file, BookFolder is not changed here.
    if (!file.isEmpty()) book_.BookFolder = QFileInfo(file).absolutePath().toStdString() + "/";
    showSheet(sheet::Properties);
    // Marking the book unsaved after the sheet change keeps it counted as modified, so keepChanges
    // asks before the book is replaced or the window closes.
    changes_->markUnsaved();
    return true;
}

void MainWindow::showBookName(const QString& name) {
    shownName_ = name;
    updateTitle();
}

void MainWindow::updateTitle() {
    // Before changes_ exists, the book counts as unmodified. An empty name with no changes shows
    // only the version text.
    const bool modified = changes_ && changes_->modified();
    setWindowTitle(shownName_.isEmpty() && !modified ? QString::fromUtf8(kVersionText)
                                                     : captionFor(shownName_, modified));
}

} // namespace tabrix
