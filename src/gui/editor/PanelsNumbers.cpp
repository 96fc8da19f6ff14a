// Panels of the number pages: clock, operations, measure, random operations and the two fractions.
#include "book/Book.h"
#include "editor/PageRowHelpers.h"
#include "editor/PageTypes.h"
#include "editor/TypePanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

namespace tabrix {

using namespace rows;

// ---- type 25: clock ----

TypeSpec clockSpec() {
    TypeSpec s;
    s.type = 25;
    s.rows = {
        txt(3, "txthora1", "146"),
        txt(2, "txthora2", nullptr, SameLine),
        // Kinds 5 and 6 sit on the buttons the other way round.
        choice(8, "chhora1|chhora2|chhora3|chhora4|chhora6|chhora5", "1|2|3|4|5|6", "1", nullptr,
               "{152} 1|{152} 2|{152} 3|{152} 4|{152} 5|{152} 6", NumberChoice),
        flag(4, "chkhalea", "167"),
        // Loaded by either value of a mode; the value stored depends on the random time (hook).
        choice(26, "chhoram1|chhoram2|chhoram3", "0,4|1,5|2,3", "0", nullptr, "158|156|155", NumberChoice),
        wide(0, "Memo3", "47"),
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        static const char* fixed[] = {"0", "1", "2"};
        if (p.control<QCheckBox>(QStringLiteral("chkhalea"))->isChecked()) return;
        for (int k = 0; k < 3; ++k)
            if (p.control<QAbstractButton>(QStringLiteral("chhoram%1").arg(k + 1))->isChecked())
                b.at(page, 26) = fixed[k];
    };
    return s;
}

// ---- type 26: operations ----

namespace {

// The operand edits of each operation, for slots 2, 3, 4, 5 (only addition has four).
struct Operation {
    const char* symbol;
    const char* edits[4];
};
constexpr Operation kOperations[] = {
    {"+", {"txtsuma4", "txtsuma3", "txtsuma2", "txtsuma1"}},
    {"-", {"txtresta1", "txtresta2", nullptr, nullptr}},
    {"x", {"txtmulti1", "txtmulti2", nullptr, nullptr}},
    {"/", {"txtdivi1", "txtdivi2", nullptr, nullptr}},
    {"d", {"txtdivd1", "txtdivd2", nullptr, nullptr}},
};

QLineEdit* operand(TypePanel& p, const char* name) {
    return p.control<QLineEdit>(QString::fromLatin1(name));
}

} // namespace

TypeSpec operationsSpec() {
    TypeSpec s;
    s.type = 26;
    s.rows = {choice(8, "chopera1|chopera2|chopera3|chopera4|chopera5", "+|-|x|/|d", nullptr, nullptr,
                     "177|178|179|180|{180} 2")};
    // Only the edits of the chosen operation load and store (hooks); the rows make them.
    const char* captions[] = {"177", "178", "179", "180", "{180} 2"};
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 4 && kOperations[k].edits[i]; ++i)
            s.rows.push_back(txt(2 + i, kOperations[k].edits[i], i == 0 ? captions[k] : nullptr,
                                 uint16_t(LoadOnly | StoreOnly | (i > 0 ? SameLine : 0))));
    s.rows.push_back(choice(26, "chnumero1|chnumero2|chnumero3", "0|1|2", nullptr, nullptr, "158|107|190"));
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        for (const Operation& op : kOperations)
            for (const char* e : op.edits)
                if (e) operand(p, e)->clear();
        for (const Operation& op : kOperations)
            if (b.at(page, 8) == op.symbol)
                for (int i = 0; i < 4 && op.edits[i]; ++i)
                    operand(p, op.edits[i])->setText(QString::fromStdString(b.at(page, 2 + i)));
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        for (int k = 0; k < 5; ++k) {
            if (!p.control<QAbstractButton>(QStringLiteral("chopera%1").arg(k + 1))->isChecked()) continue;
            for (int i = 0; i < 4 && kOperations[k].edits[i]; ++i)
                b.at(page, 2 + i) = operand(p, kOperations[k].edits[i])->text().toStdString();
        }
    };
    return s;
}

// ---- type 31: measure ----

TypeSpec measureSpec() {
    TypeSpec s;
    s.type = 31;
    s.rows = {txt(6, "medirtx", "47", Multiline), txt(18, "medirtotal", "169")};
    for (int k = 1; k <= 4; ++k) {
        static const std::string names[4][2] = {{"immedir1val", "immedir1tx"},
                                                {"immedir2val", "immedir2tx"},
                                                {"immedir3val", "immedir3tx"},
                                                {"immedir4val", "immedir4tx"}};
        s.rows.push_back(txt(k, names[k - 1][0].c_str(), "168"));
        s.rows.push_back(txt(6 + k, names[k - 1][1].c_str(), "47", SameLine));
    }
    s.rows.push_back(img(14, "Image59|immedirtx", "126"));
    const char* pictures[] = {"immedir1|immedir1nome", "immedir2|immedir2nome", "immedir3|immedir3nome",
                              "immedir4|immedir4nome"};
    const char* numbers[] = {"#1", "#2", "#3", "#4"};
    for (int k = 0; k < 4; ++k)
        s.rows.push_back(img(19 + k, pictures[k], numbers[k]));
    return s;
}

// ---- type 33: random operations ----

TypeSpec operations2Spec() {
    TypeSpec s;
    s.type = 33;
    s.rows = {
        txt(2, "txalea1", "176"),
        txt(3, "txalea2", nullptr, SameLine),
        // Multiplication has two codes; it is stored as the later one.
        choice(8, "chalea7|chalea8|chalea5|chalea6|chalea3|chalea4|chalea9|chalea10|chalea11",
               "0|1|2,6|3|4|5|7|8|9", nullptr, nullptr,
               "{177}{182}|{178}{182}|179|180|177|178|{180}{181}|{180} 2|{180}{181} 2", NumberChoice),
        choice(26, "chalea2|chalea1|chalea23", "0|1|2", "0", nullptr, "158|107|190", NumberChoice),
    };
    return s;
}

// ---- types 40 and 41: fractions ----

namespace {

constexpr const char* kFractionSigns = "+|-|x|/";

} // namespace

TypeSpec fractionsSpec() {
    TypeSpec s;
    s.type = 40;
    s.rows = {
        txt(2, "editfrac1", "191"),
        txt(3, "editfrac2", nullptr, SameLine),
        txt(4, "editfrac3", nullptr, SameLine),
        txt(5, "editfrac4", nullptr, SameLine),
        txt(6, "editfrac5", "76"),
        txt(7, "editfrac6", nullptr, SameLine),
        items(8, "modofrac1", kFractionSigns, "151", WriteDefault, "+"),
        choice(26, "chkfrac1|chkfrac2", "0|1", "0", nullptr, "158|190", NumberChoice),
        img(14, "fracimaxe|fractexto", "126"),
    };
    return s;
}

TypeSpec fractions2Spec() {
    TypeSpec s;
    s.type = 41;
    s.rows = {
        txt(2, "editafrac1", "176"),
        txt(3, "editafrac2", nullptr, SameLine),
        items(8, "modoafrac", kFractionSigns, "151", WriteDefault, "+"),
        flag(18, "chkafracigualden", "193"),
        choice(26, "chkalfrac1|chkalfrac2", "0|1", "0", nullptr, "158|190", NumberChoice),
    };
    return s;
}

} // namespace tabrix
