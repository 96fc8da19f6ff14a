// Panel tables of the image family whose pictures sit in a row of boxes: puzzle, classify images,
// identify images, the two galleries, drag images, pairs and identify sounds.
#include "book/Book.h"
#include "editor/PanelTables.h"
#include "shared/PageRowHelpers.h"
#include "shared/PictureBox.h"

#include <QLineEdit>
#include <QPainter>

namespace tabrix {

using namespace rows;

// ---- type 3: puzzle ----

namespace {

// The three widget pointers stay null until resolve fills them by object name; afterLoad and
// afterStore dereference them without checks, so resolve has to run first.
struct PuzzleParts : PanelParts {
    PictureBox* picture = nullptr;
    QLineEdit* rows = nullptr;
    QLineEdit* columns = nullptr;
};

} // namespace

// Rows 9 and 10 hold the grid counts that afterLoad reads from the book and afterStore writes from
// the "filas" and "colum" edits, so the slot numbers in those rows and in the hooks must stay the
// same.
PanelTable puzzlePanel() {
    PanelTable s;
    s.type = 3;
    s.rows = {
        txt(9, "filas", "65", 0, "1"),
        txt(10, "colum", "66", SameLine, "1"),
        flag(4, "reixa", "67"),
        txt(2, "tranpuz", "{68} {126}"),
        txt(3, "tranpfondo", "{68} {40}", SameLine, "100"),
        choice(8, "chpuzzle1|chpuzzle2", "0|1", "0", "1", "{8} 1|{8} 2"),
        img(14, "Image1|impuzle", "126"),
        img(6, "Image15|impfondo", "64"),
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<PuzzleParts>();
        // "Image1" is the first half of the slot-14 picture row's "Image1|impuzle", so this is the
        // box that row fills.
        parts.picture = p.find<PictureBox>("Image1");
        parts.rows = p.find<QLineEdit>("filas");
        parts.columns = p.find<QLineEdit>("colum");
    };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        // The grid the puzzle will cut the picture along, drawn over it.
        PictureBox* picture = p.parts<PuzzleParts>().picture;
        // A placeholder, or a picture at most one pixel wide, gets no grid, so an empty box stays
        // plain.
        if (picture->pictureSize().width() <= 1 || picture->isPlaceholder()) return;
        // The counts come from the book, not the edits; an empty or non-numeric text gives toInt
        // 0, and max lifts it to 1, which draws no line in that direction.
        const int rows = std::max(1, QString::fromStdString(b.at(page, 9)).toInt());
        const int columns = std::max(1, QString::fromStdString(b.at(page, 10)).toInt());
        // Lines are painted onto a local QPixmap value, which is then shown in place of the plain
        // picture.
        QPixmap lined = picture->pixmap();
        QPainter g(&lined);
        g.setPen(QPen(QColor(0xff, 0x80, 0x40), 1));
        // Each loop starts at 1 and stops before the count, so no line lands on an edge: 3 rows on
        // a 300-pixel-high picture give lines at y 100 and 200, and integer division keeps each on
        // a whole pixel.
        for (int r = 1; r < rows; ++r)
            g.drawLine(0, lined.height() * r / rows, lined.width(), lined.height() * r / rows);
        for (int c = 1; c < columns; ++c)
            g.drawLine(lined.width() * c / columns, 0, lined.width() * c / columns, lined.height());
        // The painter is ended before the pixmap is handed on, so it no longer paints on it.
        g.end();
        // The qualified call uses QLabel's own setPixmap rather than any PictureBox member of that
        // name.
        picture->QLabel::setPixmap(lined);
    };
    // An empty count edit is refilled with "1" before storing, so the book never holds an empty
    // count and the edit shows what was stored.
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        const auto& parts = p.parts<PuzzleParts>();
        // Each edit is paired with its slot, the same slots 9 and 10 as the text rows above.
        for (auto [e, slot] : {std::pair{parts.rows, 9}, std::pair{parts.columns, 10}}) {
            if (e->text().isEmpty()) e->setText(QStringLiteral("1"));
            b.at(page, slot) = e->text().toStdString();
        }
    };
    return s;
}

// ---- type 7: classify images ----

PanelTable classifyImagesPanel() {
    PanelTable s;
    s.type = 7;
    // Captions 79 and 80 on the two box names are the same captions used for the two options of
    // every choice below and for the two box pictures in slots 9 and 10.
    s.rows = {txt(1, "nomcaixaim1", "79"), txt(2, "nomcaixaim2", "80")};
    const char* pairs[] = {"checkbox17|checkbox18", "checkbox20|checkbox19", "checkbox22|checkbox21",
                           "checkbox24|checkbox23", "checkbox26|checkbox25", "checkbox28|checkbox27"};
    // One choice per picture in slots 19 to 24, each joining two checkbox names with values 1 and
    // 2: k 0 gives slot 19 with "checkbox17|checkbox18"; from the second pair on, the
    // higher-numbered name comes first.
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(choice(19 + k, pairs[k], "1|2", nullptr, "2", "79|80"));
    s.rows.push_back(flag(11, "chimxclac", "74"));
    s.rows.push_back(inv(26, "chimxcla", "112"));
    s.rows.push_back(txt(27, "trp3", "{68} {79}", 0, "100"));
    s.rows.push_back(txt(28, "trp4", "{68} {80}", SameLine, "100"));
    // The colour row's name "imcorfondo" is also handed to paintFramesOnLoad below, so the two
    // must stay equal.
    s.rows.push_back(colour(18, "imcorfondo", "@corfondo", "44"));
    const char* pictures[] = {"imxcla1", "imxcla2", "imxcla3", "imxcla4", "imxcla5", "imxcla6"};
    const char* numbers[] = {"#1", "#2", "#3", "#4", "#5", "#6"};
    // The six pictures take slots 3 to 8 with captions "#1" to "#6"; the two box pictures follow
    // in slots 9 and 10, so slots 3 to 10 form one run.
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(3 + k, pictures[k], numbers[k]));
    s.rows.push_back(img(9, "imxcaixa1", "79"));
    s.rows.push_back(img(10, "imxcaixa2", "80"));
    // The names given here must match the names used in the colour and picture rows above.
    paintFramesOnLoad(s, "imcorfondo", {"imxcla1", "imxcla2", "imxcla3", "imxcla4", "imxcla5", "imxcla6"});
    return s;
}

// ---- type 11: identify images ----

PanelTable identifyImagesPanel() {
    PanelTable s;
    s.type = 11;
    const char* texts[] = {"txtridimx1", "txtridimx2", "txtridimx3", "txtridimx4", "txtridimx5"};
    // Five answer texts in slots 6 to 10, one beside each picture slot 1 to 5 below.
    for (int k = 0; k < 5; ++k)
        s.rows.push_back(txt(6 + k, texts[k], "47"));
    // The two options store 1 and 3, not 1 and 2.
    s.rows.push_back(choice(26, "op1imaxeid|op2imaxeid", "1|3", "1", "1", "158|107"));
    // The picture names are not numbered in order, so the position in this list decides the slot:
    // "Image16" goes to slot 1 and "Image8" to slot 5.
    const char* pictures[] = {"Image16|txtidimx1", "Image5|txtidimx2", "Image6|txtidimx3", "Image9|txtidimx4",
                              "Image8|txtidimx5"};
    for (int k = 0; k < 5; ++k)
        s.rows.push_back(img(1 + k, pictures[k]));
    return s;
}

// ---- type 12: image gallery ----

PanelTable imageGalleryPanel() {
    PanelTable s;
    s.type = 12;
    const char* captions[] = {"txtgimax1", "txtgimax2", "txtgimax3", "txtgimax4", "txtgimax5", "txtgimax6"};
    const char* big[] = {"txtimaxg1", "txtimaxg2", "txtimaxg3", "txtimaxg4", "txtimaxg5", "txtimaxg6"};
    const char* sounds[] = {"imxgaleriabp13|imxgaleriatx13", "imxgaleriabp14|imxgaleriatx14",
                            "imxgaleriabp15|imxgaleriatx15", "imxgaleriabp16|imxgaleriatx16",
                            "imxgaleriabp17|imxgaleriatx17", "imxgaleriabp18|imxgaleriatx18"};
    // For picture k the caption goes to slot 19+k, the file to 7+k and the sound to 13+k: k 0
    // gives 19, 7 and 13, k 5 gives 24, 12 and 18, so the three runs never overlap.
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(txt(19 + k, captions[k], "47"));
        s.rows.push_back(file(7 + k, big[k], "88", SameLine));
        s.rows.push_back(snd(13 + k, sounds[k], "30", SameLine));
    }
    s.rows.push_back(inv(29, "chvercimaxe", "74", "1|0"));
    const char* thumbs[] = {"gimax1", "gimax2", "gimax3", "gimax4", "gimax5", "gimax6"};
    const char* numbers[] = {"#1", "#2", "#3", "#4", "#5", "#6"};
    // The thumbnails take slots 1 to 6, below every slot used by the loop above.
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(1 + k, thumbs[k], numbers[k]));
    return s;
}

// ---- type 14: drag images ----

PanelTable dragImagesPanel() {
    PanelTable s;
    s.type = 14;
    const char* texts[] = {"txtarrastra1", "txtarrastra2", "txtarrastra3"};
    const char* sounds[] = {"SpeedButton156|txtarson1", "SpeedButton158|txtarson2",
                            "SpeedButton160|txtarson3"};
    // Text k goes to slot 7+k and its sound to 10+k, giving slots 7 to 9 and 10 to 12.
    for (int k = 0; k < 3; ++k) {
        s.rows.push_back(txt(7 + k, texts[k], "47"));
        s.rows.push_back(snd(10 + k, sounds[k], "30", SameLine));
    }
    s.rows.push_back(colour(18, "bcarrastra", "@swatch", "43"));
    // The list starts with "arrimx4", so slot 1 is "arrimx4" and slot 4 is "arrimx1"; the frame
    // call below takes the same six names in a different order.
    const char* pictures[] = {"arrimx4|imarrtxt4", "arrimx5|imarrtxt5", "arrimx6|imarrtxt6",
                              "arrimx1|imarrtxt1", "arrimx2|imarrtxt2", "arrimx3|imarrtxt3"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(1 + k, pictures[k]));
    paintFramesOnLoad(s, "bcarrastra", {"arrimx1", "arrimx2", "arrimx3", "arrimx4", "arrimx5", "arrimx6"});
    return s;
}

// ---- type 17: pairs ----

PanelTable pairsPanel() {
    PanelTable s;
    s.type = 17;
    // Two colour rows sit in slots 18 and 29, and the text in slot 28; the pictures below take
    // slots 1 to 6.
    s.rows = {txt(28, "caratempo", "101"), colour(18, "caracol", "@corfondo", "44"),
              colour(29, "caratapa", "@swatch", "103")};
    const char* pictures[] = {"caraim1|cara1", "caraim2|cara2", "caraim3|cara3",
                              "caraim4|cara4", "caraim5|cara5", "caraim6|cara6"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(1 + k, pictures[k]));
    paintFramesOnLoad(s, "caracol", {"caraim1", "caraim2", "caraim3", "caraim4", "caraim5", "caraim6"});
    return s;
}

// ---- type 21: sound gallery ----

PanelTable soundGalleryPanel() {
    PanelTable s;
    s.type = 21;
    const char* captions[] = {"txtsonimx1", "txtsonimx2", "txtsonimx3",
                              "txtsonimx4", "txtsonimx5", "txtsonimx6"};
    // The button names are not in order, so the list position alone sets the slot: "SpeedButton45"
    // is sound 4 in slot 16.
    const char* sounds[] = {"SpeedButton35|txtson1", "SpeedButton37|txtson2", "SpeedButton39|txtson3",
                            "SpeedButton45|txtson4", "SpeedButton43|txtson5", "SpeedButton41|txtson6"};
    // Captions take slots 19 to 24 and sounds 13 to 18, the same runs as the image gallery, with
    // no file rows in slots 7 to 12.
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(txt(19 + k, captions[k], "47"));
        s.rows.push_back(snd(13 + k, sounds[k], "30", SameLine));
    }
    s.rows.push_back(inv(29, "chvercsons", "74", "1|0"));
    const char* pictures[] = {"sonimx1", "sonimx2", "sonimx3", "sonimx4", "sonimx5", "sonimx6"};
    const char* numbers[] = {"#1", "#2", "#3", "#4", "#5", "#6"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(1 + k, pictures[k], numbers[k]));
    return s;
}

// ---- type 22: identify sounds ----

PanelTable identifySoundsPanel() {
    PanelTable s;
    s.type = 22;
    const char* answers[] = {"txtidrson1", "txtidrson2", "txtidrson3", "txtidrson4", "txtidrson5"};
    const char* sounds[] = {"SpeedButton65|txtidson1", "SpeedButton49|txtidson2", "SpeedButton67|txtidson3",
                            "SpeedButton76|txtidson4", "SpeedButton73|txtidson5"};
    // Answer k goes to slot 6+k and its sound to 18+k, giving slots 6 to 10 and 18 to 22.
    for (int k = 0; k < 5; ++k) {
        s.rows.push_back(txt(6 + k, answers[k], "76"));
        s.rows.push_back(snd(18 + k, sounds[k], "30", SameLine));
    }
    // Three options with stored values 2, 4 and 5 in slot 26.
    s.rows.push_back(choice(26, "op1sonid|op2sonid|op3sonid", "2|4|5", "2", "5", "158|107|170"));
    const char* pictures[] = {"Image22|txtidsonimx1", "Image10|txtidsonimx2", "Image11|txtidsonimx3",
                              "Image14|txtidsonimx4", "Image13|txtidsonimx5"};
    // The five pictures take slots 1 to 5, beside answers 6 to 10.
    for (int k = 0; k < 5; ++k)
        s.rows.push_back(img(1 + k, pictures[k]));
    return s;
}

} // namespace tabrix
