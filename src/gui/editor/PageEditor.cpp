/*
 * Builds and drives the page controls that every page type shares: header and footer texts, the
 * floating page-properties frame and the page-sound row, along with the type chooser and the page
 * history. The shared texts and flags are tied to page slots by a table of rows, resolved once in
 * buildSharedControls; loadShared fills them from the book's current page and storeShared writes
 * them back to it. The page sound is instead written straight into the book by the MediaSlots
 * helpers, each change wrapped in a history record. onSheetChanged hides the shared controls on
 * the non-page sheets, and makePanel creates a TypePanel for any type that has a panel table.
 */
#include "editor/PageEditor.h"

#include "book/Book.h"
#include "editor/MediaSlots.h"
#include "editor/PageHistory.h"
#include "editor/TypeChooser.h"
#include "editor/TypePanel.h"
#include "pages/PageCatalogue.h"
#include "resources/FileKind.h"
#include "resources/ResourceFolder.h"
#include "resources/ResourcePanel.h"
#include "resources/SoundPlayer.h"
#include "shared/BookWindow.h"
#include "shared/CaptionPatterns.h"
#include "shared/DialogProvider.h"
#include "shared/DropNameEdit.h"
#include "shared/InterfaceTexts.h"
#include "shared/ProgramIcons.h"
#include "shared/ResourceSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace tabrix {

namespace {

// A hint below 0 leaves the edit uncaptioned; otherwise the pattern {hint} sets both its hint and
// its placeholder, so 77 gives {77}.
QLineEdit* edit(QWidget* parent, const char* name, int hint) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (hint >= 0) {
        const QString pattern = QStringLiteral("{%1}").arg(hint);
        setCaption(e, pattern, CaptionPart::Hint);
        setCaption(e, pattern, CaptionPart::Placeholder);
    }
    return e;
}

// A page option: a check box beside an icon; clicking the icon toggles the box.
QWidget* pageOption(QWidget* parent, const char* name, ProgramIcon icon) {
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    auto* box = new QCheckBox(w);
    // Only the check box is named, so a binding row finds it and reads its tick; the icon button
    // only toggles it.
    box->setObjectName(QString::fromLatin1(name));
    auto* b = new QToolButton(w);
    b->setIcon(programIcon(icon));
    b->setAutoRaise(true);
    QObject::connect(b, &QToolButton::clicked, box, &QCheckBox::toggle);
    h->addWidget(b);
    h->addWidget(box);
    return w;
}

} // namespace

PageEditor* PageEditor::install(BookWindow& window, SoundPlayer& sound, ResourcePanel* resources) {
    // The editor is parented to the window's QObject, which owns it from then on.
    return new PageEditor(window, sound, resources);
}

PageEditor::PageEditor(BookWindow& window, SoundPlayer& sound, ResourcePanel* resources)
    : QObject(&window), window_(window), areas_(window.pageAreas()), sound_(sound), resources_(resources) {
    setObjectName(QStringLiteral("pageEditor"));
    titleBar_ = areas_.title;
    jump_ = areas_.pageJump;
    // The shared controls are built before history_ exists; their lambdas only reach history_ when
    // a drop or click runs, which is after this constructor has set it.
    buildSharedControls();
    buildPageOrderSheet();

    // The chooser's 57 buttons are made when it is first shown (a start-up with a book never needs
    // them) and made anew on a change of language once they exist.
    chooser_ = new TypeChooser(areas_.chooserArea);
    connect(chooser_, &TypeChooser::typeChosen, this, &PageEditor::startPageOfType);
    connect(&window, &BookWindow::languageChanged, chooser_, &TypeChooser::rebuild);

    registerCommands();
    history_ = new PageHistory(*this);
    connect(&window, &BookWindow::sheetChanged, this, &PageEditor::onSheetChanged);
    connect(&window, &BookWindow::bookOpened, this, [this] { refreshJumpList(); });
    connect(&window, &BookWindow::bookReset, this, [this] { refreshJumpList(); });
    // Combo indexes count from 0 and pages from 1, so the first entry opens page 1.
    connect(jump_, &QComboBox::activated, this, [this](int index) { goToPage(index + 1); });
}

TypeChooser* PageEditor::chooser() const {
    // The buttons are made on the first request, so every caller gets a built chooser.
    chooser_->ensureBuilt();
    return chooser_;
}

Book& PageEditor::book() {
    return window_.book();
}
DialogProvider& PageEditor::dialogs() {
    return window_.dialogs();
}
const ResourceSelection& PageEditor::selection() {
    return window_.resourceSelection();
}

QString PageEditor::chooseResource(QWidget* parent, bool sound) {
    // Choosing a sound offers the sound mask; choosing a picture joins the image and animation
    // masks with a semicolon.
    const std::string masks =
        sound ? std::string(kSoundMask) : std::string(kImageMask) + ";" + std::string(kAnimationMask);
    // The filter is the caption text, a bar, then the masks.
    const QString filter = interfaceText(sound ? entries::Sounds : entries::Images) + QLatin1Char('|') +
                           QString::fromStdString(masks);
    return chooseResourceFile(parent, interfaceText(sound ? entries::Sounds : entries::Images), filter);
}

QString PageEditor::chooseResourceFile(QWidget* parent, const QString& title, const QString& filter) {
    ResourcePanel* resources = resources_;
    const QString folder = resources ? resources->resourceFolder() : QString();
    const QString chosen = dialogs().openFile(parent, title, filter, folder);
    // An empty choice, or no resources folder, is returned unchanged and nothing is copied.
    if (chosen.isEmpty() || folder.isEmpty()) return chosen;
    const QFileInfo file(chosen);
    // A file lying directly in the resources folder is returned as it is; the folders are compared
    // as QFileInfo rather than as text.
    if (QFileInfo(file.absolutePath()) == QFileInfo(folder)) return chosen;
    // A file from elsewhere: the book names files of its resources folder only.
    if (!CopyIntoFolder(chosen.toStdString(), folder.toStdString())) {
        // On a failed copy the user is warned and an empty string is returned, as if nothing had
        // been chosen.
        dialogs().message(parent, QMessageBox::Warning, programTitle(), programText("copy_failed"),
                          QMessageBox::Ok);
        return {};
    }
    // The list is refreshed so it shows the copy; the result joins folder and file name with no
    // separator added between them.
    resources->refresh();
    return folder + file.fileName();
}

bool PageEditor::pageShowing() const {
    // True only on a page-type sheet with a current page above 0; the sound drop, remove,
    // auto-play and play handlers all do nothing otherwise.
    return window_.currentSheet() >= sheet::FirstPageType && window_.book().CurrentPage > 0;
}

void PageEditor::buildSharedControls() {
    using K = BindingKind;
    QWidget* header = areas_.header;
    // static_cast takes the header's layout to be a QHBoxLayout without checking it.
    auto* head = static_cast<QHBoxLayout*>(header->layout());
    head->setContentsMargins(6, 3, 6, 3);
    auto* pagePropertiesButton = new QToolButton(header);
    pagePropertiesButton->setObjectName(QStringLiteral("pagePropertiesButton"));
    pagePropertiesButton->setIcon(programIcon(ProgramIcon::PageProperties));
    setCaption(pagePropertiesButton, QStringLiteral("{31}"), CaptionPart::Hint);
    pagePropertiesButton->setCheckable(true);
    head->addWidget(pagePropertiesButton);
    head->addWidget(pageOption(header, "mayGoOn", ProgramIcon::PassOn));
    head->addWidget(pageOption(header, "mayGoBack", ProgramIcon::Warning));
    // The header text takes stretch factor 1, so it fills the width the buttons leave.
    head->addWidget(edit(header, "pageHeaderText", 77), 1);

    QWidget* footer = areas_.footer;
    footer->layout()->setContentsMargins(6, 3, 6, 3);
    footer->layout()->addWidget(edit(footer, "pageFooterText", 78));

    // The page properties float over the sheet, opened and closed by pagePropertiesButton.
    QFrame* pageProperties = areas_.pageProperties;
    pageProperties->setFrameShape(QFrame::StyledPanel);
    pageProperties->setAutoFillBackground(true);
    auto* form = new QFormLayout(pageProperties);
    form->addRow(captionLabel(QStringLiteral("{47}")), edit(pageProperties, "moreText", -1));
    form->addRow(captionLabel(QStringLiteral("{87}")), edit(pageProperties, "moreLink", -1));
    form->addRow(captionLabel(QStringLiteral("{53}")), edit(pageProperties, "pageCorrectText", -1));
    form->addRow(captionLabel(QStringLiteral("{54}")), edit(pageProperties, "pageWrongText", -1));
    pageProperties->setMinimumWidth(320);
    pageProperties->adjustSize();
    // The button's toggle shows or hides the frame; raise keeps the frame above the sheet it
    // floats over.
    connect(pagePropertiesButton, &QToolButton::toggled, pageProperties, [pageProperties](bool on) {
        pageProperties->setVisible(on);
        if (on) pageProperties->raise();
    });

    QGroupBox* pageSound = areas_.pageSound;
    pageSound->setTitle(interfaceText(entries::Sound));
    auto* row = static_cast<QHBoxLayout*>(pageSound->layout());
    row->setContentsMargins(4, 0, 4, 0);
    auto* play = new QToolButton(pageSound);
    play->setObjectName(QStringLiteral("playPageSound"));
    play->setIcon(programIcon(ProgramIcon::Play));
    // Play starts disabled; showOrClearSound enables it once the current page names a sound.
    play->setEnabled(false);
    auto* soundName = new DropNameEdit(QStringLiteral("pageSoundName"), pageSound);
    soundName->setMinimumWidth(120);
    auto* remove = new QToolButton(pageSound);
    remove->setObjectName(QStringLiteral("removePageSound"));
    remove->setText(QStringLiteral("\u2715"));
    remove->setToolTip(interfaceText(entries::Delete));
    auto* autoPlay = captioned(new QCheckBox(pageSound), QStringLiteral("{auto_play}"));
    autoPlay->setObjectName(QStringLiteral("autoPlayPageSound"));
    row->addWidget(play);
    row->addWidget(soundName);
    row->addWidget(remove);
    row->addWidget(autoPlay);

    // A drop is offered only on a showing page, from the sound list and with a file picked.
    soundName->canDrop = [this] { return pageShowing() && acceptsSound(selection()); };
    soundName->dropped = [this, play, soundName, autoPlay] {
        // The drop is recorded for undo; the auto-play slot is written only when putSound actually
        // wrote the sound slot.
        history_->record("undo", [&] {
            Book& b = book();
            if (putSound(play, soundName, selection(), b, b.CurrentPage, slot::Sound))
                b.at(b.CurrentPage, slot::SoundAuto) = autoPlay->isChecked() ? "1" : "0";
        });
    };
    connect(remove, &QToolButton::clicked, this, [this, play, soundName] {
        if (!pageShowing()) return;
        // Removing empties the sound slot through flag 0, inside an undo record.
        history_->record(
            "undo", [&] { showOrClearSound(play, soundName, book(), book().CurrentPage, slot::Sound, 0); });
    });
    connect(autoPlay, &QCheckBox::clicked, this, [this](bool on) {
        // Written to the slot at once on each click; storeShared may write it again when the page
        // is stored.
        if (pageShowing()) book().at(book().CurrentPage, slot::SoundAuto) = on ? "1" : "0";
    });
    connect(play, &QToolButton::clicked, this, [this] {
        // playSound ignores an empty slot.
        if (pageShowing()) playSound(QString::fromStdString(book().at(book().CurrentPage, slot::Sound)));
    });

    // Each row ties a slot to a named control and a kind; the two flags are inverted, so a ticked
    // mayGoOn stores 0 in NoPass.
    shared_ = {
        {slot::Header, "pageHeaderText", K::Text},       {slot::Footer, "pageFooterText", K::Text},
        {slot::MoreText, "moreText", K::Text},           {slot::MoreLink, "moreLink", K::Text},
        {slot::EvalCorrect, "pageCorrectText", K::Text}, {slot::EvalWrong, "pageWrongText", K::Text},
        {slot::NoPass, "mayGoOn", K::InvertedFlag},       {slot::NoBack, "mayGoBack", K::InvertedFlag},
    };
    // The resolved rows are kept for loadShared and storeShared, which use them for every page.
    sharedBound_ = resolveRows(&window_, shared_);
    playPageSound_ = play;
    pageSoundName_ = soundName;
    autoPlay_ = autoPlay;
    pageSound_ = pageSound;
    pagePropertiesButton_ = pagePropertiesButton;
}

void PageEditor::showSharedControls(bool show) {
    QWidget* header = areas_.header;
    QWidget* footer = areas_.footer;
    QWidget* nav = areas_.navigation;
    if (!show) {
        header->hide();
        footer->hide();
        areas_.pageProperties->hide();
        // Unchecking the button also closes the floating frame, and showing the controls again
        // leaves it closed until the button is pressed.
        pagePropertiesButton_->setChecked(false);
        nav->hide();
    } else {
        header->show();
        footer->show();
        nav->show();
    }
}

void PageEditor::setTitle(const QString& pattern) {
    setCaption(titleBar_, pattern);
}

void PageEditor::loadShared(int type) {
    Book& b = book();
    const int page = b.CurrentPage;
    showSharedControls(true);
    pageSound_->show();
    // Texts and flags go in first, then the sound row with flag 1, which only shows the slot and
    // never empties it.
    loadPageRows(sharedBound_, b, page, {});
    showOrClearSound(playPageSound_, pageSoundName_, b, page, slot::Sound, 1);
    autoPlay_->setChecked(b.at(page, slot::SoundAuto) == "1");
    // The type slot is written on load as well as on store, and the jump list is rebuilt
    // afterwards.
    b.at(page, slot::Type) = std::to_string(type);
    refreshJumpList();
}

void PageEditor::storeShared(int type) {
    // Type 0 stores nothing, not even the shared texts.
    if (type == 0) return;
    Book& b = book();
    const int page = b.CurrentPage;
    b.at(page, slot::Type) = std::to_string(type);
    storePageRows(sharedBound_, b, page);
    // An empty flag stays empty while the box is unticked.
    const PanelTable* table = typePanel(type);
    std::string& soundAuto = b.at(page, slot::SoundAuto);
    // A type whose panel table keeps the sound flag handles it itself; otherwise a ticked box
    // writes 1, and an unticked one writes 0 only over a flag that is already set, so an empty
    // flag stays empty and 1 becomes 0.
    if (!(table && table->keepsSoundFlag) && (autoPlay_->isChecked() || !soundAuto.empty()))
        soundAuto = autoPlay_->isChecked() ? "1" : "0";
}

void PageEditor::onSheetChanged(int from, int to) {
    // Entering the chooser builds its buttons and hides the shared controls and title; page-type
    // sheets fall through to the end of this method unchanged.
    if (to == sheet::Chooser) {
        chooser_->ensureBuilt();
        showSharedControls(false);
        setTitle(QString());
    } else if (to == sheet::Properties) {
        // The book-properties sheet edits no page: no page controls, no page sound.
        showSharedControls(false);
        pageSound_->hide();
        // The name edit is emptied while the page sound is hidden.
        pageSoundName_->clear();
        setTitle(QStringLiteral("{4}"));
    } else if (to == sheet::Start) {
        showSharedControls(false);
        setTitle(QString());
    } else if (to == sheet::Export || to == sheet::Import) {
        // Those sheets set their own title; no page controls beside them.
        showSharedControls(false);
    }
    // Leaving the chooser enables the page buttons area again, whatever sheet comes next.
    if (from == sheet::Chooser) areas_.pageButtons->setEnabled(true);
}

QWidget* PageEditor::makePanel(int type, QWidget* parent) {
    const PanelTable* table = typePanel(type);
    // Null for a type with no panel table; otherwise a TypePanel built from this editor and that
    // table.
    return table ? new TypePanel(*this, *table, parent) : nullptr;
}

void PageEditor::playSound(const QString& path) {
    // An empty path plays nothing.
    if (!path.isEmpty()) sound_.play(path);
}

} // namespace tabrix
