// Binding tables of the page types whose panels are their table alone (plus a hook or two).
#include "book/Book.h"
#include "editor/ColorSwatch.h"
#include "editor/PageRowHelpers.h"
#include "editor/PageTypes.h"
#include "editor/PictureBox.h"
#include "editor/TypePanel.h"

#include <QLineEdit>

namespace tabrix {

using namespace rows;

// Type 1: the question in wide text 0, then four answers whose text, second text and correct flag
// share one line; answer k uses slots 2+k, 6+k and 19+k, so the third (k = 2) takes 4, 8 and 21.
TypeSpec multipleAnswerSpec() {
    TypeSpec s;
    s.type = 1;
    s.rows = {wide(0, "memult", "11")};
    const char* answers[] = {"txtmult1", "txtmult2", "txtmult3", "txtmult4"};
    const char* seconds[] = {"txtmulta1", "txtmulta2", "txtmulta3", "txtmulta4"};
    const char* correct[] = {"chktest1", "chktest2", "chktest3", "chktest4"};
    for (int k = 0; k < 4; ++k) {
        s.rows.push_back(txt(2 + k, answers[k], "76"));
        s.rows.push_back(txt(6 + k, seconds[k], nullptr, SameLine));
        s.rows.push_back(flag(19 + k, correct[k], "53", nullptr, SameLine));
    }
    // The picture's alternative text goes in slot 33, and the picture goes in slot 14 with its own
    // name edit, txtresp.
    s.rows.push_back(txt(33, "altimxtest", "Alt"));
    s.rows.push_back(img(14, "Image4|txtresp", "126"));
    return s;
}

// Type 6: two boxes named in slots 1 and 2, and six texts in slots 3 to 8. Each text is followed
// on its line by a two-button choice storing 1 or 2 in slots 19 to 24, captioned like the two box
// names.
TypeSpec classifyTextsSpec() {
    TypeSpec s;
    s.type = 6;
    s.rows = {txt(1, "nomcaixa1", "79"), txt(2, "nomcaixa2", "80")};
    const char* texts[] = {"Edit45", "edit46", "edit47", "edit48", "edit49", "edit50"};
    const char* pairs[] = {"checkbox5|checkbox6",   "checkbox7|checkbox8",   "checkbox9|checkbox10",
                           "checkbox11|checkbox12", "checkbox13|checkbox14", "checkbox15|checkbox16"};
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(txt(3 + k, texts[k], "98"));
        s.rows.push_back(choice(19 + k, pairs[k], "1|2", nullptr, "2", "79|80", SameLine));
    }
    s.rows.push_back(inv(26, "chtxtcla", "112"));
    s.rows.push_back(txt(27, "trp1", "68", 0, "100"));
    s.rows.push_back(txt(28, "trp2", nullptr, SameLine, "100"));
    // These two pictures name no edit, so they take the panel's shared name edit.
    s.rows.push_back(img(9, "caixaimx1", "79"));
    s.rows.push_back(img(10, "caixaimx2", "80"));
    return s;
}

TypeSpec classifyImagesSpec() {
    TypeSpec s;
    s.type = 7;
    s.rows = {txt(1, "nomcaixaim1", "79"), txt(2, "nomcaixaim2", "80")};
    // The buttons stand for 1 and 2 in the order written, so from the second pair on, the
    // higher-numbered check box stores 1.
    const char* pairs[] = {"checkbox17|checkbox18", "checkbox20|checkbox19", "checkbox22|checkbox21",
                           "checkbox24|checkbox23", "checkbox26|checkbox25", "checkbox28|checkbox27"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(choice(19 + k, pairs[k], "1|2", nullptr, "2", "79|80"));
    s.rows.push_back(flag(11, "chimxclac", "74"));
    s.rows.push_back(inv(26, "chimxcla", "112"));
    s.rows.push_back(txt(27, "trp3", "68", 0, "100"));
    s.rows.push_back(txt(28, "trp4", nullptr, SameLine, "100"));
    // An empty slot 18 shows one of the book's colours and receives it.
    s.rows.push_back(colour(18, "imcorfondo", "@corfondo", "44"));
    const char* pictures[] = {"imxcla1", "imxcla2", "imxcla3", "imxcla4", "imxcla5", "imxcla6"};
    const char* numbers[] = {"1", "2", "3", "4", "5", "6"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(3 + k, pictures[k], numbers[k]));
    s.rows.push_back(img(9, "imxcaixa1", "79"));
    s.rows.push_back(img(10, "imxcaixa2", "80"));
    // Tints the six picture frames with the colour imcorfondo holds when the hook runs.
    s.afterLoad = [](TypePanel& p, Book&, int) {
        paintFrames(p, "imcorfondo", {"imxcla1", "imxcla2", "imxcla3", "imxcla4", "imxcla5", "imxcla6"});
    };
    return s;
}

// Type 8: three sentences, each with a second text and a sound; sentence k takes slots 1+k, 4+k
// and 7+k, so the second (k = 1) takes 2, 5 and 8.
TypeSpec sentencesSpec() {
    TypeSpec s;
    s.type = 8;
    const char* sentences[] = {"Edit5", "Edit6", "Edit9"};
    const char* visible[] = {"Edit1", "Edit3", "Edit8"};
    const char* sounds[] = {"plson2|txtfrson1", "plson3|txtfrson2", "plson4|txtfrson3"};
    for (int k = 0; k < 3; ++k) {
        s.rows.push_back(txt(1 + k, sentences[k], "85"));
        s.rows.push_back(txt(4 + k, visible[k], "100"));
        s.rows.push_back(snd(7 + k, sounds[k], "30"));
    }
    return s;
}

// Type 10: four questions in slots 1 to 4, each with its answer on the same line in slots 5 to 8.
TypeSpec questionsSpec() {
    TypeSpec s;
    s.type = 10;
    const char* questions[] = {"txtpreg1", "txtpreg2", "txtpreg3", "txtpreg4"};
    const char* answers[] = {"txtresp1", "txtresp2", "txtresp3", "txtresp4"};
    for (int k = 0; k < 4; ++k) {
        s.rows.push_back(txt(1 + k, questions[k], "11"));
        s.rows.push_back(txt(5 + k, answers[k], nullptr, SameLine));
    }
    // "No order": ticked unless the slot is "1", stored as an empty text when ticked.
    s.rows.push_back(inv(26, "pregch", "113", "|1"));
    s.rows.push_back(img(14, "Image12|txtpregim", "126"));
    return s;
}

TypeSpec identifyImagesSpec() {
    TypeSpec s;
    s.type = 11;
    const char* texts[] = {"txtridimx1", "txtridimx2", "txtridimx3", "txtridimx4", "txtridimx5"};
    for (int k = 0; k < 5; ++k)
        s.rows.push_back(txt(6 + k, texts[k], "47"));
    // Slot 26 is a two-button choice between the stored values 1 and 3.
    s.rows.push_back(choice(26, "op1imaxeid|op2imaxeid", "1|3", "1", "1", "158|107"));
    // Slots 1 to 5 are pictures, each with its own name edit and no caption.
    const char* pictures[] = {"Image16|txtidimx1", "Image5|txtidimx2", "Image6|txtidimx3", "Image9|txtidimx4",
                              "Image8|txtidimx5"};
    for (int k = 0; k < 5; ++k)
        s.rows.push_back(img(1 + k, pictures[k]));
    return s;
}

// Type 12: six thumbnails in slots 1 to 6. Each has a caption (19 to 24), a file name (7 to 12)
// and a sound (13 to 18), all on one line.
TypeSpec imageGallerySpec() {
    TypeSpec s;
    s.type = 12;
    const char* captions[] = {"txtgimax1", "txtgimax2", "txtgimax3", "txtgimax4", "txtgimax5", "txtgimax6"};
    const char* big[] = {"txtimaxg1", "txtimaxg2", "txtimaxg3", "txtimaxg4", "txtimaxg5", "txtimaxg6"};
    const char* sounds[] = {"imxgaleriabp13|imxgaleriatx13", "imxgaleriabp14|imxgaleriatx14",
                            "imxgaleriabp15|imxgaleriatx15", "imxgaleriabp16|imxgaleriatx16",
                            "imxgaleriabp17|imxgaleriatx17", "imxgaleriabp18|imxgaleriatx18"};
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(txt(19 + k, captions[k], "47"));
        s.rows.push_back(file(7 + k, big[k], nullptr, SameLine));
        s.rows.push_back(snd(13 + k, sounds[k], nullptr, SameLine));
    }
    // With on "1" and off "0", the box is ticked unless the slot is "0", so an empty slot loads
    // ticked, and a ticked box stores "1".
    s.rows.push_back(inv(29, "chvercimaxe", "74", "1|0"));
    const char* thumbs[] = {"gimax1", "gimax2", "gimax3", "gimax4", "gimax5", "gimax6"};
    const char* numbers[] = {"1", "2", "3", "4", "5", "6"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(1 + k, thumbs[k], numbers[k]));
    return s;
}

TypeSpec dragTextsSpec() {
    TypeSpec s;
    s.type = 13;
    // Type 13: five lines, each with a text in slots 1 to 5 beside a text in slots 6 to 10; the
    // arrays pair Edit35 with Edit38 and Edit37 with Edit36.
    const char* dragged[] = {"Edit35", "Edit37", "Edit39", "Edit42", "Edit44"};
    const char* fixed[] = {"Edit38", "Edit36", "Edit40", "Edit41", "Edit43"};
    for (int k = 0; k < 5; ++k) {
        s.rows.push_back(txt(1 + k, dragged[k], "90"));
        s.rows.push_back(txt(6 + k, fixed[k], "89", SameLine));
    }
    return s;
}

TypeSpec dragImagesSpec() {
    TypeSpec s;
    s.type = 14;
    const char* texts[] = {"txtarrastra1", "txtarrastra2", "txtarrastra3"};
    const char* sounds[] = {"SpeedButton156|txtarson1", "SpeedButton158|txtarson2",
                            "SpeedButton160|txtarson3"};
    for (int k = 0; k < 3; ++k) {
        s.rows.push_back(txt(7 + k, texts[k], "47"));
        s.rows.push_back(snd(10 + k, sounds[k], nullptr, SameLine));
    }
    // Default "@swatch": an empty slot takes whatever colour the swatch shows at load time, and
    // that colour is written back.
    s.rows.push_back(colour(18, "bcarrastra", "@swatch", "43"));
    // Slots 1 to 3 hold arrimx4 to arrimx6, and slots 4 to 6 hold arrimx1 to arrimx3.
    const char* pictures[] = {"arrimx4|imarrtxt4", "arrimx5|imarrtxt5", "arrimx6|imarrtxt6",
                              "arrimx1|imarrtxt1", "arrimx2|imarrtxt2", "arrimx3|imarrtxt3"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(1 + k, pictures[k]));
    s.afterLoad = [](TypePanel& p, Book&, int) {
        paintFrames(p, "bcarrastra", {"arrimx1", "arrimx2", "arrimx3", "arrimx4", "arrimx5", "arrimx6"});
    };
    // The player finds these sounds by their bare file names.
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        for (int k = 0; k < 3; ++k)
            if (auto* e = p.control<QLineEdit>(QStringLiteral("txtarson%1").arg(k + 1)))
                b.at(page, 10 + k) = e->text().toStdString();
    };
    return s;
}

TypeSpec pairsSpec() {
    TypeSpec s;
    s.type = 17;
    // Type 17: a text in slot 28, a colour in slot 18 that defaults to a book colour, and a colour
    // in slot 29 that defaults to the swatch's current one.
    s.rows = {txt(28, "caratempo", "101"), colour(18, "caracol", "@corfondo", "44"),
              colour(29, "caratapa", "@swatch", "103")};
    const char* pictures[] = {"caraim1|cara1", "caraim2|cara2", "caraim3|cara3",
                              "caraim4|cara4", "caraim5|cara5", "caraim6|cara6"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(1 + k, pictures[k]));
    s.afterLoad = [](TypePanel& p, Book&, int) {
        paintFrames(p, "caracol", {"caraim1", "caraim2", "caraim3", "caraim4", "caraim5", "caraim6"});
    };
    return s;
}

TypeSpec completeSpec() {
    TypeSpec s;
    s.type = 18;
    for (int k = 1; k <= 6; ++k) {
        // Static, since the rows keep only the c_str pointers; the strings must outlive every spec
        // built from them.
        static const std::string names[6][3] = {
            {"completa1", "completan1", "completap1"}, {"completa2", "completan2", "completap2"},
            {"completa3", "completan3", "completap3"}, {"completa4", "completan4", "completap4"},
            {"completa5", "completan5", "completap5"}, {"completa6", "completan6", "completap6"}};
        // Row k of six uses slots k, 6 + k and 18 + k on one line: k = 3 gives 3, 9 and 21.
        s.rows.push_back(txt(k, names[k - 1][0].c_str(), "47"));
        s.rows.push_back(txt(6 + k, names[k - 1][1].c_str(), nullptr, SameLine));
        s.rows.push_back(txt(18 + k, names[k - 1][2].c_str(), nullptr, SameLine));
    }
    // Slot 26 is a choice of three buttons storing 1, 2 or 3.
    s.rows.push_back(choice(26, "modorel1|modorel2|modorel3", "1|2|3", nullptr, nullptr, "105|106|107"));
    return s;
}

// Type 19: the word in slot 2, a text in wide text 0, flags in slots 26 and 8, a text in slot 6,
// and a picture in slot 14 with its alternative text in 33.
TypeSpec secretWordSpec() {
    TypeSpec s;
    s.type = 19;
    s.rows = {txt(2, "segpal", "28"),
              wide(0, "segtext", "47"),
              flag(26, "chsegreda1", "187"),
              flag(8, "chsegreda2", "181"),
              txt(6, "tecladosegreda", "190"),
              txt(33, "altimsegreda", "Alt"),
              img(14, "segimax|segnomimax", "126")};
    return s;
}

// Type 21: six captions in slots 19 to 24, each with a sound beside it in 13 to 18, and six
// pictures in slots 1 to 6.
TypeSpec soundGallerySpec() {
    TypeSpec s;
    s.type = 21;
    const char* captions[] = {"txtsonimx1", "txtsonimx2", "txtsonimx3",
                              "txtsonimx4", "txtsonimx5", "txtsonimx6"};
    // The play buttons are numbered out of order; slot 13 + k still goes with txtson k + 1.
    const char* sounds[] = {"SpeedButton35|txtson1", "SpeedButton37|txtson2", "SpeedButton39|txtson3",
                            "SpeedButton45|txtson4", "SpeedButton43|txtson5", "SpeedButton41|txtson6"};
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(txt(19 + k, captions[k], "47"));
        s.rows.push_back(snd(13 + k, sounds[k], nullptr, SameLine));
    }
    // The same "1|0" pair as the image gallery's: an empty slot loads ticked.
    s.rows.push_back(inv(29, "chvercsons", "74", "1|0"));
    const char* pictures[] = {"sonimx1", "sonimx2", "sonimx3", "sonimx4", "sonimx5", "sonimx6"};
    const char* numbers[] = {"1", "2", "3", "4", "5", "6"};
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(img(1 + k, pictures[k], numbers[k]));
    return s;
}

// Type 22: five answers in slots 6 to 10, each with a sound in 18 to 22, and five pictures with
// name edits in slots 1 to 5.
TypeSpec identifySoundsSpec() {
    TypeSpec s;
    s.type = 22;
    const char* answers[] = {"txtidrson1", "txtidrson2", "txtidrson3", "txtidrson4", "txtidrson5"};
    const char* sounds[] = {"SpeedButton65|txtidson1", "SpeedButton49|txtidson2", "SpeedButton67|txtidson3",
                            "SpeedButton76|txtidson4", "SpeedButton73|txtidson5"};
    for (int k = 0; k < 5; ++k) {
        s.rows.push_back(txt(6 + k, answers[k], "76"));
        s.rows.push_back(snd(18 + k, sounds[k], nullptr, SameLine));
    }
    // Three buttons storing 2, 4 or 5 in slot 26.
    s.rows.push_back(choice(26, "op1sonid|op2sonid|op3sonid", "2|4|5", "2", "5", "158|107|170"));
    const char* pictures[] = {"Image22|txtidsonimx1", "Image10|txtidsonimx2", "Image11|txtidsonimx3",
                              "Image14|txtidsonimx4", "Image13|txtidsonimx5"};
    for (int k = 0; k < 5; ++k)
        s.rows.push_back(img(1 + k, pictures[k]));
    return s;
}

} // namespace tabrix
