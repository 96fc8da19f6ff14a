// Panel tables of the question family: multiple answer, questions, complete and secret word.
#include "editor/PanelTables.h"
#include "shared/CaptionPatterns.h"
#include "shared/PageRowHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tabrix {

using namespace rows;

// Each row's number is the page slot it binds: the question is in slot 0, the answer lines in
// slots 2 to 9 and 19 to 22, the alternative text in slot 33 and the image in slot 14.
PanelTable multipleAnswerPanel() {
    PanelTable s;
    s.type = 1;
    s.rows = {wide(0, "memult", "11")};
    const char* answers[] = {"txtmult1", "txtmult2", "txtmult3", "txtmult4"};
    const char* seconds[] = {"txtmulta1", "txtmulta2", "txtmulta3", "txtmulta4"};
    const char* correct[] = {"chktest1", "chktest2", "chktest3", "chktest4"};
    // Each pass builds one answer line of three rows: the answer, its second text and the box that
    // marks it correct. For k = 3 these are slots 5, 9 and 22.
    for (int k = 0; k < 4; ++k) {
        s.rows.push_back(txt(2 + k, answers[k], "76"));
        s.rows.push_back(txt(6 + k, seconds[k], "47", SameLine));
        s.rows.push_back(flag(19 + k, correct[k], "53", nullptr, SameLine));
    }
    s.rows.push_back(txt(33, "altimxtest", "Alt"));
    s.rows.push_back(img(14, "Image4|txtresp", "126"));
    return s;
}

// The questions go in slots 1 to 4. Each question's answer sits beside it in slots 5 to 8, so
// question k + 1 pairs with slot 5 + k.
PanelTable questionsPanel() {
    PanelTable s;
    s.type = 10;
    const char* questions[] = {"txtpreg1", "txtpreg2", "txtpreg3", "txtpreg4"};
    const char* answers[] = {"txtresp1", "txtresp2", "txtresp3", "txtresp4"};
    for (int k = 0; k < 4; ++k) {
        s.rows.push_back(txt(1 + k, questions[k], "11"));
        s.rows.push_back(txt(5 + k, answers[k], "76", SameLine));
    }
    // "No order": ticked unless the slot is "1", stored as an empty text when ticked.
    s.rows.push_back(inv(26, "pregch", "113", "|1"));
    s.rows.push_back(img(14, "Image12|txtpregim", "126"));
    return s;
}

// Six sentences, each laid out as text before, the word to complete, and text after. Their slots
// are 1 + k, 7 + k and 19 + k, so the sixth line (k = 5) uses slots 6, 12 and 24.
PanelTable completePanel() {
    PanelTable s;
    s.type = 18;
    static const char* before[] = {"completa1", "completa2", "completa3",
                                   "completa4", "completa5", "completa6"};
    static const char* words[] = {"completan1", "completan2", "completan3",
                                  "completan4", "completan5", "completan6"};
    static const char* after[] = {"completap1", "completap2", "completap3",
                                  "completap4", "completap5", "completap6"};
    for (int k = 0; k < 6; ++k) {
        s.rows.push_back(txt(1 + k, before[k], "47"));
        s.rows.push_back(txt(7 + k, words[k], "104", SameLine));
        s.rows.push_back(txt(19 + k, after[k], "47", SameLine));
    }
    // The mode goes into slot 26 as "1", "2" or "3", one value for each of the three buttons in
    // order.
    s.rows.push_back(choice(26, "modorel1|modorel2|modorel3", "1|2|3", nullptr, nullptr, "105|106|107"));
    return s;
}

PanelTable secretWordPanel() {
    PanelTable s;
    s.type = 19;
    s.rows = {txt(2, "segpal", "28"),
              wide(0, "segtext", "47"),
              flag(26, "chsegreda1", "187"),
              flag(8, "chsegreda2", "181"),
              txt(6, "tecladosegreda", "190"),
              txt(33, "altimsegreda", "Alt"),
              img(14, "segimax|segnomimax", "126")};
    // The book file holds nothing of the page but the common part while the secret word is empty:
    // the panel says so for as long as it is empty, rather than dropping the rest unseen.
    s.build = [](TypePanel& p) {
        // The label starts with a caption pattern, and resolve later looks it up by the object
        // name set below.
        QLabel* hint = captionLabel(QStringLiteral("{secret_word_needed}"), &p);
        hint->setObjectName(QStringLiteral("segpalaviso"));
        hint->setWordWrap(true);
        hint->setStyleSheet(QStringLiteral("color: #a03000;"));
        p.top()->addWidget(hint);
    };
    // Runs after build: it finds the hint label that build created, so the label must exist by
    // then.
    s.resolve = [](TypePanel& p) {
        auto* word = p.find<QLineEdit>("segpal");
        auto* hint = p.find<QLabel>("segpalaviso");
        // QLineEdit::textChanged also fires when the text is set from code. Loading a page's
        // secret word therefore shows or hides the hint, just as typing does. The hint is the
        // connection's context, so the lambda is dropped when the label is destroyed.
        QObject::connect(word, &QLineEdit::textChanged, hint,
                         [hint](const QString& text) { hint->setHidden(!text.isEmpty()); });
    };
    return s;
}

} // namespace tabrix
