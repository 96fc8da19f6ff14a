// Panel tables of the image family where the student picks, pairs or orders pictures: choose, tags 2,
// series, sort images, who is who 2, identify images 2 and memory.
#include "book/Book.h"
#include "editor/PanelTables.h"
#include "shared/CaptionPatterns.h"
#include "shared/ColorSwatch.h"
#include "shared/PageRowHelpers.h"
#include "shared/PictureBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tabrix {

using namespace rows;

// ---- type 24: choose ----

PanelTable choosePanel() {
    PanelTable s;
    s.type = 24;
    static const char* texts[] = {"txtescolle1", "txtescolle2", "txtescolle3",
                                  "txtescolle4", "txtescolle5", "txtescolle6"};
    static const char* correct[] = {"chescolle1", "chescolle2", "chescolle3",
                                    "chescolle4", "chescolle5", "chescolle6"};
    // Each answer's text and its correct flag share a line: texts on slots 7 to 12, flags on slots
    // 1 to 6.
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(txt(7 + k, texts[k], "47"));
        s.rows.push_back(flag(1 + k, correct[k], "53", nullptr, SameLine));
    }
    s.rows.push_back(colour(18, "bcescolle", "@swatch", "43"));
    static const char* pictures[] = {"Image2|imescolle1",  "Image19|imescolle2", "Image20|imescolle3",
                                     "Image21|imescolle4", "Image23|imescolle5", "Image24|imescolle6"};
    static const char* numbers[] = {"#1", "#2", "#3", "#4", "#5", "#6"};
    // The pictures load by the page's kind (hook).
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(19 + k, pictures[k], numbers[k], StoreOnly));
    // Beside the swatch and frames that FramedParts paints, this keeps the picture rows so that
    // afterLoad can show or clear their media.
    struct Parts : FramedParts {
        std::vector<const BoundRow*> pictures;
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<Parts>();
        parts.swatch = p.find<ColorSwatch>("bcescolle");
        // Each bound row of kind Image becomes both a picture row and a frame to paint.
        for (const BoundRow& b : p.boundRows())
            if (b.row->kind == BindingKind::Image) {
                parts.pictures.push_back(&b);
                parts.frames.push_back(b.widget());
            }
        // Frames repaint on every swatch change as well as on load; the lambda holds a reference
        // to the parts makeParts just created.
        QObject::connect(parts.swatch, &ColorSwatch::changed, &p, [&parts] { parts.paint(); });
    };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        const auto& parts = p.parts<Parts>();
        parts.paint();
        // A page of kind "2" shows no pictures.
        const bool pictures = b.at(page, 26) != "2";
        // Any slot 26 value other than "2", an empty one included, shows every picture; "2" clears
        // them all.
        for (const BoundRow* row : parts.pictures)
            pictures ? p.showMedia(*row) : p.clearMedia(*row);
    };
    return s;
}

// ---- type 30: tags 2 ----

namespace {

// Object names of the six movable tag frames on the preview area; index k pairs with the edit
// kTags2[k].
constexpr const char* kTagPanels[] = {"Panel49", "Panel50", "Panel51", "Panel52", "Panel53", "Panel54"};
constexpr const char* kTags2[] = {"Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23"};

// Found once in resolve: the coordinate edits, the movable picture and the six tag frames, in
// kTagPanels order.
struct Tags2Parts : PanelParts {
    QLineEdit* x = nullptr;
    QLineEdit* y = nullptr;
    QWidget* picture = nullptr;
    QWidget* tags[6] = {};
};

} // namespace

PanelTable tags2Panel() {
    PanelTable s;
    s.type = 30;
    // Default tops of the tags, 40 pixels apart from 50, the same places build gives the frames.
    static const char* tops[] = {"50", "90", "130", "170", "210", "250"};
    // Odd k keeps an edit on the line before, so the tag edits go two to a line: 1 with 2, 3 with
    // 4, 5 with 6.
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(txt(1 + k, kTags2[k], "172", k % 2 ? SameLine : 0));
    // Slots 28 and 29 bind twice: as text in the x and y edits, and as the picture's left and top,
    // which are marked LoadOnly, so a load places the picture where the edits say.
    s.rows.push_back(txt(28, "imxetiq2x", "{126} x", WriteDefault, "0"));
    s.rows.push_back(txt(29, "imxetiq2y", "#y", SameLine | WriteDefault, "0"));
    s.rows.push_back(geo(28, "imxetiq2", K::Left, "0", LoadOnly));
    s.rows.push_back(geo(29, "imxetiq2", K::Top, "0", LoadOnly));
    // Each tag frame's left goes in slots 7 to 12 and its top in 19 to 24, with defaults of 470
    // and the tops above.
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(geo(7 + k, kTagPanels[k], K::Left, "470"));
        s.rows.push_back(geo(19 + k, kTagPanels[k], K::Top, tops[k]));
    }
    s.rows.push_back(txt(18, "etq2tam", "@size"));
    s.rows.push_back(
        choice(26, "chetiq21|chetiq23|chetiq22", "0|1|2", "0", nullptr, "108|158|109", NumberChoice));
    s.rows.push_back(img(14, "imxetiq2|nomimxetiq2", "126"));
    s.build = [](TypePanel& p) {
        // The area is 640 x 360 and grows when the picture or a tag lies beyond it.
        QWidget* area = previewArea(p, "preview30", 640, 360);
        auto* picture = new PictureBox(QStringLiteral("imxetiq2"), area);
        picture->setNaturalSize(true);
        picture->setGeometry(0, 0, 40, 40);
        // Dragging the picture writes its new position into the x and y edits, and the text rows
        // bound to slots 28 and 29 take it from there.
        makeMovable(picture, [&p](QPoint at) {
            const auto& parts = p.parts<Tags2Parts>();
            parts.x->setText(QString::number(at.x()));
            parts.y->setText(QString::number(at.y()));
        });
        for (int k = 0; k < 6; ++k) {
            auto* f = new QFrame(area);
            f->setObjectName(QString::fromLatin1(kTagPanels[k]));
            f->setFrameShape(QFrame::Box);
            f->setStyleSheet(QStringLiteral("QFrame#%1 { background: #ffffc0; border: 1px solid #806000; }")
                                 .arg(QString::fromLatin1(kTagPanels[k])));
            // The default geometry rows give the same place: left 470, top 50 + 40k; for example,
            // k = 2 gives 130.
            f->setGeometry(470, 50 + 40 * k, 120, 26);
            auto* caption = new QLabel(f);
            caption->setObjectName(QString::fromLatin1(kTagPanels[k]) + QStringLiteral("_caption"));
            caption->setGeometry(4, 3, 112, 20);
            // The caption lets mouse events through to its frame, so a drag that starts on the
            // text still moves the frame.
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            makeMovable(f);
        }
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<Tags2Parts>();
        parts.x = p.find<QLineEdit>("imxetiq2x");
        parts.y = p.find<QLineEdit>("imxetiq2y");
        parts.picture = p.find("imxetiq2");
        // A position typed in moves the picture there.
        for (QLineEdit* e : {parts.x, parts.y})
            QObject::connect(e, &QLineEdit::textEdited, &p, [&parts] {
                bool okX = false, okY = false;
                const int x = parts.x->text().toInt(&okX);
                const int y = parts.y->text().toInt(&okY);
                // Both numbers must parse, and negatives clamp to 0: x = -15, y = 30 moves the
                // picture to (0, 30).
                if (okX && okY) parts.picture->move(std::max(0, x), std::max(0, y));
            });
        for (int k = 0; k < 6; ++k) {
            parts.tags[k] = p.find(kTagPanels[k]);
            auto* caption = p.find<QLabel>(QString::fromLatin1(kTagPanels[k]) + QStringLiteral("_caption"));
            // textChanged fires for loaded text as well as typed text, so each frame's caption
            // follows its tag edit either way.
            QObject::connect(p.find<QLineEdit>(kTags2[k]), &QLineEdit::textChanged, caption,
                             &QLabel::setText);
        }
    };
    s.afterLoad = [](TypePanel& p, Book&, int) {
        // Raised after every load so that the six tag frames stay above the picture in the area's
        // stacking order.
        for (QWidget* tag : p.parts<Tags2Parts>().tags)
            tag->raise();
    };
    return s;
}

// ---- types 32 and 35: series and sort images ----

PanelTable seriesPanel() {
    PanelTable s;
    s.type = 32;
    s.rows = {flag(26, "chserie", "167", "1|")};
    const char* pictures[] = {"imserie1|imserie1tx", "imserie2|imserie2tx", "imserie3|imserie3tx",
                              "imserie4|imserie4tx"};
    const char* numbers[] = {"#1", "#2", "#3", "#4"};
    // The four pictures bind to slots 1 to 4, numbered #1 to #4.
    for (int k = 0; k < 4; ++k)
        s.rows.push_back(img(1 + k, pictures[k], numbers[k]));
    return s;
}

PanelTable sortImagesPanel() {
    PanelTable s;
    s.type = 35;
    s.rows = {flag(8, "modoordeaimx", "155")};
    const char* pictures[] = {"imxordea1|txordeaimx1", "imxordea2|txordeaimx2", "imxordea3|txordeaimx3",
                              "imxordea4|txordeaimx4", "imxordea5|txordeaimx5"};
    const char* numbers[] = {"#1", "#2", "#3", "#4", "#5"};
    // The five pictures bind to slots 1 to 5.
    for (int k = 0; k < 5; ++k)
        s.rows.push_back(img(1 + k, pictures[k], numbers[k]));
    return s;
}

// ---- type 39: who is who 2 ----

namespace {

// Found once in resolve: the sounds toggle, the panel the sound rows are gridded into, and both
// sets of rows over the shared slots 1 to 12.
struct Pairs2Parts : PanelParts {
    QAbstractButton* sounds = nullptr;
    QWidget* soundPanel = nullptr;
    std::vector<const BoundRow*> soundRows;
    std::vector<const BoundRow*> pictureRows;
};

// Shows the twelve cards as sounds or as pictures, from the page's slots.
void showCards(TypePanel& p) {
    const auto& parts = p.parts<Pairs2Parts>();
    const bool sounds = parts.sounds->isChecked();
    parts.soundPanel->setVisible(sounds);
    // The picture's parent widget is hidden, not only the picture, and media on the hidden side is
    // cleared rather than left loaded.
    for (const BoundRow* row : parts.pictureRows) {
        row->widget()->parentWidget()->setVisible(!sounds);
        sounds ? p.clearMedia(*row) : p.showMedia(*row);
    }
    for (const BoundRow* row : parts.soundRows)
        sounds ? p.showMedia(*row) : p.clearMedia(*row);
}

} // namespace

PanelTable pairs2Panel() {
    PanelTable s;
    s.type = 39;
    s.rows = {flag(26, "chparson", "34", "2|1")};
    // A new page pairs pictures with pictures.
    s.newPage = [](Book& b, int page) { b.at(page, 26) = "1"; };
    static const std::string sounds[12] = {
        "parsonbp1|parsontx1", "parsonbp2|parsontx2",   "parsonbp3|parsontx3",   "parsonbp4|parsontx4",
        "parsonbp5|parsontx5", "parsonbp6|parsontx6",   "parsonbp7|parsontx7",   "parsonbp8|parsontx8",
        "parsonbp9|parsontx9", "parsonbp10|parsontx10", "parsonbp11|parsontx11", "parsonbp12|parsontx12"};
    static const std::string pictures[12] = {
        "par2imx1|par2label1", "par2imx2|par2label2",   "par2imx3|par2label3",   "par2imx4|par2label4",
        "par2imx5|par2label5", "par2imx6|par2label6",   "par2imx7|par2label7",   "par2imx8|par2label8",
        "par2imx9|par2label9", "par2imx10|par2label10", "par2imx11|par2label11", "par2imx12|par2label12"};
    static const std::string numbers[12] = {"#1", "#2", "#3", "#4",  "#5",  "#6",
                                            "#7", "#8", "#9", "#10", "#11", "#12"};
    const char* texts[] = {"par2tx1", "par2tx2", "par2tx3", "par2tx4", "par2tx5", "par2tx6"};
    // The six texts bind to slots 19 to 24, two to a line.
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(txt(19 + k, texts[k], "47", k % 2 ? SameLine : 0));
    s.rows.push_back(txt(28, "tempopar2", "101"));
    s.rows.push_back(colour(18, "fondopar2", "@corfondo", "44"));
    s.rows.push_back(colour(29, "carapar2", "@swatch", "103"));
    // Slots 1..12 are sounds or pictures by the page's kind (hooks).
    for (int k = 0; k < 12; ++k)
        s.rows.push_back(snd(1 + k, sounds[k].c_str(), nullptr, StoreOnly));
    for (int k = 0; k < 12; ++k)
        s.rows.push_back(img(1 + k, pictures[k].c_str(), numbers[k].c_str(), StoreOnly));
    s.build = [](TypePanel& p) {
        // The sound cards gather in their own panel, numbered, six a column; the rows build into it.
        auto* panel = new QWidget(&p);
        panel->setObjectName(QStringLiteral("panelparson"));
        p.top()->addWidget(panel);
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<Pairs2Parts>();
        parts.sounds = p.find<QAbstractButton>("chparson");
        parts.soundPanel = p.find("panelparson");
        // The grid lays out the sound rows once they are bound: each row's parent widget is moved
        // into the sound panel.
        auto* grid = new QGridLayout(parts.soundPanel);
        grid->setContentsMargins(0, 0, 0, 0);
        for (const BoundRow& b : p.boundRows()) {
            // Image rows are gathered before the Sound test's continue, so pictures are collected
            // while only sounds go into the grid.
            if (b.row->kind == BindingKind::Image) parts.pictureRows.push_back(&b);
            if (b.row->kind != BindingKind::Sound) continue;
            const int k = static_cast<int>(parts.soundRows.size());
            parts.soundRows.push_back(&b);
            // Six to a column, with a number label and then the row: k = 7 goes to grid row 1, in
            // columns 2 and 3, labelled 8.
            grid->addWidget(new QLabel(QString::number(k + 1), parts.soundPanel), k % 6, (k / 6) * 2);
            grid->addWidget(b.widget()->parentWidget(), k % 6, (k / 6) * 2 + 1);
        }
        // Toggling the kind switches the shown cards at once, without waiting for a load.
        QObject::connect(parts.sounds, &QAbstractButton::toggled, &p, [&p] { showCards(p); });
        // frames refers to the parts' picture rows, so the swatch lambda sees the rows gathered
        // above.
        auto& frames = parts.pictureRows;
        auto* swatch = p.find<ColorSwatch>("fondopar2");
        // On each change of the background swatch, every picture widget is restyled with its
        // colour as background and as a 2-pixel border.
        QObject::connect(swatch, &ColorSwatch::changed, &p, [swatch, &frames] {
            const QString style =
                QStringLiteral("background: %1; border: 2px solid %1;").arg(swatch->colour().name());
            for (const BoundRow* row : frames)
                row->widget()->setStyleSheet(style);
        });
    };
    // Each load shows the cards of the kind the loaded toggle picks and clears the other kind.
    s.afterLoad = [](TypePanel& p, Book&, int) { showCards(p); };
    return s;
}

// ---- type 44: identify images 2 ----

PanelTable identifyImages2Panel() {
    PanelTable s;
    s.type = 44;
    const char* texts[] = {"texto1_arrastra2", "texto2_arrastra2", "texto3_arrastra2"};
    const char* sounds[] = {"iden2sonar1|txarr2son1", "iden2sonar2|txarr2son2", "iden2sonar3|txarr2son3"};
    // Each text and its sound share a line: texts on slots 6 to 8 and sounds on 18 to 20, with
    // pictures on slots 1 to 3 below.
    for (int k = 0; k < 3; ++k) {
        s.rows.push_back(txt(6 + k, texts[k], "47"));
        s.rows.push_back(snd(18 + k, sounds[k], "30", SameLine));
    }
    const char* pictures[] = {"imx1_arrastra2|tximx1_arrastra2", "imx2_arrastra2|tximx2_arrastra2",
                              "imx3_arrastra2|tximx3_arrastra2"};
    const char* numbers[] = {"#1", "#2", "#3"};
    for (int k = 0; k < 3; ++k)
        s.rows.push_back(img(1 + k, pictures[k], numbers[k]));
    return s;
}

// ---- type 51: memory ----

PanelTable memoryPanel() {
    PanelTable s;
    s.type = 51;
    s.rows = {
        txt(18, "cadros2txnumero", "@cells"),      flag(11, "cdr_visible", "100"),
        flag(8, "chcadros2numeros", "210"),        flag(26, "chcadros2alea", "167"),
        img(4, "cadros2imx1|cadros2imxtx1", "#1"), img(5, "cadros2imx2|cadros2imxtx2", "#2"),
    };
    // The player finds which pictures the page has by these two marks.
    s.afterMedia = [](TypePanel& p, const BindingRow& row) {
        // This runs after a media row changes: a picture set on slot 4 writes "1" into slot 1, and
        // one on slot 5 writes "2" into slot 2; emptying a slot leaves its mark as it was.
        Book& b = p.book();
        const int page = p.currentPage();
        if (row.slot == 4 && !b.at(page, 4).empty()) b.at(page, 1) = "1";
        if (row.slot == 5 && !b.at(page, 5).empty()) b.at(page, 2) = "2";
    };
    return s;
}

} // namespace tabrix
