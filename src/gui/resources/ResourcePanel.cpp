#include "resources/ResourcePanel.h"

#include "app/BookPropertiesSheet.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/ProgramIcons.h"
#include "resources/FileKind.h"
#include "resources/ResourceFolder.h"
#include "resources/ResourceList.h"
#include "resources/SoundPlayer.h"
#include "tools/ImageEditor.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tabrix {

namespace {

constexpr int kHeaderHeight = 22;

// The header of a resource list: a flat bar with its name in bold, lighter under the mouse. Drawn by
// hand like the other coloured bars of the window (no style sheets on the start-up path).
class ListHeader : public QPushButton {
  public:
    ListHeader(const QString& text, QWidget* parent) : QPushButton(text, parent) {
        setAttribute(Qt::WA_Hover);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), underMouse() ? QColor(0xc4, 0xe4, 0xe9) : QColor(0xd9, 0xee, 0xf1));
        p.setPen(QColor(0xb4, 0xd7, 0xdc));
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(QColor(0x00, 0x4e, 0x57));
        p.drawText(rect().adjusted(2, 1, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
        if (hasFocus()) {
            p.setPen(QPen(QColor(0x00, 0x4e, 0x57), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(1, 2, -2, -2));
        }
    }
};
constexpr int kPreviewHeight = 130;
// The window height the expanded list leaves to the rest of the panel.
constexpr int kWindowMargin = 300;

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

ResourcePanel::ResourcePanel(MainWindow& window, QWidget* panel1)
    : QWidget(panel1), window_(window), selection_(window.resourceSelection()), panel1_(panel1) {
    setObjectName(QStringLiteral("ResourceStore"));
    panel1_->layout()->setContentsMargins(0, 0, 0, 0);
    panel1_->layout()->addWidget(this);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    precur_ = new QWidget(this);
    precur_->setObjectName(QStringLiteral("precur"));
    precur_->setFixedHeight(kHeaderHeight);
    QPalette barPalette = precur_->palette();
    barPalette.setColor(QPalette::Window, QColor(0x00, 0x7f, 0x8c));
    barPalette.setColor(QPalette::WindowText, Qt::white);
    precur_->setPalette(barPalette);
    precur_->setAutoFillBackground(true);
    auto* caption = new QHBoxLayout(precur_);
    caption->setContentsMargins(0, 0, 2, 0);
    auto* title = new QLabel(QStringLiteral("   ") + interfaceText(32), precur_);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    caption->addWidget(title, 1);
    auto* fold = new QToolButton(precur_);
    fold->setObjectName(QStringLiteral("SpeedButton162"));
    fold->setAutoRaise(true);
    fold->setArrowType(Qt::UpArrow);
    fold->setFixedSize(18, 18);
    fold->hide(); // hidden in the designed window; folding stays available to code
    connect(fold, &QToolButton::clicked, this, &ResourcePanel::SpeedButton162Click);
    caption->addWidget(fold);
    v->addWidget(precur_);

    // Past the window's smallest height the lists scroll rather than push the window taller.
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_ = new QWidget;
    auto* b = new QVBoxLayout(body_);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(0);
    b->addWidget(buildToolRow());
    b->addWidget(
        buildListPanel(ResourceSelection::Images, "pflimaxe", "ALIMAXES", "flimaxe", 33, q(kImageMask)));
    b->addWidget(buildListPanel(ResourceSelection::Sounds, "pflsons", "ALSONS", "flsons", 34, q(kSoundMask)));
    b->addWidget(buildListPanel(ResourceSelection::Animations, "pflanima", "ALANIMA", "flanima", 35,
                                q(kAnimationMask)));
    b->addWidget(
        buildListPanel(ResourceSelection::Texts, "pfltextos", "ALTEXTOS", "fltextos", 36, q(kTextMask)));
    b->addStretch(1);
    b->addWidget(buildPreview());
    scroll->setWidget(body_);
    v->addWidget(scroll, 1);

    // At start-up every list is collapsed and points at the working folder, errors ignored.
    for (int kind = 1; kind <= 4; ++kind) {
        setPanelHeight(kind, collapsedHeight());
        lists_[kind]->setFolder(window_.folders().WorkingFolder);
    }
    previaimx_->hide();
    previosonido_->hide();
    pararpreviosonido_->hide();

    // The window's size decides how tall the open list is.
    window_.installEventFilter(this);

    connect(&window_, &MainWindow::applicationActivated, this, &ResourcePanel::refresca);
    // New and Open: the folder of the book just made or read, resolved against its book folder.
    connect(&window_, &MainWindow::bookReset, this,
            [this] { ponrecursos(QString::fromStdString(window_.book().settings.recursos)); });
    connect(&window_, &MainWindow::sheetChanged, this, [this](int from, int) {
        if (from == sheet::Properties)
            if (QLineEdit* edit = folderEdit()) ponrecursos(edit->text());
    });
    if (BookPropertiesSheet* sheet = window_.propertiesSheet()) {
        connect(sheet, &BookPropertiesSheet::resourceFolderChosen, this,
                [this](const QString& folder) { ponrecursos(folder); });
        // Enter (which the edit keeps to itself) and leaving the edit apply what was typed.
        if (QLineEdit* edit = folderEdit())
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ponrecursos(edit->text()); });
    }
}

QLineEdit* ResourcePanel::folderEdit() const {
    BookPropertiesSheet* sheet = window_.propertiesSheet();
    return sheet ? sheet->findChild<QLineEdit*>(QStringLiteral("txtdirrec")) : nullptr;
}

QAbstractButton* ResourcePanel::toolButton(const char* name, ProgramIcon icon, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(programIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(30, 30);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    return button;
}

QWidget* ResourcePanel::buildToolRow() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("Panel4"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(2);
    auto* edit = toolButton("SpeedButton2", ProgramIcon::ResizePicture, interfaceText(126));
    auto* importButton = toolButton("btraer", ProgramIcon::Open, interfaceText(196));
    auto* refresh = toolButton("SpeedButton3", ProgramIcon::Refresh, QString());
    auto* remove = toolButton("SpeedButton4", ProgramIcon::Delete, interfaceText(132));
    connect(edit, &QAbstractButton::clicked, this, &ResourcePanel::SpeedButton2Click);
    connect(importButton, &QAbstractButton::clicked, this, &ResourcePanel::btraerClick);
    connect(refresh, &QAbstractButton::clicked, this, &ResourcePanel::refresca);
    connect(remove, &QAbstractButton::clicked, this, &ResourcePanel::SpeedButton4Click);
    for (QAbstractButton* button : {edit, importButton, refresh, remove})
        h->addWidget(button);
    h->addStretch(1);
    return row;
}

QWidget* ResourcePanel::buildListPanel(int kind, const char* panel, const char* header, const char* list,
                                       int text, const QString& mask) {
    auto* frame = new QFrame;
    frame->setObjectName(QString::fromLatin1(panel));
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(0, 0, 0, 1);
    v->setSpacing(0);
    auto* head = new ListHeader(QStringLiteral("  ") + interfaceText(text), frame);
    head->setObjectName(QString::fromLatin1(header));
    head->setFixedHeight(kHeaderHeight);
    head->setCursor(Qt::PointingHandCursor);
    connect(head, &QPushButton::clicked, this, [this, kind] { headerClick(kind); });
    auto* files = new ResourceList(QString::fromLatin1(list), kind, mask, frame);
    files->setFrameShape(QFrame::NoFrame);
    connect(files, &QListWidget::itemSelectionChanged, this, [this, files] { selectionChanged(files); });
    v->addWidget(head);
    v->addWidget(files, 1);
    panels_[kind] = frame;
    headers_[kind] = head;
    lists_[kind] = files;
    return frame;
}

QWidget* ResourcePanel::buildPreview() {
    auto* area = new QWidget;
    auto* v = new QVBoxLayout(area);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);

    previaimx_ = new QFrame;
    previaimx_->setObjectName(QStringLiteral("previaimx"));
    previaimx_->setFixedHeight(kPreviewHeight);
    previaimx_->setFrameShape(QFrame::StyledPanel);
    auto* p = new QVBoxLayout(previaimx_);
    p->setContentsMargins(2, 2, 2, 2);
    p->setSpacing(1);
    image7_ = new QLabel(previaimx_);
    image7_->setObjectName(QStringLiteral("Image7"));
    image7_->setAlignment(Qt::AlignCenter);
    image7_->setMinimumSize(1, 1);
    image7_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    infoimaxe_ = new QLabel(previaimx_);
    infoimaxe_->setObjectName(QStringLiteral("infoimaxe"));
    infoimaxe_->setAlignment(Qt::AlignCenter);
    p->addWidget(image7_, 1);
    p->addWidget(infoimaxe_);
    v->addWidget(previaimx_);

    auto* sounds = new QHBoxLayout;
    sounds->setSpacing(2);
    previosonido_ = toolButton("previosonido", ProgramIcon::Play, interfaceText(110));
    pararpreviosonido_ = toolButton("pararpreviosonido", ProgramIcon::Stop, QString());
    connect(previosonido_, &QAbstractButton::clicked, this, &ResourcePanel::previosonidoClick);
    connect(pararpreviosonido_, &QAbstractButton::clicked, this, &ResourcePanel::pararpreviosonidoClick);
    sounds->addStretch(1);
    sounds->addWidget(previosonido_);
    sounds->addWidget(pararpreviosonido_);
    sounds->addStretch(1);
    v->addLayout(sounds);
    return area;
}

ResourceList* ResourcePanel::list(int kind) const {
    return kind >= 1 && kind <= 4 ? lists_[kind] : nullptr;
}

int ResourcePanel::collapsedHeight() const {
    return headers_[ResourceSelection::Images]->height() + 1;
}

void ResourcePanel::setPanelHeight(int kind, int height) {
    panels_[kind]->setFixedHeight(height);
    // A collapsed panel shows its header alone, never a sliver of its list.
    lists_[kind]->setVisible(height > collapsedHeight());
}

void ResourcePanel::ponrecursos(const QString& text) {
    const auto folder = ResolveResourceFolder(text.toStdString(), window_.book().BookFolder);
    if (!folder) return;
    resourceFolder_ = QString::fromStdString(*folder);
    window_.book().settings.recursos = *folder;
    if (QLineEdit* edit = folderEdit()) edit->setText(resourceFolder_);

    previaimx_->show();
    panel1_->show();
    clearPreview();
    selection_.SelectedResource.clear();
    selection_.ResourceListState = ResourceSelection::None;

    bool ok = true;
    for (int kind : {ResourceSelection::Images, ResourceSelection::Sounds, ResourceSelection::Animations,
                     ResourceSelection::Texts})
        ok = lists_[kind]->setFolder(resourceFolder_) && ok;
    // A folder that exists but cannot be read: no message, the lists go out of sight.
    if (!ok) panel1_->hide();
}

void ResourcePanel::refresca() {
    for (int kind : {ResourceSelection::Sounds, ResourceSelection::Animations, ResourceSelection::Texts,
                     ResourceSelection::Images})
        lists_[kind]->reread();
}

void ResourcePanel::headerClick(int kind) {
    QFrame* panel = panels_[kind];
    const bool soundButtons = kind == ResourceSelection::Sounds;
    if (panel->maximumHeight() == expandedHeight_) {
        setPanelHeight(kind, collapsedHeight());
        selection_.ResourceListState = ResourceSelection::None;
        if (kind == ResourceSelection::Images) {
            previaimx_->hide();
            clearPreview();
        } else if (soundButtons) {
            previosonido_->hide();
            pararpreviosonido_->hide();
        }
    } else {
        for (int other = 1; other <= 4; ++other)
            setPanelHeight(other, other == kind ? expandedHeight_ : collapsedHeight());
        selection_.ResourceListState = kind;
        previaimx_->setVisible(kind == ResourceSelection::Images);
        if (kind != ResourceSelection::Images) clearPreview();
        previosonido_->setVisible(soundButtons);
        pararpreviosonido_->setVisible(soundButtons);
    }
    selection_.SelectedResource.clear();
    lists_[kind]->clearSelection();
}

void ResourcePanel::selectionChanged(ResourceList* list) {
    const auto items = list->selectedItems();
    // A change that leaves nothing selected keeps what was published.
    if (items.isEmpty()) return;
    selection_.ResourceListState = list->kind();
    selection_.SelectedResource = list->pathOf(items.first());
    if (list->kind() == ResourceSelection::Images) selecionaimaxe(selection_.SelectedResource);
}

void ResourcePanel::selecionaimaxe(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        // No message; and no picture either, so the preview never shows another file's picture.
        clearPreview();
        return;
    }
    preview_ = QPixmap::fromImage(image);
    infoimaxe_->setText(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()));
    showPreviewPicture();
}

void ResourcePanel::showPreviewPicture() {
    if (preview_.isNull()) {
        image7_->clear();
        return;
    }
    const QSize box = image7_->contentsRect().size().expandedTo(QSize(1, 1));
    // Scaled down to fit, never up: a small picture is shown as it is.
    const bool fits = preview_.width() <= box.width() && preview_.height() <= box.height();
    image7_->setPixmap(fits ? preview_ : preview_.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ResourcePanel::clearPreview() {
    preview_ = QPixmap();
    image7_->clear();
    infoimaxe_->clear();
}

void ResourcePanel::btraerClick() {
    const QString chosen = window_.dialogs().openFile(this, interfaceText(196), q(ImportFilter()));
    if (chosen.isEmpty()) return;
    QLineEdit* edit = folderEdit();
    if (edit && !edit->text().isEmpty() &&
        !CopyIntoFolder(chosen.toStdString(), resourceFolder_.toStdString()))
        window_.dialogs().message(this, QMessageBox::NoIcon, programTitle(),
                                  QStringLiteral("O arquivo xa existe no almac\u00e9n"), QMessageBox::Ok);
    refresca();
}

void ResourcePanel::SpeedButton4Click() {
    if (selection_.SelectedResource.isEmpty()) return;
    const QString path = selection_.SelectedResource;
    const QString question = interfaceText(143) + QStringLiteral(" :  ") + QFileInfo(path).fileName();
    if (window_.dialogs().message(this, QMessageBox::Question, programTitle(), question,
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A file already gone is not an error: the lists simply show the folder as it is.
    if (QFileInfo::exists(path)) QFile::remove(path);
    clearPreview();
    refresca();
}

void ResourcePanel::SpeedButton2Click() {
    const QString path = selection_.SelectedResource;
    if (selection_.ResourceListState == ResourceSelection::Images && !path.isEmpty()) {
        ImageEditor editor(window_.dialogs(), &window_);
        if (editor.open(path)) editor.exec();
        selecionaimaxe(path);
    }
    refresca();
}

void ResourcePanel::SpeedButton162Click() {
    scroll_->setVisible(scroll_->isHidden());
}

void ResourcePanel::previosonidoClick() {
    window_.sound().sonar(selection_.SelectedResource);
}

void ResourcePanel::pararpreviosonidoClick() {
    window_.sound().pararson();
}

bool ResourcePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) {
        expandedHeight_ = static_cast<QResizeEvent*>(event)->size().height() - kWindowMargin;
        const int open = selection_.ResourceListState;
        if (open >= 1 && open <= 4)
            setPanelHeight(open, expandedHeight_);
        else
            headerClick(ResourceSelection::Images);
    }
    return QWidget::eventFilter(watched, event);
}

void ResourcePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showPreviewPicture();
}

} // namespace tabrix
