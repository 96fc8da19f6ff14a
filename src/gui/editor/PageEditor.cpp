#include "editor/PageEditor.h"

#include "app/CaptionPatterns.h"
#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/ProgramIcons.h"
#include "book/Book.h"
#include "editor/DropNameEdit.h"
#include "editor/MediaSlots.h"
#include "editor/PageHistory.h"
#include "editor/TypeChooser.h"
#include "editor/TypePanel.h"
#include "pages/PageCatalogue.h"
#include "resources/FileKind.h"
#include "resources/ResourceFolder.h"
#include "resources/ResourcePanel.h"
#include "resources/SoundPlayer.h"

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

template <class T> T* child(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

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

PageEditor* PageEditor::install(MainWindow& window) {
    auto* editor = new PageEditor(window);
    return editor;
}

PageEditor::PageEditor(MainWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("pageEditor"));
    titular_ = child<QLabel>(&window, "titular");
    jump_ = child<QComboBox>(&window, "numpaxinap");
    buildSharedControls();
    buildPageOrderSheet();

    // The chooser's 57 buttons are made when it is first shown (a start-up with a book never needs
    // them) and made anew on a change of language once they exist.
    chooser_ = new TypeChooser(child<QWidget>(&window, "paneltipos"));
    connect(chooser_, &TypeChooser::typeChosen, this, &PageEditor::iniciatipo);
    if (window.metaObject()->indexOfSignal("languageChanged()") >= 0)
        connect(&window, SIGNAL(languageChanged()), chooser_, SLOT(rebuild()));

    registerPanels();
    registerCommands();
    history_ = new PageHistory(*this);
    connect(&window, &MainWindow::sheetChanged, this, &PageEditor::onSheetChanged);
    connect(&window, &MainWindow::bookOpened, this, [this] { refreshJumpList(); });
    connect(&window, &MainWindow::bookReset, this, [this] { refreshJumpList(); });
    connect(jump_, &QComboBox::activated, this, [this](int index) { saltaapaxina(index + 1); });
}

TypeChooser* PageEditor::chooser() const {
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
    const std::string masks =
        sound ? std::string(kSoundMask) : std::string(kImageMask) + ";" + std::string(kAnimationMask);
    const QString filter = interfaceText(sound ? 34 : 33) + QLatin1Char('|') + QString::fromStdString(masks);
    return chooseResourceFile(parent, interfaceText(sound ? 34 : 33), filter);
}

QString PageEditor::chooseResourceFile(QWidget* parent, const QString& title, const QString& filter) {
    ResourcePanel* resources = window_.resourcePanel();
    const QString folder = resources ? resources->resourceFolder() : QString();
    const QString chosen = dialogs().openFile(parent, title, filter, folder);
    if (chosen.isEmpty() || folder.isEmpty()) return chosen;
    const QFileInfo file(chosen);
    if (QFileInfo(file.absolutePath()) == QFileInfo(folder)) return chosen;
    // A file from elsewhere: the book names files of its resources folder only.
    if (!CopyIntoFolder(chosen.toStdString(), folder.toStdString())) {
        dialogs().message(parent, QMessageBox::Warning, programTitle(), programText("copy_failed"),
                          QMessageBox::Ok);
        return {};
    }
    resources->refresca();
    return folder + file.fileName();
}

bool PageEditor::pageShowing() const {
    return window_.currentSheet() >= sheet::FirstPageType && window_.book().CurrentPage > 0;
}

void PageEditor::buildSharedControls() {
    using K = BindingKind;
    QWidget* pcab = child<QWidget>(&window_, "pcab");
    auto* head = static_cast<QHBoxLayout*>(pcab->layout());
    head->setContentsMargins(6, 3, 6, 3);
    auto* btproppax = new QToolButton(pcab);
    btproppax->setObjectName(QStringLiteral("btproppax"));
    btproppax->setIcon(programIcon(ProgramIcon::PageProperties));
    setCaption(btproppax, QStringLiteral("{31}"), CaptionPart::Hint);
    btproppax->setCheckable(true);
    head->addWidget(btproppax);
    head->addWidget(pageOption(pcab, "chpasa", ProgramIcon::PassOn));
    head->addWidget(pageOption(pcab, "chpasam", ProgramIcon::Warning));
    head->addWidget(edit(pcab, "txtcabe", 77), 1);

    QWidget* ptxtpe = child<QWidget>(&window_, "ptxtpe");
    ptxtpe->layout()->setContentsMargins(6, 3, 6, 3);
    ptxtpe->layout()->addWidget(edit(ptxtpe, "txtpe", 78));

    // The page properties float over the sheet, opened and closed by btproppax.
    auto* proppax = child<QFrame>(&window_, "proppax");
    proppax->setFrameShape(QFrame::StyledPanel);
    proppax->setAutoFillBackground(true);
    auto* form = new QFormLayout(proppax);
    form->addRow(captionLabel(QStringLiteral("{47}")), edit(proppax, "proppaxltxt", -1));
    form->addRow(captionLabel(QStringLiteral("{87}")), edit(proppax, "proppaxld", -1));
    form->addRow(captionLabel(QStringLiteral("{53}")), edit(proppax, "benpax", -1));
    form->addRow(captionLabel(QStringLiteral("{54}")), edit(proppax, "malpax", -1));
    proppax->setMinimumWidth(320);
    proppax->adjustSize();
    connect(btproppax, &QToolButton::toggled, proppax, [proppax](bool on) {
        proppax->setVisible(on);
        if (on) proppax->raise();
    });

    auto* grson = child<QGroupBox>(&window_, "grson");
    grson->setTitle(interfaceText(30));
    auto* row = static_cast<QHBoxLayout*>(grson->layout());
    row->setContentsMargins(4, 0, 4, 0);
    auto* plson = new QToolButton(grson);
    plson->setObjectName(QStringLiteral("plson"));
    plson->setIcon(programIcon(ProgramIcon::Play));
    plson->setEnabled(false);
    auto* txtson = new DropNameEdit(QStringLiteral("txtson"), grson);
    txtson->setMinimumWidth(120);
    auto* quita = new QToolButton(grson);
    quita->setObjectName(QStringLiteral("quitason"));
    quita->setText(QStringLiteral("\u2715"));
    quita->setToolTip(interfaceText(132));
    auto* autoson = captioned(new QCheckBox(grson), QStringLiteral("{auto_play}"));
    autoson->setObjectName(QStringLiteral("autoson"));
    row->addWidget(plson);
    row->addWidget(txtson);
    row->addWidget(quita);
    row->addWidget(autoson);

    txtson->canDrop = [this] { return pageShowing() && acceptsSound(selection()); };
    txtson->dropped = [this, plson, txtson, autoson] {
        history_->record("undo", [&] {
            Book& b = book();
            if (ponerson(plson, txtson, selection(), b, b.CurrentPage, slot::Sound))
                b.at(b.CurrentPage, slot::SoundAuto) = autoson->isChecked() ? "1" : "0";
        });
    };
    connect(quita, &QToolButton::clicked, this, [this, plson, txtson] {
        if (!pageShowing()) return;
        history_->record("undo",
                         [&] { quitarson(plson, txtson, book(), book().CurrentPage, slot::Sound, 0); });
    });
    connect(autoson, &QCheckBox::clicked, this, [this](bool on) {
        if (pageShowing()) book().at(book().CurrentPage, slot::SoundAuto) = on ? "1" : "0";
    });
    connect(plson, &QToolButton::clicked, this, [this] {
        if (pageShowing()) playSound(QString::fromStdString(book().at(book().CurrentPage, slot::Sound)));
    });

    shared_ = {
        {slot::Header, "txtcabe", K::Text},        {slot::Footer, "txtpe", K::Text},
        {slot::MoreText, "proppaxltxt", K::Text},  {slot::MoreLink, "proppaxld", K::Text},
        {slot::EvalCorrect, "benpax", K::Text},    {slot::EvalWrong, "malpax", K::Text},
        {slot::NoPass, "chpasa", K::InvertedFlag}, {slot::NoBack, "chpasam", K::InvertedFlag},
    };
    sharedBound_ = resolvePageRows(&window_, shared_);
    plson_ = plson;
    txtson_ = child<QLineEdit>(&window_, "txtson");
    autoson_ = autoson;
    grson_ = child<QWidget>(&window_, "grson");
}

void PageEditor::vercomunes(bool show) {
    QWidget* pcab = child<QWidget>(&window_, "pcab");
    QWidget* ptxtpe = child<QWidget>(&window_, "ptxtpe");
    QWidget* nav = child<QWidget>(&window_, "panelsonavega");
    if (!show) {
        pcab->hide();
        ptxtpe->hide();
        child<QWidget>(&window_, "proppax")->hide();
        child<QToolButton>(&window_, "btproppax")->setChecked(false);
        nav->hide();
    } else {
        pcab->show();
        ptxtpe->show();
        nav->show();
    }
}

void PageEditor::setTitle(const QString& pattern) {
    setCaption(titular_, pattern);
}

void PageEditor::loadShared(int type) {
    Book& b = book();
    const int page = b.CurrentPage;
    vercomunes(true);
    grson_->show();
    loadPageRows(sharedBound_, b, page, {});
    quitarson(plson_, txtson_, b, page, slot::Sound, 1);
    autoson_->setChecked(b.at(page, slot::SoundAuto) == "1");
    b.at(page, slot::Type) = std::to_string(type);
    refreshJumpList();
}

void PageEditor::storeShared(int type) {
    if (type == 0) return;
    Book& b = book();
    const int page = b.CurrentPage;
    b.at(page, slot::Type) = std::to_string(type);
    storePageRows(sharedBound_, b, page);
    // A word search keeps the sound flag it has; an empty flag stays empty while the box is unticked.
    std::string& soundAuto = b.at(page, slot::SoundAuto);
    if (type != 4 && (autoson_->isChecked() || !soundAuto.empty()))
        soundAuto = autoson_->isChecked() ? "1" : "0";
}

void PageEditor::onSheetChanged(int from, int to) {
    if (to == sheet::Chooser) {
        chooser_->ensureBuilt();
        vercomunes(false);
        setTitle(QString());
    } else if (to == sheet::Properties) {
        // The book-properties sheet edits no page: no page controls, no page sound.
        vercomunes(false);
        child<QWidget>(&window_, "grson")->hide();
        child<QLineEdit>(&window_, "txtson")->clear();
        setTitle(QStringLiteral("{4}"));
    } else if (to == sheet::Start) {
        vercomunes(false);
        setTitle(QString());
    } else if (to == sheet::Export || to == sheet::Import) {
        // Those sheets set their own title; no page controls beside them.
        vercomunes(false);
    }
    if (from == sheet::Chooser) child<QWidget>(&window_, "navega")->setEnabled(true);
}

void PageEditor::registerPanels() {
    for (int type = 1; type <= kPageTypeCount; ++type) {
        const PanelTable* table = typePanel(type);
        if (!table) continue;
        window_.sheetRegistry().add(
            type + sheet::FirstPageType - 1,
            [this, table](QWidget* parent) -> QWidget* { return new TypePanel(*this, *table, parent); });
    }
}

void PageEditor::playSound(const QString& path) {
    if (!path.isEmpty()) window_.sound().sonar(path);
}

} // namespace tabrix
