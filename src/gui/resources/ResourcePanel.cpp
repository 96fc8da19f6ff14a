/*
 * Builds the resources side panel and keeps it in step with the main window. The constructor lays
 * out a coloured caption and a scroll area holding a tool row, four header-plus-list frames
 * indexed by kind, and a preview area, then connects the window's signals. Header clicks and
 * window resizes drive the accordion through setPanelHeight, with expandedHeight_ derived from the
 * window height. List selections are written into the window's ResourceSelection, which
 * deleteSelected, editSelectedPicture and the sound buttons read back.
 */
#include "resources/ResourcePanel.h"

#include "book/Book.h"
#include "resources/FileKind.h"
#include "resources/ListHeader.h"
#include "resources/ResourceFolder.h"
#include "resources/ResourceList.h"
#include "resources/SoundPlayer.h"
#include "shared/BookWindow.h"
#include "shared/DialogProvider.h"
#include "shared/InterfaceTexts.h"
#include "shared/ProgramFolders.h"
#include "shared/ProgramIcons.h"
#include "shared/ResourceSelection.h"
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

// Height of the caption and of each list header. collapsedHeight adds the 1-pixel bottom margin of
// a list frame, giving 23.
constexpr int kHeaderHeight = 22;

// Fixed height of the picture preview frame, with its label and size line inside it.
constexpr int kPreviewHeight = 130;
// The window height the expanded list leaves to the rest of the panel.
constexpr int kWindowMargin = 300;

// Converts with an explicit length, so the view needs no terminating null.
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

ResourcePanel::ResourcePanel(BookWindow& window, QWidget* resourcesArea, SoundPlayer& sound,
                             QLineEdit* folderEdit)
    : QWidget(resourcesArea), window_(window), selection_(window.resourceSelection()), sound_(sound),
      folderEdit_(folderEdit), resourcesArea_(resourcesArea) {
    setObjectName(QStringLiteral("resourcePanel"));
    // The panel fills the resources area edge to edge; the area must already have a layout.
    resourcesArea_->layout()->setContentsMargins(0, 0, 0, 0);
    resourcesArea_->layout()->addWidget(this);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    resourcesCaption_ = new QWidget(this);
    resourcesCaption_->setObjectName(QStringLiteral("resourcesCaption"));
    resourcesCaption_->setFixedHeight(kHeaderHeight);
    QPalette barPalette = resourcesCaption_->palette();
    barPalette.setColor(QPalette::Window, QColor(0x00, 0x7f, 0x8c));
    barPalette.setColor(QPalette::WindowText, Qt::white);
    resourcesCaption_->setPalette(barPalette);
    resourcesCaption_->setAutoFillBackground(true);
    auto* caption = new QHBoxLayout(resourcesCaption_);
    caption->setContentsMargins(0, 0, 2, 0);
    auto* title = new QLabel(QStringLiteral("   ") + interfaceText(entries::Resources), resourcesCaption_);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    caption->addWidget(title, 1);
    auto* fold = new QToolButton(resourcesCaption_);
    fold->setObjectName(QStringLiteral("foldButton"));
    fold->setAutoRaise(true);
    fold->setArrowType(Qt::UpArrow);
    fold->setFixedSize(18, 18);
    fold->hide(); // hidden in the designed window; folding stays available to code
    connect(fold, &QToolButton::clicked, this, &ResourcePanel::toggleFolded);
    caption->addWidget(fold);
    v->addWidget(resourcesCaption_);

    // Past the window's smallest height the lists scroll rather than push the window taller.
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The body has no parent here; setWidget at the end hands it to the scroll area.
    body_ = new QWidget;
    auto* b = new QVBoxLayout(body_);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(0);
    // Top to bottom: tools, the four list frames, a stretch that pushes the preview to the bottom,
    // then the preview.
    b->addWidget(buildToolRow());
    b->addWidget(buildListPanel(ResourceSelection::Images, "imagePanel", "imagesHeader", "imageList", 33,
                                q(kImageMask)));
    b->addWidget(buildListPanel(ResourceSelection::Sounds, "soundPanel", "soundsHeader", "soundList", 34,
                                q(kSoundMask)));
    b->addWidget(buildListPanel(ResourceSelection::Animations, "animationPanel", "animationsHeader",
                                "animationList", 35, q(kAnimationMask)));
    b->addWidget(
        buildListPanel(ResourceSelection::Texts, "textPanel", "textsHeader", "textList", 36, q(kTextMask)));
    b->addStretch(1);
    b->addWidget(buildPreview());
    scroll->setWidget(body_);
    v->addWidget(scroll, 1);

    // At start-up every list is collapsed and points at the working folder, errors ignored.
    for (int kind = 1; kind <= 4; ++kind) {
        // collapsedHeight reads the images header's height, so every header must exist before this
        // loop runs.
        setPanelHeight(kind, collapsedHeight());
        lists_[kind]->setFolder(window_.folders().WorkingFolder);
    }
    // Preview and sound buttons start hidden; headerClick shows the ones that belong to the opened
    // list.
    previewFrame_->hide();
    playSoundButton_->hide();
    stopSoundButton_->hide();

    // The window's size decides how tall the open list is.
    window_.installEventFilter(this);

    // Coming back to the program re-reads every list, so files changed outside it appear.
    connect(&window_, &BookWindow::applicationActivated, this, &ResourcePanel::refresh);
    // New and Open: the folder of the book just made or read, resolved against its book folder.
    connect(&window_, &BookWindow::bookReset, this,
            [this] { applyResourceFolder(QString::fromStdString(window_.book().settings.recursos)); });
    connect(&window_, &BookWindow::sheetChanged, this, [this](int from, int) {
        // Leaving the properties sheet applies the folder typed there.
        if (from == sheet::Properties)
            if (folderEdit_) applyResourceFolder(folderEdit_->text());
    });
    // Enter (which the edit keeps to itself) and leaving the edit apply what was typed.
    if (folderEdit_)
        connect(folderEdit_, &QLineEdit::editingFinished, this,
                [this] { applyResourceFolder(folderEdit_->text()); });
}

// Buttons are made without a parent; the layout they are added to takes them.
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
    row->setObjectName(QStringLiteral("resourceBody"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(2, 2, 2, 2);
    h->setSpacing(2);
    auto* edit = toolButton("editPicture", ProgramIcon::ResizePicture, interfaceText(entries::Image));
    auto* importButton = toolButton("importResource", ProgramIcon::Open, interfaceText(entries::Import));
    auto* refreshButton = toolButton("refreshResources", ProgramIcon::Refresh, QString());
    auto* remove = toolButton("deleteResource", ProgramIcon::Delete, interfaceText(entries::Delete));
    connect(edit, &QAbstractButton::clicked, this, &ResourcePanel::editSelectedPicture);
    connect(importButton, &QAbstractButton::clicked, this, &ResourcePanel::importFile);
    connect(refreshButton, &QAbstractButton::clicked, this, &ResourcePanel::refresh);
    connect(remove, &QAbstractButton::clicked, this, &ResourcePanel::deleteSelected);
    for (QAbstractButton* button : {edit, importButton, refreshButton, remove})
        h->addWidget(button);
    h->addStretch(1);
    return row;
}

// `text` is an interface-text entry number for the header caption. `kind` both indexes the three
// arrays and is captured by the header and list connections.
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
    // Every selection change goes to selectionChanged, including the empty one that clearSelection
    // causes.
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

    previewFrame_ = new QFrame;
    previewFrame_->setObjectName(QStringLiteral("picturePreview"));
    previewFrame_->setFixedHeight(kPreviewHeight);
    previewFrame_->setFrameShape(QFrame::StyledPanel);
    auto* p = new QVBoxLayout(previewFrame_);
    p->setContentsMargins(2, 2, 2, 2);
    p->setSpacing(1);
    previewImage_ = new QLabel(previewFrame_);
    previewImage_->setObjectName(QStringLiteral("previewPicture"));
    previewImage_->setAlignment(Qt::AlignCenter);
    previewImage_->setMinimumSize(1, 1);
    // The Ignored policy lets the label shrink below its pixmap, so a large picture cannot grow
    // the preview. showPreviewPicture scales to whatever size the label gets.
    previewImage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pictureInfo_ = new QLabel(previewFrame_);
    pictureInfo_->setObjectName(QStringLiteral("pictureInfo"));
    pictureInfo_->setAlignment(Qt::AlignCenter);
    p->addWidget(previewImage_, 1);
    p->addWidget(pictureInfo_);
    v->addWidget(previewFrame_);

    auto* sounds = new QHBoxLayout;
    sounds->setSpacing(2);
    playSoundButton_ = toolButton("playSoundPreview", ProgramIcon::Play, interfaceText(entries::PlaySound));
    stopSoundButton_ = toolButton("stopSoundPreview", ProgramIcon::Stop, QString());
    connect(playSoundButton_, &QAbstractButton::clicked, this, &ResourcePanel::playSoundPreview);
    connect(stopSoundButton_, &QAbstractButton::clicked, this, &ResourcePanel::stopSoundPreview);
    sounds->addStretch(1);
    sounds->addWidget(playSoundButton_);
    sounds->addWidget(stopSoundButton_);
    sounds->addStretch(1);
    v->addLayout(sounds);
    return area;
}

// Kinds out of range, 0 included, give null rather than indexing the arrays.
ResourceList* ResourcePanel::list(int kind) const {
    return kind >= 1 && kind <= 4 ? lists_[kind] : nullptr;
}

int ResourcePanel::collapsedHeight() const {
    // Every header has the same fixed height, so the images header stands for all of them.
    return headers_[ResourceSelection::Images]->height() + 1;
}

void ResourcePanel::setPanelHeight(int kind, int height) {
    panels_[kind]->setFixedHeight(height);
    // A collapsed panel shows its header alone, never a sliver of its list.
    lists_[kind]->setVisible(height > collapsedHeight());
}

void ResourcePanel::applyResourceFolder(const QString& text) {
    // An empty result leaves the folder, the lists and the selection untouched.
    const auto folder = ResolveResourceFolder(text.toStdString(), window_.book().BookFolder);
    if (!folder) return;
    resourceFolder_ = QString::fromStdString(*folder);
    window_.book().settings.recursos = *folder;
    if (folderEdit_) folderEdit_->setText(resourceFolder_);

    // The area is shown first, so a readable folder undoes an earlier hide.
    previewFrame_->show();
    resourcesArea_->show();
    clearPreview();
    // A new folder invalidates the published choice, so drops and the tool buttons see no file
    // until the author picks again.
    selection_.SelectedResource.clear();
    selection_.ResourceListState = ResourceSelection::None;

    bool ok = true;
    // setFolder comes before &&, so every list reads the folder even after one has failed.
    for (int kind : {ResourceSelection::Images, ResourceSelection::Sounds, ResourceSelection::Animations,
                     ResourceSelection::Texts})
        ok = lists_[kind]->setFolder(resourceFolder_) && ok;
    // A folder that exists but cannot be read: no message, the lists go out of sight.
    if (!ok) resourcesArea_->hide();
}

void ResourcePanel::refresh() {
    for (int kind : {ResourceSelection::Sounds, ResourceSelection::Animations, ResourceSelection::Texts,
                     ResourceSelection::Images})
        lists_[kind]->reread();
}

void ResourcePanel::headerClick(int kind) {
    QFrame* panel = panels_[kind];
    const bool soundButtons = kind == ResourceSelection::Sounds;
    // An open panel is recognised by its maximum height equalling expandedHeight_; setFixedHeight
    // sets both the minimum and the maximum.
    if (panel->maximumHeight() == expandedHeight_) {
        setPanelHeight(kind, collapsedHeight());
        // Closing leaves no list open, so the next window resize opens the images list again
        // through eventFilter.
        selection_.ResourceListState = ResourceSelection::None;
        if (kind == ResourceSelection::Images) {
            previewFrame_->hide();
            clearPreview();
        } else if (soundButtons) {
            playSoundButton_->hide();
            stopSoundButton_->hide();
        }
    } else {
        // Opening one list collapses the other three, so at most one is open at a time.
        for (int other = 1; other <= 4; ++other)
            setPanelHeight(other, other == kind ? expandedHeight_ : collapsedHeight());
        selection_.ResourceListState = kind;
        previewFrame_->setVisible(kind == ResourceSelection::Images);
        // Only the images list keeps its preview; opening any other list drops it.
        if (kind != ResourceSelection::Images) clearPreview();
        playSoundButton_->setVisible(soundButtons);
        stopSoundButton_->setVisible(soundButtons);
    }
    // The published choice is cleared before clearSelection. selectionChanged ignores the empty
    // selection change that follows, so nothing stays selected after a header click.
    selection_.SelectedResource.clear();
    lists_[kind]->clearSelection();
}

void ResourcePanel::selectionChanged(ResourceList* list) {
    const auto items = list->selectedItems();
    // A change that leaves nothing selected keeps what was published.
    if (items.isEmpty()) return;
    // The first selected item wins; SingleSelection makes it the only one.
    selection_.ResourceListState = list->kind();
    selection_.SelectedResource = list->pathOf(items.first());
    if (list->kind() == ResourceSelection::Images) previewPicture(selection_.SelectedResource);
}

void ResourcePanel::previewPicture(const QString& path) {
    QImageReader reader(path);
    // setAutoTransform applies the orientation stored in the file, so the preview and its size
    // line show the picture upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        // No message; and no picture either, so the preview never shows another file's picture.
        clearPreview();
        return;
    }
    preview_ = QPixmap::fromImage(image);
    // For example, a 640 by 480 picture shows the line "640 x 480".
    pictureInfo_->setText(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height()));
    showPreviewPicture();
}

void ResourcePanel::showPreviewPicture() {
    if (preview_.isNull()) {
        previewImage_->clear();
        return;
    }
    // The box is kept at least 1 x 1, so scaling never targets an empty size.
    const QSize box = previewImage_->contentsRect().size().expandedTo(QSize(1, 1));
    // Scaled down to fit, never up: a small picture is shown as it is.
    const bool fits = preview_.width() <= box.width() && preview_.height() <= box.height();
    // Example: an 800 x 600 picture in a 200 x 120 box is scaled to 160 x 120, while a 100 x 80
    // one is shown unscaled.
    previewImage_->setPixmap(fits ? preview_
                                  : preview_.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ResourcePanel::clearPreview() {
    preview_ = QPixmap();
    previewImage_->clear();
    pictureInfo_->clear();
}

void ResourcePanel::importFile() {
    const QString chosen =
        window_.dialogs().openFile(this, interfaceText(entries::Import), q(ImportFilter()));
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) return;
    QLineEdit* edit = folderEdit_;
    // The copy runs only while the folder edit holds text, and a false result from CopyIntoFolder
    // brings up one fixed message. The lists are re-read in every case once a file was chosen.
    if (edit && !edit->text().isEmpty() &&
        !CopyIntoFolder(chosen.toStdString(), resourceFolder_.toStdString()))
        window_.dialogs().message(this, QMessageBox::NoIcon, programTitle(),
                                  QStringLiteral("O arquivo xa existe no almac\u00e9n"), QMessageBox::Ok);
    refresh();
}

void ResourcePanel::deleteSelected() {
    // The path comes from the shared selection, not from any list's current item; with nothing
    // published there is nothing to delete.
    if (selection_.SelectedResource.isEmpty()) return;
    const QString path = selection_.SelectedResource;
    const QString question =
        interfaceText(entries::DeleteSelectedQuestion) + QStringLiteral(" :  ") + QFileInfo(path).fileName();
    // Any answer but Yes, including closing the dialog, cancels.
    if (window_.dialogs().message(this, QMessageBox::Question, programTitle(), question,
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A file already gone is not an error: the lists simply show the folder as it is.
    if (QFileInfo::exists(path)) QFile::remove(path);
    clearPreview();
    refresh();
}

void ResourcePanel::editSelectedPicture() {
    const QString path = selection_.SelectedResource;
    // Only a file picked in the images list is edited, and the editor runs only if it opened the
    // file. The preview is read again whether or not the file changed.
    if (selection_.ResourceListState == ResourceSelection::Images && !path.isEmpty()) {
        ImageEditor editor(window_.dialogs(), &window_);
        if (editor.open(path)) editor.exec();
        previewPicture(path);
    }
    refresh();
}

void ResourcePanel::toggleFolded() {
    // isHidden reflects the explicit hide, so each call flips the lists between shown and hidden.
    scroll_->setVisible(scroll_->isHidden());
}

void ResourcePanel::playSoundPreview() {
    // An empty selection still reaches the player, which then at most frees the sound playing.
    sound_.play(selection_.SelectedResource);
}

void ResourcePanel::stopSoundPreview() {
    sound_.stop();
}

bool ResourcePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) {
        // Example: a window 800 high gives an open list 500. An open list takes the new height;
        // with none open, the images list is opened.
        expandedHeight_ = static_cast<QResizeEvent*>(event)->size().height() - kWindowMargin;
        const int open = selection_.ResourceListState;
        if (open >= 1 && open <= 4)
            setPanelHeight(open, expandedHeight_);
        else
            headerClick(ResourceSelection::Images);
    }
    // The event is passed on, so the window still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void ResourcePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The preview is rescaled from the full-size pixmap on every resize, so shrinking and then
    // growing loses no detail.
    showPreviewPicture();
}

} // namespace tabrix
