// The book-properties sheet's groups of controls: the book, its media, colours, evaluation, options
// and the book menu.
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

// The box is created without a parent, and its object name is set only when one is given.
QGroupBox* group(const QString& title, const char* name = nullptr) {
    auto* g = new QGroupBox(title);
    if (name) g->setObjectName(QString::fromLatin1(name));
    return g;
}

// The object name is how name-based lookups on the sheet find a control, such as need<> in
// installBookMediaTargets.
QCheckBox* check(const char* name, const QString& caption) {
    auto* c = new QCheckBox(caption);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

} // namespace

// Builds the main form: text rows from edit() with object names, a resource-folder row with a
// chooser button, a help-file media row, and rows whose labels come from caption pattern keys.
QWidget* BookPropertiesSheet::buildBookGroup() {
    auto* g = group(interfaceText(entries::Configuration), "bookGroup");
    auto* f = new QFormLayout(g);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    f->addRow(interfaceText(entries::BookTitle), edit("bookName"));

    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(2);
    auto* folder = edit("resourceFolder");
    auto* choose = new QToolButton;
    choose->setObjectName(QStringLiteral("chooseResourceFolder"));
    choose->setText(QStringLiteral("..."));
    // The lambda captures the folder edit by pointer. A cancelled dialog returns an empty text, so
    // it changes nothing and emits no signal.
    connect(choose, &QToolButton::clicked, this, [this, folder] {
        const QString chosen = dialogs_.folder(this, interfaceText(entries::ResourcesFolder), QString());
        if (chosen.isEmpty()) return;
        folder->setText(chosen);
        // The edit is set before the signal, so a listener that reads the folder edit already sees
        // the new value.
        emit resourceFolderChosen(chosen);
    });
    folderRow->addWidget(folder, 1);
    folderRow->addWidget(choose);
    f->addRow(interfaceText(entries::ResourcesFolder), folderRow);

    f->addRow(interfaceText(entries::Title), edit("bookTitle"));
    f->addRow(interfaceText(entries::Subtitle), edit("subtitle"));
    f->addRow(interfaceText(entries::Author), edit("author"));
    f->addRow(interfaceText(entries::Identification), edit("identifier"));
    f->addRow(interfaceText(entries::HelpFile), mediaRow("helpFile", true));
    f->addRow(interfaceText(entries::Tags), edit("tag"));
    // Labels made by captionLabel take a pattern key in braces instead of an interface text entry.
    f->addRow(captionLabel(QStringLiteral("{127}")), edit("bookMode"));
    f->addRow(captionLabel(QStringLiteral("{characters}")), edit("specialCharacters"));
    f->addRow(captionLabel(QStringLiteral("{final_link}")), edit("finalLink"));
    return g;
}

// Builds the media form: logo and link, background image with x, y and opacity edits and its
// canvas, the bar picture, two skins with their shown checks, and the background sound with volume
// and repeat.
QWidget* BookPropertiesSheet::buildMediaGroup() {
    auto* g = group(interfaceText(entries::Resources), "mediaGroup");
    auto* f = new QFormLayout(g);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // "logoPicture" and "barPicture" are looked up by name in the drop-target table of
    // installBookMediaTargets, so renaming either one makes that lookup fail.
    auto* logo = new MediaPicture(QStringLiteral("logoPicture"));
    // The picture has a fixed preview size of 56 × 40; the bar picture below uses 96 × 28.
    logo->setFixedSize(56, 40);
    logo->setFrameShape(QFrame::StyledPanel);
    f->addRow(interfaceText(entries::Logo), mediaRow("logoFile", false, logo));
    f->addRow(interfaceText(entries::Link), edit("logoLink"));
    f->addRow(interfaceText(entries::BackgroundImage), mediaRow("backgroundImage"));

    auto* place = new QHBoxLayout;
    place->addWidget(new QLabel(QStringLiteral("x")));
    place->addWidget(edit("backgroundX", 50));
    place->addWidget(new QLabel(QStringLiteral("y")));
    place->addWidget(edit("backgroundY", 50));
    place->addSpacing(8);
    auto* opacity = new QLabel(interfaceText(entries::Opacity));
    opacity->setObjectName(QStringLiteral("opacityLabel"));
    place->addWidget(opacity);
    place->addWidget(edit("backgroundOpacity", 50));
    place->addWidget(new QLabel(QStringLiteral("%")));
    place->addStretch(1);
    // An empty label puts this row's fields in the field column, under the image row.
    f->addRow(QString(), place);
    // A row given only a widget spans both columns of the form.
    f->addRow(buildBackgroundCanvas());

    auto* bar = new MediaPicture(QStringLiteral("barPicture"));
    bar->setFixedSize(96, 28);
    bar->setFrameShape(QFrame::StyledPanel);
    f->addRow(captionLabel(QStringLiteral("{bar_image}")), mediaRow("barImage", false, bar));

    auto* skins = new QHBoxLayout;
    skins->addWidget(check("topSkinShown", interfaceText(entries::Skin) + QStringLiteral(" 1")));
    skins->addWidget(check("bottomSkinShown", interfaceText(entries::Skin) + QStringLiteral(" 2")));
    skins->addStretch(1);
    auto* skinLabel = new QLabel(interfaceText(entries::Skin));
    skinLabel->setObjectName(QStringLiteral("skinLabel"));
    f->addRow(skinLabel, skins);
    f->addRow(QStringLiteral("\u2191"), mediaRow("topSkin"));
    f->addRow(QStringLiteral("\u2193"), mediaRow("bottomSkin"));

    // The play button goes to mediaRow in the same argument place where the logo and bar pass
    // their pictures.
    f->addRow(captionLabel(QStringLiteral("{30}")),
              mediaRow("backgroundSound", false, playButton("backgroundSound")));
    auto* volume = new QHBoxLayout;
    volume->addWidget(captionLabel(QStringLiteral("{volume}")));
    volume->addWidget(edit("soundVolume", 50));
    volume->addSpacing(8);
    volume->addWidget(check("repeatSound", interfaceText(entries::Repeat)));
    volume->addStretch(1);
    f->addRow(QString(), volume);
    return g;
}

// Column 0 holds the label, column 1 an optional shown check, and column 2 the swatch. Rows
// without a check leave column 1 empty so that every swatch lines up, and column 3 takes the spare
// width.
QWidget* BookPropertiesSheet::buildColourGroup() {
    auto* g = group(interfaceText(entries::Colours), "coloursGroup");
    auto* grid = new QGridLayout(g);
    grid->setHorizontalSpacing(8);
    auto label = [](const char* name, const QString& caption) {
        auto* l = new QLabel(caption);
        if (name) l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    grid->addWidget(label("backgroundColourLabel", interfaceText(entries::BackgroundColour)), 0, 0);
    grid->addWidget(swatch("backgroundColour"), 0, 2);
    grid->addWidget(label("stripColourLabel", interfaceText(entries::Strip)), 1, 0);
    grid->addWidget(check("stripShown", QString()), 1, 1);
    grid->addWidget(swatch("stripColour"), 1, 2);
    grid->addWidget(label("navigationColourLabel", interfaceText(entries::Slash)), 2, 0);
    grid->addWidget(check("barShown", QString()), 2, 1);
    grid->addWidget(swatch("navigationColour"), 2, 2);
    grid->addWidget(label("textColourLabel", interfaceText(entries::Text)), 3, 0);
    grid->addWidget(swatch("textColour"), 3, 2);
    grid->addWidget(captionLabel(QStringLiteral("{messages}")), 4, 0);
    grid->addWidget(swatch("messageColour"), 4, 2);
    grid->setColumnStretch(3, 1);
    return g;
}

// Each outcome uses two rows: the on-check and text edit first, then its sound row under the edit
// in column 1, which takes the spare width.
QWidget* BookPropertiesSheet::buildEvaluationGroup() {
    auto* g = group(interfaceText(entries::Evaluation), "evaluationGroup");
    auto* grid = new QGridLayout(g);
    grid->addWidget(check("correctSoundOn", interfaceText(entries::Correct)), 0, 0);
    grid->addWidget(edit("correctText"), 0, 1);
    grid->addWidget(mediaRow("correctSound", false, playButton("correctSound")), 1, 1);
    grid->addWidget(check("wrongSoundOn", interfaceText(entries::Incorrect)), 2, 0);
    grid->addWidget(edit("wrongText"), 2, 1);
    grid->addWidget(mediaRow("wrongSound", false, playButton("wrongSound")), 3, 1);
    grid->setColumnStretch(1, 1);
    return g;
}

QWidget* BookPropertiesSheet::buildOptionsGroup() {
    auto* g = group(interfaceText(entries::Options), "optionsGroup");
    auto* v = new QVBoxLayout(g);
    v->setSpacing(4);
    // This check uses an interface text directly; the others below are created without text and
    // get their caption from a pattern key through captioned().
    v->addWidget(check("mask", interfaceText(entries::Skin)));
    v->addWidget(captioned(check("reportButton", QString()), QStringLiteral("{report}")));
    v->addWidget(captioned(check("soundButton", QString()), QStringLiteral("{sound_button}")));
    v->addWidget(captioned(check("maximiseButton", QString()), QStringLiteral("{maximise}")));
    // Shuffled pages come in random order: the interface text "Random" names the option.
    v->addWidget(captioned(check("shufflePages", QString()), QStringLiteral("{167}")));
    return g;
}

// The link edits sit on a fixed-size panel with absolute geometry, not in a layout, so their sizes
// and places are set by hand.
QWidget* BookPropertiesSheet::buildMenuPanel() {
    auto* g = group(interfaceText(entries::MenuOptions), "menuGroup");
    auto* v = new QVBoxLayout(g);
    v->setContentsMargins(4, 4, 4, 4);
    // The menu links keep fixed places: pair i at y 30 + 28 i, text at x 10 (90 wide), target at x 110.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("menuPanel"));
    // The height is 30 for the placement row, 28 for each pair and 4 to spare; with 5 pairs it
    // would be 30 + 140 + 4 = 174.
    panel->setFixedSize(310, 30 + 28 * kMenuLinkCount + 4);
    // The two placement boxes above them share a row through a layout, so that a longer caption in
    // another language (German "Waagerecht", Basque "Eskuinean") widens its box instead of being cut.
    auto* placement = new QWidget(panel);
    // The placement row fills y 0 to 28, just above the first pair at y 30, and spans x 6 to 310,
    // the panel's full width.
    placement->setGeometry(6, 0, 304, 28);
    auto* line = new QHBoxLayout(placement);
    line->setContentsMargins(4, 2, 0, 2);
    line->addWidget(captioned(check("horizontalMenu", QString()), QStringLiteral("{horizontal}")));
    line->addWidget(captioned(check("menuOnRight", QString()), QStringLiteral("{right}")));
    line->addStretch(1);
    for (int i = 0; i < kMenuLinkCount; ++i) {
        auto* t = new QLineEdit(panel);
        // The names menuText0, menuLink0 and so on carry the pair index, so a pair is found by its
        // number.
        t->setObjectName(QStringLiteral("menuText%1").arg(i));
        t->setGeometry(10, 30 + 28 * i, 90, 24);
        auto* l = new QLineEdit(panel);
        l->setObjectName(QStringLiteral("menuLink%1").arg(i));
        // A link edit starts at x 110 and is 190 wide, so it ends at 300, inside the panel's 310
        // width.
        l->setGeometry(110, 30 + 28 * i, 190, 24);
    }
    v->addWidget(panel);
    return g;
}

} // namespace tabrix
