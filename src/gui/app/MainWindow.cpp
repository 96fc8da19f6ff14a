#include "app/MainWindow.h"

#include "app/AutoSave.h"
#include "app/BookPropertiesSheet.h"
#include "app/ButtonBar.h"
#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"
#include "app/LanguageSwitcher.h"
#include "app/StartSheet.h"
#include "app/UnsavedChanges.h"
#include "app/Version.h"
#include "editor/PageEditor.h"
#include "i18n/LanguageSetting.h"
#include "publish/ExportSheet.h"
#include "publish/ImportSheet.h"
#include "publish/PublishSheets.h"
#include "resources/BookMediaTargets.h"
#include "resources/ResourcePanel.h"
#include "resources/SoundPlayer.h"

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

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

MainWindow::MainWindow(const ProgramFolders& folders, std::unique_ptr<DialogProvider> dialogs,
                       QWidget* parent)
    : QWidget(parent), folders_(folders), dialogs_(std::move(dialogs)) {
    if (!dialogs_) dialogs_ = std::make_unique<QtDialogProvider>();
    // Everything made from here on shows the chosen interface language.
    interfaceLanguage().LoadLanguageSetting(folders_.ConfigFolder.toStdString());
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kVersionText));

    // Each return to the foreground lets the resource lists pick up files other programs added.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) emit applicationActivated();
    });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel113 = named(new QWidget(this), "Panel113");
    outer->addWidget(panel113);
    auto* main = new QVBoxLayout(panel113);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    buildToolbar();
    main->addWidget(toolBar2_);

    sprspl_ = new QSplitter(Qt::Horizontal, panel113);
    sprspl_->setObjectName(QStringLiteral("sprspl"));
    sprspl_->setChildrenCollapsible(false);
    main->addWidget(sprspl_, 1);

    // The resources panel: its lists and previews belong to the resources folder code.
    panel1_ = named(new QWidget, "Panel1");
    panel1_->setMinimumWidth(180);
    new QVBoxLayout(panel1_);
    sprspl_->addWidget(panel1_);

    auto* panel112 = named(new QWidget, "Panel112");
    sprspl_->addWidget(panel112);
    sprspl_->setStretchFactor(1, 1);
    auto* column = new QVBoxLayout(panel112);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    titular_ = new QLabel(panel112);
    titular_->setObjectName(QStringLiteral("titular"));
    titular_->setFixedHeight(19);
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setBold(true);
    titular_->setFont(titleFont);
    titular_->setContentsMargins(8, 0, 8, 0);
    QPalette titlePalette = titular_->palette();
    titlePalette.setColor(QPalette::Window, QColor(0xe8, 0xf4, 0xf8));
    titlePalette.setColor(QPalette::WindowText, QColor(0x00, 0x5a, 0x70));
    titular_->setPalette(titlePalette);
    titular_->setAutoFillBackground(true);
    column->addWidget(titular_);

    // Header and footer of a page: filled by the page editor, hidden while no page is shown.
    pcab_ = named(new QWidget(panel112), "pcab");
    new QHBoxLayout(pcab_);
    column->addWidget(pcab_);

    modelos_ = new QScrollArea(panel112);
    modelos_->setObjectName(QStringLiteral("modelos"));
    modelos_->setWidgetResizable(true);
    modelos_->setFrameShape(QFrame::NoFrame);
    tipaxinas_ = new QStackedWidget;
    tipaxinas_->setObjectName(QStringLiteral("tipaxinas"));
    modelos_->setWidget(tipaxinas_);
    column->addWidget(modelos_, 1);

    ptxtpe_ = named(new QWidget(panel112), "ptxtpe");
    new QHBoxLayout(ptxtpe_);
    column->addWidget(ptxtpe_);

    buildNavigation();
    column->addWidget(panelsonavega_);

    // The page-properties panel floats over the sheets; the page editor fills and shows it.
    auto* proppax = named(new QFrame(panel112), "proppax");
    proppax->move(150, 80);
    proppax->hide();

    buildSheets();

    // Sound, the resource lists in Panel1, and the book-properties controls that take their items.
    sound_ = new SoundPlayer(this);
    resources_ = new ResourcePanel(*this, panel1_);
    installBookMediaTargets(*properties_, resourceSelection_, *sound_);

    // The texts were loaded before the components were made; now the list, the menu and the caption
    // table follow the choice.
    language_ = new LanguageSwitcher(*this, folders_.ConfigFolder);
    language_->crearbotonesmenu();

    resize(892, 636);
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->logicalDotsPerInch() > 100)
        resize(1000, 740);
    setMinimumSize(790, 560);
    // The page panels are laid out for the room the resource lists leave at the smallest window; the
    // splitter must not hand the lists more of it (they would ask for it when the window shrinks).
    panel112->setMinimumWidth(minimumWidth() - panel1_->minimumWidth() - sprspl_->handleWidth());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    book_.DefaultResourceFolder = folders_.WorkingFolder.toStdString();
    book_.settings.recursos = book_.DefaultResourceFolder;

    for (const char* name : {"bgardar", "btinserir", "bgardarcomo", "bconf", "bpaxinas"})
        findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(false);

    panel1_->hide();
    panelsonavega_->hide();
    pcab_->hide();
    ptxtpe_->hide();
    showSheet(sheet::Start);

    book_.CurrentPage = 0;
    book_.PageCount = 1;

    folders_.createTempFolder();

    // Page editing: chooser, page panels, page list commands.
    PageEditor::install(*this);

    changes_ = new UnsavedChanges(*this);
    connect(changes_, &UnsavedChanges::modifiedChanged, this, &MainWindow::updateTitle);
    changes_->markSaved();
    autoSave_ = new AutoSave(*this);

    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    folders_.removeTempFolder();
}

QToolButton* MainWindow::toolButton(ButtonBar* bar, const char* name, const QString& text, ProgramIcon icon,
                                    Command command) {
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setIcon(programIcon(icon));
    b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    b->setMinimumHeight(30);
    connect(b, &QToolButton::clicked, this, [this, command] { runCommand(command); });
    return bar->add(b);
}

void MainWindow::buildToolbar() {
    toolBar2_ = new ButtonBar(QStringLiteral("ToolBar2"), 20, true);
    toolBar2_->setFixedHeight(36);
    toolButton(toolBar2_, "SpeedButton135", interfaceText(1), ProgramIcon::NewBook, Command::NewBook);
    toolButton(toolBar2_, "SpeedButton137", interfaceText(0), ProgramIcon::Open, Command::Open);
    toolButton(toolBar2_, "bconf", interfaceText(4), ProgramIcon::Preferences, Command::Preferences);
    toolButton(toolBar2_, "bgardar", interfaceText(2) + QStringLiteral("XML"), ProgramIcon::Save,
               Command::Save);
    toolButton(toolBar2_, "bgardarcomo", interfaceText(3), ProgramIcon::Publish, Command::Export);
    toolButton(toolBar2_, "bpaxinas", interfaceText(5), ProgramIcon::Pages, Command::Pages);
    toolButton(toolBar2_, "btinserir", interfaceText(196), ProgramIcon::Import, Command::Import);
    toolBar2_->addStretch();
    toolButton(toolBar2_, "SpeedButton133", QString(), ProgramIcon::Help, Command::Help)
        ->setToolTip(interfaceText(6));
    toolButton(toolBar2_, "SpeedButton169", QString(), ProgramIcon::Close, Command::Close);
}

void MainWindow::buildNavigation() {
    panelsonavega_ = named(new QWidget, "panelsonavega");
    auto* row = navigationRow_ = new QBoxLayout(QBoxLayout::LeftToRight, panelsonavega_);
    row->setContentsMargins(4, 2, 4, 2);

    auto* navega = navega_ = named(new QWidget(panelsonavega_), "navega");
    auto* nav = new QHBoxLayout(navega);
    nav->setContentsMargins(0, 0, 0, 0);
    auto* toolBar1 = new ButtonBar(QStringLiteral("ToolBar1"), 18, false, navega);
    const QString saveHint = interfaceText(2) + QStringLiteral("XML");
    toolButton(toolBar1, "SpeedButton13", QString(), ProgramIcon::Save, Command::QuickSave)
        ->setToolTip(saveHint);
    toolButton(toolBar1, "SpeedButton167", QString(), ProgramIcon::PageList, Command::PageList)
        ->setToolTip(interfaceText(5));
    toolButton(toolBar1, "btclona", QString(), ProgramIcon::Clone, Command::Clone);
    toolButton(toolBar1, "SpeedButton11", QString(), ProgramIcon::NewPage, Command::NewPage)
        ->setToolTip(interfaceText(81));
    toolButton(toolBar1, "SpeedButton8", QString(), ProgramIcon::First, Command::First);
    toolButton(toolBar1, "SpeedButton9", QString(), ProgramIcon::Back, Command::Back)
        ->setToolTip(interfaceText(83));
    toolButton(toolBar1, "SpeedButton10", QString(), ProgramIcon::Forward, Command::Forward)
        ->setToolTip(interfaceText(82));
    toolButton(toolBar1, "SpeedButton12", QString(), ProgramIcon::Last, Command::Last);
    toolButton(toolBar1, "SpeedButton7", QString(), ProgramIcon::Delete, Command::DeletePage)
        ->setToolTip(interfaceText(84));
    nav->addWidget(toolBar1);
    auto* numpaxinap = new QComboBox(navega);
    numpaxinap->setObjectName(QStringLiteral("numpaxinap"));
    numpaxinap->setMinimumWidth(60);
    nav->addWidget(numpaxinap);
    row->addWidget(navega, 0, Qt::AlignLeft);
    row->addStretch(1);

    // The page-sound group: the page editor fills it.
    auto* grson = new QGroupBox(panelsonavega_);
    grson_ = grson;
    grson->setObjectName(QStringLiteral("grson"));
    new QHBoxLayout(grson);
    row->addWidget(grson, 0, Qt::AlignLeft);
}

void MainWindow::fitNavigation() {
    QBoxLayout* row = navigationRow_;
    const QMargins m = row->contentsMargins();
    int need = m.left() + navega_->sizeHint().width() + m.right();
    if (grson_->isVisibleTo(panelsonavega_)) need += row->spacing() + grson_->sizeHint().width();
    // Side by side the page buttons and the page's sound outgrow the smallest window (long captions);
    // squeezed, the buttons would shrink to slivers, so the sound goes below them instead.
    row->setDirection(need <= panelsonavega_->width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

QWidget* MainWindow::buildStartSheet() {
    return makeStartSheet();
}

void MainWindow::buildSheets() {
    // Sheets 0..6 exist from the start; the page-type sheets are made when first shown.
    sheets_[sheet::Start] = buildStartSheet();
    auto* chooser = named(new QWidget, "TabSheet22");
    new QVBoxLayout(named(new QWidget(chooser), "paneltipos"));
    sheets_[sheet::Chooser] = chooser;
    sheets_[sheet::Transit] = named(new QWidget, "TabSheet2");
    sheets_[sheet::PageOrder] = named(new QWidget, "TabSheet30");
    properties_ = new BookPropertiesSheet(*dialogs_);
    connect(properties_, &BookPropertiesSheet::bookNameChanged, this, [this](const QString& name) {
        shownName_ = name;
        updateTitle();
    });
    sheets_[sheet::Properties] = properties_;
    // The export and import sheets, their commands and the preview button.
    auto* publishing = new PublishSheets(*this);
    sheets_[sheet::Export] = publishing->exportSheet();
    sheets_[sheet::Import] = publishing->importSheet();
    for (int i = 0; i < sheet::FirstPageType; ++i)
        tipaxinas_->addWidget(sheets_[i]);
}

void MainWindow::SetLanguage(int index) {
    language_->SetLanguage(index);
}

void MainWindow::ApplyLanguage(int index) {
    language_->ApplyLanguage(index);
}

void MainWindow::showStartSheet() {
    showSheet(sheet::Start);
    panelsonavega_->hide();
    pcab_->hide();
    ptxtpe_->hide();
    titular_->clear();
}

QString MainWindow::captionFor(const QString& bookName, bool modified) {
    return QString::fromUtf8(kVersionText) + QStringLiteral("      [ ") +
           (modified ? QStringLiteral("*") : QString()) + bookName + QStringLiteral(" ]");
}

bool MainWindow::offerRecovery() {
    return autoSave_->offerRecovery();
}

bool MainWindow::openRecoveredBook(const QString& copy, const QString& name, const QString& file) {
    openBookFile(copy);
    if (book_.filePath != copy.toStdString()) return false;
    // The book is the one the author was working on, not the copy: its name, its file and folder.
    showSheet(sheet::Transit);
    book_.bookName = name.toStdString();
    book_.filePath = file.toStdString();
    if (!file.isEmpty()) book_.BookFolder = QFileInfo(file).absolutePath().toStdString() + "/";
    showSheet(sheet::Properties);
    changes_->markUnsaved();
    return true;
}

void MainWindow::showBookName(const QString& name) {
    shownName_ = name;
    updateTitle();
}

void MainWindow::updateTitle() {
    const bool modified = changes_ && changes_->modified();
    setWindowTitle(shownName_.isEmpty() && !modified ? QString::fromUtf8(kVersionText)
                                                     : captionFor(shownName_, modified));
}

} // namespace tabrix
