#include "app/BookPropertiesSheet.h"

#include "app/CaptionPatterns.h"
#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"
#include "app/ProgramIcons.h"
#include "book/Book.h"
#include "editor/ColorSwatch.h"
#include "editor/MediaNameEdit.h"
#include "editor/MediaPicture.h"
#include "editor/MovableFrame.h"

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

using Row = Binding<Book>;

Row text(const char* control, std::string BookSettings::*field, BindingKind kind = BindingKind::Text) {
    return {control, kind, [field](const Book& b) { return b.settings.*field; },
            [field](Book& b, const std::string& v) { b.settings.*field = v; }};
}

Row flag(const char* control, bool BookSettings::*field) {
    return {control, BindingKind::Flag,
            [field](const Book& b) { return std::string(b.settings.*field ? "1" : "0"); },
            [field](Book& b, const std::string& v) { b.settings.*field = v == "1"; }};
}

std::vector<Row> makeBindings() {
    using K = BindingKind;
    std::vector<Row> rows = {
        {"txtlibro", K::Text, [](const Book& b) { return b.bookName; },
         [](Book& b, const std::string& v) { b.bookName = v; }},
        text("txtdirrec", &BookSettings::recursos),
        text("txttitulo", &BookSettings::titulo),
        text("txtsub", &BookSettings::subtitulo),
        text("txtautor", &BookSettings::autor),
        text("txtiden", &BookSettings::iden),
        text("axuda", &BookSettings::axuda, K::Media),
        text("txtag", &BookSettings::tag),
        text("tipolibro", &BookSettings::modo),
        text("txcaracter", &BookSettings::caracteres),
        text("txtenlacefinal", &BookSettings::final_),
        text("txtlogo", &BookSettings::logo, K::Media),
        text("saltologo", &BookSettings::saltologo),
        text("txtimaxe", &BookSettings::imaxefondo, K::Media),
        text("fondox", &BookSettings::fondox),
        text("fondoy", &BookSettings::fondoy),
        text("trpf", &BookSettings::trpf),
        text("nomimbarra", &BookSettings::imbarra, K::Media),
        flag("chskin1", &BookSettings::chskin1),
        flag("chskin2", &BookSettings::chskin2),
        text("skin1", &BookSettings::aspectosup, K::Media),
        text("skin2", &BookSettings::aspectoinf, K::Media),
        text("soncontinuo", &BookSettings::sonido, K::Media),
        text("sonvol", &BookSettings::sonvol),
        flag("chkrepiteson", &BookSettings::chkrepiteson),
        text("bcorfondo", &BookSettings::corfondo, K::Colour),
        text("bcorbanda", &BookSettings::corbanda, K::Colour),
        flag("chbanda", &BookSettings::chbanda),
        text("bcornave", &BookSettings::cornavega, K::Colour),
        flag("chbarra", &BookSettings::chbarra),
        text("bcormensa", &BookSettings::cormensaxes, K::Colour),
        text("bcortexto", &BookSettings::cortexto, K::Colour),
        text("txtben", &BookSettings::correcto),
        text("benson", &BookSettings::benson, K::Media),
        flag("chkben", &BookSettings::chkben),
        text("txtmal", &BookSettings::incorrecto),
        text("malson", &BookSettings::malson, K::Media),
        flag("chkmal", &BookSettings::chkmal),
        flag("pel", &BookSettings::pel),
        flag("binfor", &BookSettings::informe),
        flag("bson", &BookSettings::botonson),
        flag("bmaxi", &BookSettings::maximizar),
        flag("desordenpax", &BookSettings::desordenar),
        flag("chhorizontal", &BookSettings::chhorizontal),
        flag("chdereita", &BookSettings::chdereita),
    };
    // The fourteen menu link names are made at run time, so their rows point at static name texts.
    static const auto names = [] {
        std::array<std::pair<std::string, std::string>, kMenuLinkCount> n;
        for (int i = 0; i < kMenuLinkCount; ++i)
            n[i] = {"txmenu" + std::to_string(i), "txliga" + std::to_string(i)};
        return n;
    }();
    for (int i = 0; i < kMenuLinkCount; ++i) {
        rows.push_back({names[i].first.c_str(), K::Text,
                        [i](const Book& b) { return b.settings.liga[i].text; },
                        [i](Book& b, const std::string& v) { b.settings.liga[i].text = v; }});
        rows.push_back({names[i].second.c_str(), K::Text,
                        [i](const Book& b) { return b.settings.liga[i].target; },
                        [i](Book& b, const std::string& v) { b.settings.liga[i].target = v; }});
    }
    return rows;
}

QGroupBox* group(const QString& title, const char* name = nullptr) {
    auto* g = new QGroupBox(title);
    if (name) g->setObjectName(QString::fromLatin1(name));
    return g;
}

QCheckBox* check(const char* name, const QString& caption) {
    auto* c = new QCheckBox(caption);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

const std::vector<Binding<Book>>& BookPropertiesSheet::bindings() {
    static const std::vector<Row> rows = makeBindings();
    return rows;
}

BookPropertiesSheet::BookPropertiesSheet(DialogProvider& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TabSheet1"));

    // Two columns side by side when the sheet is wide enough, one above the other when it is not
    // (see resizeEvent), so the sheet needs no sideways scrolling at the window's smallest size.
    columns_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    columns_->setContentsMargins(10, 10, 10, 10);
    columns_->setSpacing(12);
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

    columns_->addWidget(left_, 1);
    columns_->addWidget(right_, 0);

    // Every control the table and the hooks use, found once; a missing one fails here.
    bound_ = resolveBindings(this, bindings());
    backgroundFrame_ = need<MovableFrame>(this, "bimaxe");
    backgroundPicture_ = need<MediaPicture>(this, "imaxe");
    for (auto [place, name] :
         {std::pair{&backgroundX_, "fondox"}, {&backgroundY_, "fondoy"}, {&opacity_, "trpf"}})
        *place = need<QLineEdit>(this, name);
    followMediaEdits();

    auto* libro = need<QLineEdit>(this, "txtlibro");
    connect(libro, &QLineEdit::textChanged, this, &BookPropertiesSheet::bookNameChanged);
    // The book file does not hold this name: it is the file's name.
    setCaption(libro, QStringLiteral("{book_name_hint}"), CaptionPart::Hint);
}

QLineEdit* BookPropertiesSheet::edit(const char* name, int maxWidth) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    if (maxWidth > 0) e->setMaximumWidth(maxWidth);
    return e;
}

QWidget* BookPropertiesSheet::mediaRow(const char* name, bool editable, QWidget* extra) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    auto* e = new MediaNameEdit(QString::fromLatin1(name), row);
    // A help entry may be a web address typed in; what is typed is then the reference itself.
    e->setTypingAllowed(editable);
    auto* remove = new QToolButton(row);
    remove->setObjectName(QStringLiteral("btquita_") + QString::fromLatin1(name));
    remove->setText(QStringLiteral("\u2715"));
    remove->setToolTip(interfaceText(132));
    remove->setAutoRaise(true);
    connect(remove, &QToolButton::clicked, e, [e] { e->setReference(QString()); });
    h->addWidget(e, 1);
    h->addWidget(remove);
    if (extra) h->addWidget(extra);
    return row;
}

QWidget* BookPropertiesSheet::playButton(const char* name) {
    auto* play = new QToolButton;
    play->setObjectName(QStringLiteral("pl") + QString::fromLatin1(name));
    play->setIcon(programIcon(ProgramIcon::Play));
    play->setToolTip(interfaceText(110));
    play->setAutoRaise(true);
    play->setEnabled(false);
    // Wired to its edit in followMediaEdits, once the edit exists.
    return play;
}

QWidget* BookPropertiesSheet::buildBackgroundCanvas() {
    // The page area on which the background picture sits at (fondox, fondoy); dragging the picture
    // places it. Without a picture its frame has no size.
    auto* canvas = new QFrame;
    canvas->setObjectName(QStringLiteral("ctfondo"));
    canvas->setFrameShape(QFrame::StyledPanel);
    canvas->setMinimumHeight(140);
    canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QPalette canvasPalette = canvas->palette();
    canvasPalette.setColor(QPalette::Window, QColor(0xfa, 0xfa, 0xfa));
    canvasPalette.setColor(QPalette::WindowText, QColor(0x9a, 0x9a, 0x9a));
    canvas->setPalette(canvasPalette);
    canvas->setAutoFillBackground(true);
    auto* caption = new QLabel(QStringLiteral("    ") + interfaceText(40), canvas);
    caption->move(2, 2);
    auto* frame = new MovableFrame(QStringLiteral("bimaxe"), canvas);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->setContentsMargins(0, 0, 0, 0);
    inFrame->addWidget(new MediaPicture(QStringLiteral("imaxe"), MediaPicture::Size::Natural, frame));
    frame->resize(0, 0);
    // The caption stays readable over the picture and never takes the mouse from it.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->raise();
    connect(frame, &MovableFrame::moved, this, [this](const QPoint& at) {
        backgroundX_->setText(QString::number(at.x()));
        backgroundY_->setText(QString::number(at.y()));
    });
    return canvas;
}

void BookPropertiesSheet::placeBackground() {
    backgroundFrame_->resize(backgroundPicture_->pictureSize());
    backgroundFrame_->move(backgroundX_->text().toInt(), backgroundY_->text().toInt());
    bool ok = false;
    const int percent = opacity_->text().toInt(&ok);
    backgroundPicture_->setOpacity(ok ? std::clamp(percent, 0, 100) / 100.0 : 1.0);
}

void BookPropertiesSheet::followMediaEdits() {
    auto edit = [this](const char* name) { return need<MediaNameEdit>(this, name); };
    auto preview = [this](const char* name) { return need<MediaPicture>(this, name); };
    for (auto [editName, pictureName] : {std::pair{"txtlogo", "logo"}, std::pair{"nomimbarra", "Image53"}}) {
        MediaPicture* picture = preview(pictureName);
        connect(edit(editName), &MediaNameEdit::referenceChanged, picture,
                [picture](const QString& path) { picture->showFile(path); });
    }
    connect(edit("txtimaxe"), &MediaNameEdit::referenceChanged, this, [this](const QString& path) {
        backgroundPicture_->showFile(path);
        placeBackground();
    });
    for (QLineEdit* place : {backgroundX_, backgroundY_, opacity_})
        connect(place, &QLineEdit::textChanged, this, &BookPropertiesSheet::placeBackground);
    for (const char* sound : {"soncontinuo", "benson", "malson"}) {
        auto* play = need<QToolButton>(this, ("pl" + std::string(sound)).c_str());
        MediaNameEdit* e = edit(sound);
        connect(play, &QToolButton::clicked, this, [this, e] { emit soundRequested(e->reference()); });
        connect(edit(sound), &MediaNameEdit::referenceChanged, play,
                [play](const QString& path) { play->setEnabled(!path.isEmpty()); });
    }
}

ColorSwatch* BookPropertiesSheet::swatch(const char* name) {
    auto* s = new ColorSwatch(QString::fromLatin1(name));
    connect(s, &ColorSwatch::pickRequested, this, [this](ColorSwatch* sw) {
        if (auto c = dialogs_.colour(this, sw->colour())) sw->setHex(ColorSwatch::toHex(*c));
    });
    return s;
}

QWidget* BookPropertiesSheet::buildBookGroup() {
    auto* g = group(interfaceText(114), "GroupBoxLibro");
    auto* f = new QFormLayout(g);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    f->addRow(interfaceText(38), edit("txtlibro"));

    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(2);
    auto* folder = edit("txtdirrec");
    auto* choose = new QToolButton;
    choose->setObjectName(QStringLiteral("SpeedButton19"));
    choose->setText(QStringLiteral("..."));
    connect(choose, &QToolButton::clicked, this, [this, folder] {
        const QString chosen = dialogs_.folder(this, interfaceText(37), QString());
        if (chosen.isEmpty()) return;
        folder->setText(chosen);
        emit resourceFolderChosen(chosen);
    });
    folderRow->addWidget(folder, 1);
    folderRow->addWidget(choose);
    f->addRow(interfaceText(37), folderRow);

    f->addRow(interfaceText(48), edit("txttitulo"));
    f->addRow(interfaceText(49), edit("txtsub"));
    f->addRow(interfaceText(50), edit("txtautor"));
    f->addRow(interfaceText(51), edit("txtiden"));
    f->addRow(interfaceText(42), mediaRow("axuda", true));
    f->addRow(interfaceText(25), edit("txtag"));
    f->addRow(captionLabel(QStringLiteral("{127}")), edit("tipolibro"));
    f->addRow(captionLabel(QStringLiteral("{characters}")), edit("txcaracter"));
    f->addRow(captionLabel(QStringLiteral("{final_link}")), edit("txtenlacefinal"));
    return g;
}

QWidget* BookPropertiesSheet::buildMediaGroup() {
    auto* g = group(interfaceText(32), "GroupBoxMedia");
    auto* f = new QFormLayout(g);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* logo = new MediaPicture(QStringLiteral("logo"));
    logo->setFixedSize(56, 40);
    logo->setFrameShape(QFrame::StyledPanel);
    f->addRow(interfaceText(39), mediaRow("txtlogo", false, logo));
    f->addRow(interfaceText(87), edit("saltologo"));
    f->addRow(interfaceText(64), mediaRow("txtimaxe"));

    auto* place = new QHBoxLayout;
    place->addWidget(new QLabel(QStringLiteral("x")));
    place->addWidget(edit("fondox", 50));
    place->addWidget(new QLabel(QStringLiteral("y")));
    place->addWidget(edit("fondoy", 50));
    place->addSpacing(8);
    auto* opacity = new QLabel(interfaceText(68));
    opacity->setObjectName(QStringLiteral("lbopacidade"));
    place->addWidget(opacity);
    place->addWidget(edit("trpf", 50));
    place->addWidget(new QLabel(QStringLiteral("%")));
    place->addStretch(1);
    f->addRow(QString(), place);
    f->addRow(buildBackgroundCanvas());

    auto* bar = new MediaPicture(QStringLiteral("Image53"));
    bar->setFixedSize(96, 28);
    bar->setFrameShape(QFrame::StyledPanel);
    f->addRow(captionLabel(QStringLiteral("{bar_image}")), mediaRow("nomimbarra", false, bar));

    auto* skins = new QHBoxLayout;
    skins->addWidget(check("chskin1", interfaceText(41) + QStringLiteral(" 1")));
    skins->addWidget(check("chskin2", interfaceText(41) + QStringLiteral(" 2")));
    skins->addStretch(1);
    auto* skinLabel = new QLabel(interfaceText(41));
    skinLabel->setObjectName(QStringLiteral("lbaspecto"));
    f->addRow(skinLabel, skins);
    f->addRow(QStringLiteral("\u2191"), mediaRow("skin1"));
    f->addRow(QStringLiteral("\u2193"), mediaRow("skin2"));

    f->addRow(captionLabel(QStringLiteral("{30}")),
              mediaRow("soncontinuo", false, playButton("soncontinuo")));
    auto* volume = new QHBoxLayout;
    volume->addWidget(captionLabel(QStringLiteral("{volume}")));
    volume->addWidget(edit("sonvol", 50));
    volume->addSpacing(8);
    volume->addWidget(check("chkrepiteson", interfaceText(183)));
    volume->addStretch(1);
    f->addRow(QString(), volume);
    return g;
}

QWidget* BookPropertiesSheet::buildColourGroup() {
    auto* g = group(interfaceText(43), "GroupBox1");
    auto* grid = new QGridLayout(g);
    grid->setHorizontalSpacing(8);
    auto label = [](const char* name, const QString& caption) {
        auto* l = new QLabel(caption);
        if (name) l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    grid->addWidget(label("Label21", interfaceText(44)), 0, 0);
    grid->addWidget(swatch("bcorfondo"), 0, 2);
    grid->addWidget(label("Label38", interfaceText(45)), 1, 0);
    grid->addWidget(check("chbanda", QString()), 1, 1);
    grid->addWidget(swatch("bcorbanda"), 1, 2);
    grid->addWidget(label("Label39", interfaceText(46)), 2, 0);
    grid->addWidget(check("chbarra", QString()), 2, 1);
    grid->addWidget(swatch("bcornave"), 2, 2);
    grid->addWidget(label("Label40", interfaceText(47)), 3, 0);
    grid->addWidget(swatch("bcortexto"), 3, 2);
    grid->addWidget(captionLabel(QStringLiteral("{messages}")), 4, 0);
    grid->addWidget(swatch("bcormensa"), 4, 2);
    grid->setColumnStretch(3, 1);
    return g;
}

QWidget* BookPropertiesSheet::buildEvaluationGroup() {
    auto* g = group(interfaceText(52), "GroupBox58");
    auto* grid = new QGridLayout(g);
    grid->addWidget(check("chkben", interfaceText(53)), 0, 0);
    grid->addWidget(edit("txtben"), 0, 1);
    grid->addWidget(mediaRow("benson", false, playButton("benson")), 1, 1);
    grid->addWidget(check("chkmal", interfaceText(54)), 2, 0);
    grid->addWidget(edit("txtmal"), 2, 1);
    grid->addWidget(mediaRow("malson", false, playButton("malson")), 3, 1);
    grid->setColumnStretch(1, 1);
    return g;
}

QWidget* BookPropertiesSheet::buildOptionsGroup() {
    auto* g = group(interfaceText(86), "GroupBoxOpcions");
    auto* v = new QVBoxLayout(g);
    v->setSpacing(4);
    v->addWidget(check("pel", interfaceText(41)));
    v->addWidget(captioned(check("binfor", QString()), QStringLiteral("{report}")));
    v->addWidget(captioned(check("bson", QString()), QStringLiteral("{sound_button}")));
    v->addWidget(captioned(check("bmaxi", QString()), QStringLiteral("{maximise}")));
    // Shuffled pages come in random order: the interface text "Random" names the option.
    v->addWidget(captioned(check("desordenpax", QString()), QStringLiteral("{167}")));
    return g;
}

QWidget* BookPropertiesSheet::buildMenuPanel() {
    auto* g = group(interfaceText(94), "GroupBoxMenu");
    auto* v = new QVBoxLayout(g);
    v->setContentsMargins(4, 4, 4, 4);
    // The menu links keep fixed places: pair i at y 30 + 28 i, text at x 10 (90 wide), target at x 110.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panelmenu"));
    panel->setFixedSize(310, 30 + 28 * kMenuLinkCount + 4);
    // The two placement boxes above them share a row through a layout, so that a longer caption in
    // another language (German "Waagerecht", Basque "Eskuinean") widens its box instead of being cut.
    auto* placement = new QWidget(panel);
    placement->setGeometry(6, 0, 304, 28);
    auto* line = new QHBoxLayout(placement);
    line->setContentsMargins(4, 2, 0, 2);
    line->addWidget(captioned(check("chhorizontal", QString()), QStringLiteral("{horizontal}")));
    line->addWidget(captioned(check("chdereita", QString()), QStringLiteral("{right}")));
    line->addStretch(1);
    for (int i = 0; i < kMenuLinkCount; ++i) {
        auto* t = new QLineEdit(panel);
        t->setObjectName(QStringLiteral("txmenu%1").arg(i));
        t->setGeometry(10, 30 + 28 * i, 90, 24);
        auto* l = new QLineEdit(panel);
        l->setObjectName(QStringLiteral("txliga%1").arg(i));
        l->setGeometry(110, 30 + 28 * i, 190, 24);
    }
    v->addWidget(panel);
    return g;
}

int BookPropertiesSheet::sideBySideWidth() const {
    const QMargins m = columns_->contentsMargins();
    return left_->minimumSizeHint().width() + right_->minimumSizeHint().width() + columns_->spacing() +
           m.left() + m.right();
}

QSize BookPropertiesSheet::minimumSizeHint() const {
    const QMargins m = columns_->contentsMargins();
    const int width = std::max(left_->minimumSizeHint().width(), right_->minimumSizeHint().width());
    return {width + m.left() + m.right(), columns_->minimumSize().height()};
}

void BookPropertiesSheet::resizeEvent(QResizeEvent* event) {
    const auto direction = width() >= sideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (columns_->direction() != direction) {
        columns_->setDirection(direction);
        updateGeometry();
    }
    QWidget::resizeEvent(event);
}

void BookPropertiesSheet::load(const Book& book) {
    loadBindings(bound_, book);
}

void BookPropertiesSheet::store(Book& book) const {
    storeBindings(bound_, book);
}

} // namespace tabrix
