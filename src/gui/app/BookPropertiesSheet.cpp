/*
 * Builds the widget for book-wide settings and moves values between its controls and a Book
 * through a static table of binding rows. Each row names a control by object name and gives a
 * getter and a setter for one field. The constructor builds every group first, then resolves the
 * table and the extra controls by object name, so each lookup finds a control that already exists;
 * load and store walk the resolved rows. The background position and opacity edits, the drag
 * canvas and the background image edit stay in step through placeBackground. The two columns
 * switch between side by side and stacked as the width changes.
 */
#include "app/BookPropertiesSheet.h"

#include "book/Book.h"
#include "shared/CaptionPatterns.h"
#include "shared/ColorSwatch.h"
#include "shared/DialogProvider.h"
#include "shared/InterfaceTexts.h"
#include "shared/MediaNameEdit.h"
#include "shared/MediaPicture.h"
#include "shared/MovableFrame.h"
#include "shared/ProgramIcons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tabrix {

namespace {

// Reaches a string member of BookSettings through a member pointer, so one helper serves text,
// media and colour rows alike; `kind` is passed to settingRow unchanged and defaults to plain
// text.
BindingRow text(const char* control, std::string BookSettings::*field, BindingKind kind = BindingKind::Text) {
    return settingRow(
        control, kind, [field](const Book& b) { return b.settings.*field; },
        [field](Book& b, const std::string& v) { b.settings.*field = v; });
}

// Flags travel as the strings "1" and "0": the getter writes "1" for true, and the setter stores
// true only for exactly "1", so any other text, the empty one included, stores false.
BindingRow flag(const char* control, bool BookSettings::*field) {
    return settingRow(
        control, BindingKind::Flag,
        [field](const Book& b) { return std::string(b.settings.*field ? "1" : "0"); },
        [field](Book& b, const std::string& v) { b.settings.*field = v == "1"; });
}

// Runs once, from bindings(): the fixed rows come first, then two rows for each menu link.
BindingRows makeBindings() {
    using K = BindingKind;
    // The book name is the only fixed row bound to a Book member outside `settings`; every other
    // fixed row goes through text or flag.
    BindingRows rows = {
        settingRow(
            "bookName", K::Text, [](const Book& b) { return b.bookName; },
            [](Book& b, const std::string& v) { b.bookName = v; }),
        text("resourceFolder", &BookSettings::recursos),
        text("bookTitle", &BookSettings::titulo),
        text("subtitle", &BookSettings::subtitulo),
        text("author", &BookSettings::autor),
        text("identifier", &BookSettings::iden),
        text("helpFile", &BookSettings::axuda, K::Media),
        text("tag", &BookSettings::tag),
        text("bookMode", &BookSettings::modo),
        text("specialCharacters", &BookSettings::caracteres),
        text("finalLink", &BookSettings::final_),
        text("logoFile", &BookSettings::logo, K::Media),
        text("logoLink", &BookSettings::saltologo),
        text("backgroundImage", &BookSettings::imaxefondo, K::Media),
        text("backgroundX", &BookSettings::fondox),
        text("backgroundY", &BookSettings::fondoy),
        text("backgroundOpacity", &BookSettings::trpf),
        text("barImage", &BookSettings::imbarra, K::Media),
        flag("topSkinShown", &BookSettings::chskin1),
        flag("bottomSkinShown", &BookSettings::chskin2),
        text("topSkin", &BookSettings::aspectosup, K::Media),
        text("bottomSkin", &BookSettings::aspectoinf, K::Media),
        text("backgroundSound", &BookSettings::sonido, K::Media),
        text("soundVolume", &BookSettings::sonvol),
        flag("repeatSound", &BookSettings::chkrepiteson),
        text("backgroundColour", &BookSettings::corfondo, K::Colour),
        text("stripColour", &BookSettings::corbanda, K::Colour),
        flag("stripShown", &BookSettings::chbanda),
        text("navigationColour", &BookSettings::cornavega, K::Colour),
        flag("barShown", &BookSettings::chbarra),
        text("messageColour", &BookSettings::cormensaxes, K::Colour),
        text("textColour", &BookSettings::cortexto, K::Colour),
        text("correctText", &BookSettings::correcto),
        text("correctSound", &BookSettings::benson, K::Media),
        flag("correctSoundOn", &BookSettings::chkben),
        text("wrongText", &BookSettings::incorrecto),
        text("wrongSound", &BookSettings::malson, K::Media),
        flag("wrongSoundOn", &BookSettings::chkmal),
        flag("mask", &BookSettings::pel),
        flag("reportButton", &BookSettings::informe),
        flag("soundButton", &BookSettings::botonson),
        flag("maximiseButton", &BookSettings::maximizar),
        flag("shufflePages", &BookSettings::desordenar),
        flag("horizontalMenu", &BookSettings::chhorizontal),
        flag("menuOnRight", &BookSettings::chdereita),
    };
    // The fourteen menu link names are made at run time, so their rows point at static name texts.
    static const auto names = [] {
        // Each pair holds the two control names for one index; index 3, for example, gives
        // "menuText3" and "menuLink3". The array must be static because the rows keep c_str
        // pointers into it, and a local array would leave them dangling once this returns.
        std::array<std::pair<std::string, std::string>, kMenuLinkCount> n;
        for (int i = 0; i < kMenuLinkCount; ++i)
            n[i] = {"menuText" + std::to_string(i), "menuLink" + std::to_string(i)};
        return n;
    }();
    // Text and link rows alternate. Each lambda captures `i` by value, so every row reads and
    // writes its own entry of `liga`.
    for (int i = 0; i < kMenuLinkCount; ++i) {
        rows.push_back(settingRow(
            names[i].first.c_str(), K::Text, [i](const Book& b) { return b.settings.liga[i].text; },
            [i](Book& b, const std::string& v) { b.settings.liga[i].text = v; }));
        rows.push_back(settingRow(
            names[i].second.c_str(), K::Text, [i](const Book& b) { return b.settings.liga[i].target; },
            [i](Book& b, const std::string& v) { b.settings.liga[i].target = v; }));
    }
    return rows;
}

} // namespace

// Built on the first call and shared by every sheet; being function-local static, it lives to
// program exit, as long as the name texts it points at.
const BindingRows& BookPropertiesSheet::bindings() {
    static const BindingRows rows = makeBindings();
    return rows;
}

BookPropertiesSheet::BookPropertiesSheet(DialogProvider& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("propertiesSheet"));

    // Two columns side by side when the sheet is wide enough, one above the other when it is not
    // (see resizeEvent), so the sheet needs no sideways scrolling at the window's smallest size.
    columns_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    // The margins and spacing here also enter sideBySideWidth and minimumSizeHint, so changing
    // them moves the point where the columns stack.
    columns_->setContentsMargins(10, 10, 10, 10);
    columns_->setSpacing(12);
    // SetNoConstraint keeps the layout from fixing the sheet's minimum size, leaving it to
    // minimumSizeHint and resizeEvent.
    columns_->setSizeConstraint(QLayout::SetNoConstraint);

    left_ = new QWidget(this);
    auto* left = new QVBoxLayout(left_);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(10);
    left->addWidget(buildBookGroup());
    left->addWidget(buildMediaGroup());
    left->addStretch(1);

    right_ = new QWidget(this);
    auto* right = new QVBoxLayout(right_);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(10);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(10);
    pair->addWidget(buildColourGroup());
    pair->addWidget(buildOptionsGroup());
    right->addLayout(pair);
    right->addWidget(buildEvaluationGroup());
    right->addWidget(buildMenuPanel());
    right->addStretch(1);

    // The left column takes all spare width (stretch 1), and the right keeps its natural width.
    columns_->addWidget(left_, 1);
    columns_->addWidget(right_, 0);

    // Every control the table and the hooks use, found once; a missing one fails here.
    bound_ = resolveRows(this, bindings());
    backgroundFrame_ = need<MovableFrame>(this, "backgroundFrame");
    backgroundPicture_ = need<MediaPicture>(this, "backgroundPicture");
    // The three edits placeBackground reads are kept in members, as the canvas's drag handler also
    // writes to them.
    for (auto [place, name] : {std::pair{&backgroundX_, "backgroundX"},
                               {&backgroundY_, "backgroundY"},
                               {&opacity_, "backgroundOpacity"}})
        *place = need<QLineEdit>(this, name);
    resourceFolder_ = need<QLineEdit>(this, "resourceFolder");
    // followMediaEdits uses backgroundPicture_ and the cached edits, so it must run after they are
    // set.
    followMediaEdits();

    auto* bookName = need<QLineEdit>(this, "bookName");
    // The signal carries the edit's text on every change, including changes made by load.
    connect(bookName, &QLineEdit::textChanged, this, &BookPropertiesSheet::bookNameChanged);
    // The book file does not hold this name: it is the file's name.
    setCaption(bookName, QStringLiteral("{book_name_hint}"), CaptionPart::Hint);
}

// The object name is the key the binding table finds the edit by; a maxWidth of zero or less
// leaves the width unlimited.
QLineEdit* BookPropertiesSheet::edit(const char* name, int maxWidth) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    if (maxWidth > 0) e->setMaximumWidth(maxWidth);
    return e;
}

// The edit and its remove button are children of the row, and the row has no parent until the
// caller's layout takes it.
QWidget* BookPropertiesSheet::mediaRow(const char* name, bool editable, QWidget* extra) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    auto* e = new MediaNameEdit(QString::fromLatin1(name), row);
    // A help entry may be a web address typed in; what is typed is then the reference itself.
    e->setTypingAllowed(editable);
    auto* remove = new QToolButton(row);
    // The button's name joins "remove_" and the edit's name, so "logoFile" gives
    // "remove_logoFile".
    remove->setObjectName(QStringLiteral("remove_") + QString::fromLatin1(name));
    remove->setText(QStringLiteral("\u2715"));
    remove->setToolTip(interfaceText(entries::Delete));
    remove->setAutoRaise(true);
    // The lambda runs in the edit's context, so the connection ends when the edit is destroyed;
    // clearing sets an empty reference.
    connect(remove, &QToolButton::clicked, e, [e] { e->setReference(QString()); });
    h->addWidget(e, 1);
    h->addWidget(remove);
    if (extra) h->addWidget(extra);
    return row;
}

// The name "play_" plus the edit's name is how followMediaEdits finds this button again. It starts
// disabled because no sound is known yet.
QWidget* BookPropertiesSheet::playButton(const char* name) {
    auto* play = new QToolButton;
    play->setObjectName(QStringLiteral("play_") + QString::fromLatin1(name));
    play->setIcon(programIcon(ProgramIcon::Play));
    play->setToolTip(interfaceText(entries::PlaySound));
    play->setAutoRaise(true);
    play->setEnabled(false);
    // Wired to its edit in followMediaEdits, once the edit exists.
    return play;
}

QWidget* BookPropertiesSheet::buildBackgroundCanvas() {
    // The page area on which the background picture sits at (fondox, fondoy); dragging the picture
    // places it. Without a picture its frame has no size.
    auto* canvas = new QFrame;
    canvas->setObjectName(QStringLiteral("backgroundCanvas"));
    canvas->setFrameShape(QFrame::StyledPanel);
    // The height is fixed at 140 at least and the width expands, so a large picture is clipped
    // inside the canvas rather than growing the sheet.
    canvas->setMinimumHeight(140);
    canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPalette canvasPalette = canvas->palette();
    canvasPalette.setColor(QPalette::Window, QColor(0xfa, 0xfa, 0xfa));
    canvasPalette.setColor(QPalette::WindowText, QColor(0x9a, 0x9a, 0x9a));
    canvas->setPalette(canvasPalette);
    canvas->setAutoFillBackground(true);
    auto* caption = new QLabel(QStringLiteral("    ") + interfaceText(entries::Background), canvas);
    caption->move(2, 2);
    auto* frame = new MovableFrame(QStringLiteral("backgroundFrame"), canvas);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->setContentsMargins(0, 0, 0, 0);
    inFrame->addWidget(
        new MediaPicture(QStringLiteral("backgroundPicture"), MediaPicture::Size::Natural, frame));
    // placeBackground later sizes the frame to the picture.
    frame->resize(0, 0);
    // The caption stays readable over the picture and never takes the mouse from it.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->raise();
    // Dragging writes the new place into the X and Y edits. Their textChanged then calls
    // placeBackground, which moves the frame to the same point, and store carries the values into
    // the book.
    connect(frame, &MovableFrame::moved, this, [this](const QPoint& at) {
        backgroundX_->setText(QString::number(at.x()));
        backgroundY_->setText(QString::number(at.y()));
    });
    return canvas;
}

// Sizes the frame to the picture, moves it to the edits' coordinates and turns the opacity percent
// into 0..1. Non-numeric X or Y becomes 0 through toInt. An opacity that does not parse gives full
// opacity, and one that does is clamped: "150" gives 1.0, "40" gives 0.4 and "-5" gives 0.0.
void BookPropertiesSheet::placeBackground() {
    backgroundFrame_->resize(backgroundPicture_->pictureSize());
    backgroundFrame_->move(backgroundX_->text().toInt(), backgroundY_->text().toInt());
    bool ok = false;
    const int percent = opacity_->text().toInt(&ok);
    backgroundPicture_->setOpacity(ok ? std::clamp(percent, 0, 100) / 100.0 : 1.0);
}

// Every lookup here is by object name, so it relies on the groups already built and on the
// background members set by the constructor.
void BookPropertiesSheet::followMediaEdits() {
    auto edit = [this](const char* name) { return need<MediaNameEdit>(this, name); };
    auto preview = [this](const char* name) { return need<MediaPicture>(this, name); };
    for (auto [editName, pictureName] : {std::pair{"logoFile", "logoPicture"}, std::pair{"barImage", "barPicture"}}) {
        MediaPicture* picture = preview(pictureName);
        connect(edit(editName), &MediaNameEdit::referenceChanged, picture,
                [picture](const QString& path) { picture->showFile(path); });
    }
    connect(edit("backgroundImage"), &MediaNameEdit::referenceChanged, this, [this](const QString& path) {
        backgroundPicture_->showFile(path);
        placeBackground();
    });
    // Any edit of position or opacity, typed, loaded or set by a drag, redraws the background.
    for (QLineEdit* place : {backgroundX_, backgroundY_, opacity_})
        connect(place, &QLineEdit::textChanged, this, &BookPropertiesSheet::placeBackground);
    for (const char* sound : {"backgroundSound", "correctSound", "wrongSound"}) {
        // The button's name is rebuilt the way playButton makes it, so "correctSound" gives
        // "play_correctSound".
        auto* play = need<QToolButton>(this, ("play_" + std::string(sound)).c_str());
        MediaNameEdit* e = edit(sound);
        // The reference is read when the button is clicked, so the signal carries the sound set at
        // that moment.
        connect(play, &QToolButton::clicked, this, [this, e] { emit soundRequested(e->reference()); });
        // The button is enabled only while the last reference reported is non-empty.
        connect(edit(sound), &MediaNameEdit::referenceChanged, play,
                [play](const QString& path) { play->setEnabled(!path.isEmpty()); });
    }
}

// A pick request opens the provider's colour dialog on the current colour. If that yields a colour
// it is stored as hex; if it yields none, the swatch is left unchanged.
ColorSwatch* BookPropertiesSheet::swatch(const char* name) {
    auto* s = new ColorSwatch(QString::fromLatin1(name));
    connect(s, &ColorSwatch::pickRequested, this, [this](ColorSwatch* sw) {
        if (auto c = dialogs_.colour(this, sw->colour())) sw->setHex(ColorSwatch::toHex(*c));
    });
    return s;
}

// The width needed to sit side by side is both columns' minimum widths plus spacing and both side
// margins: 300 + 400 + 12 + 10 + 10 gives 732.
int BookPropertiesSheet::sideBySideWidth() const {
    const QMargins m = columns_->contentsMargins();
    return left_->minimumSizeHint().width() + right_->minimumSizeHint().width() + columns_->spacing() +
           m.left() + m.right();
}

// Reports the stacked width, the wider column plus margins (max(300, 400) + 20 = 420), so the
// window may shrink below sideBySideWidth; the height is whatever the layout needs in its current
// direction.
QSize BookPropertiesSheet::minimumSizeHint() const {
    const QMargins m = columns_->contentsMargins();
    const int width = std::max(left_->minimumSizeHint().width(), right_->minimumSizeHint().width());
    return {width + m.left() + m.right(), columns_->minimumSize().height()};
}

void BookPropertiesSheet::resizeEvent(QResizeEvent* event) {
    // At exactly sideBySideWidth the columns stay side by side.
    const auto direction = width() >= sideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (columns_->direction() != direction) {
        columns_->setDirection(direction);
        // updateGeometry is called only on a real change, since it makes the parent layout ask for
        // the sheet's new hints.
        updateGeometry();
    }
    QWidget::resizeEvent(event);
}

void BookPropertiesSheet::load(const Book& book) {
    // Sets every bound control from its field through the rows resolved in the constructor.
    loadSettingRows(bound_, book);
}

// Reads the controls back into the book through the same rows; the sheet itself is not changed.
void BookPropertiesSheet::store(Book& book) const {
    storeSettingRows(bound_, book);
}

} // namespace tabrix
