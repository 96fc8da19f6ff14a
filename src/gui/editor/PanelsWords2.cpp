// Panels of the later word pages: sort texts, pyramid, orthography, dictation, relations, classify,
// sentences 2 and letters.
#include "book/Book.h"
#include "editor/PageRowHelpers.h"
#include "editor/PanelTables.h"

namespace tabrix {

using namespace rows;

// ---- type 34: sort texts ----

PanelTable sortTextsPanel() {
    PanelTable s;
    s.type = 34;
    // The choice's buttons are listed as chordea2, chordea0, chordea1 against the values 0|1|2, so
    // the digit in a button's name is not the value beside it in the list.
    s.rows = {
        txt(1, "txpalabra", "47"),
        flag(8, "modoordea", "155"),
        choice(26, "chordea2|chordea0|chordea1", "0|1|2", nullptr, nullptr, "158|170|107"),
        img(14, "Image61|LabeledEdit8", "126"),
    };
    return s;
}

// ---- type 37: pyramid ----

PanelTable pyramidPanel() {
    PanelTable s;
    s.type = 37;
    const char* words[] = {"txpira1", "txpira2", "txpira3", "txpira4", "txpira5", "txpira6"};
    // Even k opens a line and odd k joins it, so the six words in slots 1..6 sit two to a line:
    // txpira1 and txpira2 on the first line, txpira5 and txpira6 on the third.
    for (int k = 0; k < 6; ++k)
        s.rows.push_back(txt(1 + k, words[k], "70", k % 2 ? SameLine : 0));
    // The text in slot 0 comes after the words and opens a line of its own, so buildRows lets it
    // span the columns that the word pairs use.
    s.rows.push_back(wide(0, "textopir", "47"));
    return s;
}

// ---- type 43: orthography ----

PanelTable orthographyPanel() {
    PanelTable s;
    s.type = 43;
    // The caption of slot 19 starts with '@', which captionPattern turns into the named entry
    // {other_letters} instead of a numbered one.
    s.rows = {
        txt(1, "palabra_ortograf", "70"),
        txt(19, "otras_ortograf", "@other_letters"),
        wide(0, "texto_ortograf", "47"),
        img(14, "imxortograf|tximxortograf", "126"),
    };
    return s;
}

// ---- type 45: dictation ----

PanelTable dictationPanel() {
    PanelTable s;
    s.type = 45;
    s.rows = {
        wide(0, "texto_dictado", "47"),        snd(9, "playson_dictado|son_dictado", "30"),
        flag(8, "chktexto_dictado", "200"),    flag(26, "chkerros_dictado", "201"),
        img(14, "imxdicta|tximxdicta", "126"),
    };
    return s;
}

// ---- type 46: relations ----

PanelTable relationsPanel() {
    PanelTable s;
    s.type = 46;
    for (int k = 1; k <= 6; ++k) {
        // The array is static, so the c_str pointers handed to the rows still point at live
        // strings after the function returns.
        static const std::string names[6][3] = {{"relacionatx1", "relaciona2tx1", "relaciona3tx1"},
                                                {"relacionatx2", "relaciona2tx2", "relaciona3tx2"},
                                                {"relacionatx3", "relaciona2tx3", "relaciona3tx3"},
                                                {"relacionatx4", "relaciona2tx4", "relaciona3tx4"},
                                                {"relacionatx5", "relaciona2tx5", "relaciona3tx5"},
                                                {"relacionatx6", "relaciona2tx6", "relaciona3tx6"}};
        // Each relation fills one line of three fields in slots k, 6 + k and 18 + k: relation 1
        // uses slots 1, 7 and 19, and relation 6 uses slots 6, 12 and 24.
        s.rows.push_back(txt(k, names[k - 1][0].c_str(), "47"));
        s.rows.push_back(txt(6 + k, names[k - 1][1].c_str(), "215", SameLine));
        s.rows.push_back(txt(18 + k, names[k - 1][2].c_str(), "215", SameLine));
    }
    return s;
}

// ---- type 47: classify ----

PanelTable classifyPanel() {
    PanelTable s;
    s.type = 47;
    // The group names share slot 1 as one comma list.
    s.rows.push_back(commas(1, "clasifica2catx1|clasifica2catx2|clasifica2catx3|clasifica2catx4", "216"));
    const char* words[] = {"clasifica2paltx1", "clasifica2paltx2", "clasifica2paltx3",
                           "clasifica2paltx4", "clasifica2paltx5", "clasifica2paltx6"};
    const char* groups[] = {"clasifica2detx1", "clasifica2detx2", "clasifica2detx3",
                            "clasifica2detx4", "clasifica2detx5", "clasifica2detx6"};
    // Word k goes in slot 3 + k and its group in slot 19 + k on the same line, filling slots 3..8
    // and 19..24.
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(txt(3 + k, words[k], "70"));
        s.rows.push_back(txt(19 + k, groups[k], "216", SameLine));
    }
    return s;
}

// ---- type 48: sentences 2 ----

PanelTable sentences2Panel() {
    PanelTable s;
    s.type = 48;
    const char* sentences[] = {"frases2tx1", "frases2tx2", "frases2tx3", "frases2tx4", "frases2tx5"};
    const char* sounds[] = {"frases2sonbt1|frases2sontx1", "frases2sonbt2|frases2sontx2",
                            "frases2sonbt3|frases2sontx3", "frases2sonbt4|frases2sontx4",
                            "frases2sonbt5|frases2sontx5"};
    // Sentences fill slots 1..5 and their sounds fill slots 7..11, each sound on the line of its
    // sentence.
    for (int k = 0; k < 5; ++k) {
        s.rows.push_back(txt(1 + k, sentences[k], "85"));
        s.rows.push_back(snd(7 + k, sounds[k], "30", SameLine));
    }
    s.rows.push_back(flag(26, "chfrases2", "158"));
    const char* pictures[] = {"frases2imx1|frases2imxtx1", "frases2imx2|frases2imxtx2",
                              "frases2imx3|frases2imxtx3", "frases2imx4|frases2imxtx4",
                              "frases2imx5|frases2imxtx5"};
    const char* numbers[] = {"#1", "#2", "#3", "#4", "#5"};
    // Pictures fill slots 19..23. A '#' caption is shown as the bare text after the '#', so the
    // captions read 1 to 5.
    for (int k = 0; k < 5; ++k)
        s.rows.push_back(img(19 + k, pictures[k], numbers[k]));
    return s;
}

// ---- type 50: letters ----

PanelTable lettersPanel() {
    PanelTable s;
    s.type = 50;
    const char* words[] = {"letrastx1", "letrastx2", "letrastx3"};
    const char* sounds[] = {"letrasusonar1|letrasusontx1", "letrasusonar2|letrasusontx2",
                            "letrasusonar3|letrasusontx3"};
    // Words go in slots 1..3 with their sounds in slots 10..12 on the same lines; the pictures
    // below take slots 4..6.
    for (int k = 0; k < 3; ++k) {
        s.rows.push_back(txt(1 + k, words[k], "70"));
        s.rows.push_back(snd(10 + k, sounds[k], "30", SameLine));
    }
    const char* pictures[] = {"letrasuimx1|letrasimxtx1", "letrasuimx2|letrasimxtx2",
                              "letrasuimx3|letrasimxtx3"};
    const char* numbers[] = {"#1", "#2", "#3"};
    for (int k = 0; k < 3; ++k)
        s.rows.push_back(img(4 + k, pictures[k], numbers[k]));
    return s;
}

} // namespace tabrix
