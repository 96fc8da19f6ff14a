// Panels of the number pages: clock, operations, measure, random operations and the two fractions.
#include "book/Book.h"
#include "editor/PageRowHelpers.h"
#include "editor/PanelTables.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace tabrix {

using namespace rows;

// ---- type 25: clock ----

namespace {

// The clock's time: the hours in slot 3 and the minutes in slot 2, edited as one "hh:mm" field.
// "9:15"; "9.15" and "9h15" are read the same way.
const QRegularExpression kClockTime(QStringLiteral("^([01]?[0-9]|2[0-3])([:.hH]([0-5]?[0-9])?)?$"));

// Whether the hours slot holds a whole time: pages saved while the field took the hours alone.
bool wholeTimeInHours(const std::string& hours) {
    const QRegularExpressionMatch m = kClockTime.match(QString::fromStdString(hours).trimmed());
    return m.hasMatch() && !m.captured(3).isEmpty();
}

// The time a page's slots stand for, as the field shows it; a whole time in the hours slot shows as
// that time, and what is no time as it stands.
QString clockTimeOf(const std::string& hours, const std::string& minutes) {
    const QString h = QString::fromStdString(hours).trimmed();
    if (h.isEmpty()) return {};
    const QRegularExpressionMatch whole = kClockTime.match(h);
    if (!whole.hasMatch()) return h;
    if (!whole.captured(3).isEmpty())
        return whole.captured(1) + QLatin1Char(':') + whole.captured(3).rightJustified(2, QLatin1Char('0'));
    bool ok = false;
    const int m = QString::fromStdString(minutes).trimmed().toInt(&ok);
    return whole.captured(1) + QLatin1Char(':') +
           QStringLiteral("%1").arg(ok && m >= 0 && m < 60 ? m : 0, 2, 10, QLatin1Char('0'));
}

struct ClockParts : PanelParts {
    QLineEdit* time = nullptr;
    QAbstractButton* random = nullptr;
    QAbstractButton* modes[3] = {};
    QString shown;       // what the field showed after the load
    bool repair = false; // the hours slot held a whole time: store it even unedited
};

} // namespace

PanelTable clockPanel() {
    PanelTable s;
    s.type = 25;
    s.rows = {
        // The time is loaded and stored by the hooks: one field for two slots.
        txt(3, "clockTime", "146", LoadOnly | StoreOnly),
        // Kinds 5 and 6 sit on the buttons the other way round.
        choice(8, "chhora1|chhora2|chhora3|chhora4|chhora6|chhora5", "1|2|3|4|5|6", "1", nullptr,
               "{152} 1|{152} 2|{152} 3|{152} 4|{152} 5|{152} 6", NumberChoice),
        flag(4, "chkhalea", "167"),
        // Loaded by either value of a mode and stored as the random one; the hook stores the other.
        choice(26, "chhoram1|chhoram2|chhoram3", "4,0|5,1|3,2", "0", nullptr, "158|156|155", NumberChoice),
        wide(0, "Memo3", "47"),
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<ClockParts>();
        parts.time = p.find<QLineEdit>("clockTime");
        // Only a time can be typed: hours 0 to 23, then a separator and minutes 0 to 59.
        parts.time->setValidator(new QRegularExpressionValidator(kClockTime, parts.time));
        parts.time->setPlaceholderText(QStringLiteral("9:15"));
        parts.time->setMaximumWidth(parts.time->fontMetrics().horizontalAdvance(QStringLiteral("00:00000")));
        parts.random = p.find<QAbstractButton>("chkhalea");
        for (int k = 0; k < 3; ++k)
            parts.modes[k] = p.find<QAbstractButton>(QStringLiteral("chhoram%1").arg(k + 1));
    };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        auto& parts = p.parts<ClockParts>();
        const QString time = clockTimeOf(b.at(page, 3), b.at(page, 2));
        parts.time->setText(time);
        // A whole time in the hours slot goes where the clock reads it at the next store.
        parts.shown = time;
        parts.repair = wholeTimeInHours(b.at(page, 3));
        // The book file keeps the random time only in the answer mode's value: a page read from a file
        // has slot 4 empty, and would lose its random time on the next store without this.
        if (!b.at(page, 4).empty()) return;
        const std::string& mode = b.at(page, 26);
        parts.random->setChecked(mode == "3" || mode == "4" || mode == "5");
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        static const char* fixed[] = {"0", "1", "2"};
        const auto& parts = p.parts<ClockParts>();
        // A time only looked at stays as the page had it.
        if (const QString typed = parts.time->text().trimmed(); typed != parts.shown || parts.repair) {
            const QRegularExpressionMatch m = kClockTime.match(typed);
            if (typed.isEmpty() || !m.hasMatch()) {
                b.at(page, 3).clear();
                b.at(page, 2).clear();
            } else {
                b.at(page, 3) = QString::number(m.captured(1).toInt()).toStdString();
                b.at(page, 2) =
                    QStringLiteral("%1").arg(m.captured(3).toInt(), 2, 10, QLatin1Char('0')).toStdString();
            }
        }
        if (parts.random->isChecked()) return;
        for (int k = 0; k < 3; ++k)
            if (parts.modes[k]->isChecked()) b.at(page, 26) = fixed[k];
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

struct OperationParts : PanelParts {
    QAbstractButton* chosen[5] = {};
    QLineEdit* operands[5][4] = {};
};

} // namespace

PanelTable operationsPanel() {
    PanelTable s;
    s.type = 26;
    s.rows = {choice(8, "chopera1|chopera2|chopera3|chopera4|chopera5", "+|-|x|/|d", nullptr, nullptr,
                     "177|178|179|180|{180} 2")};
    // Only the edits of the chosen operation load and store (hooks); the rows make them.
    // Each line reads as the operation is written: "Add [ ] + [ ] + [ ] + [ ]".
    const char* captions[] = {"177", "178", "179", "180", "{180} 2"};
    const char* signs[] = {"#+", "#\u2212", "#\u00d7", "#\u00f7", "#\u00f7"};
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 4 && kOperations[k].edits[i]; ++i)
            s.rows.push_back(txt(2 + i, kOperations[k].edits[i], i == 0 ? captions[k] : signs[k],
                                 uint16_t(LoadOnly | StoreOnly | (i > 0 ? SameLine : 0))));
    s.rows.push_back(choice(26, "chnumero1|chnumero2|chnumero3", "0|1|2", nullptr, nullptr, "158|107|190"));
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<OperationParts>();
        for (int k = 0; k < 5; ++k) {
            parts.chosen[k] = p.find<QAbstractButton>(QStringLiteral("chopera%1").arg(k + 1));
            for (int i = 0; i < 4 && kOperations[k].edits[i]; ++i)
                parts.operands[k][i] = p.find<QLineEdit>(kOperations[k].edits[i]);
        }
    };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        const auto& parts = p.parts<OperationParts>();
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i < 4 && parts.operands[k][i]; ++i)
                parts.operands[k][i]->setText(b.at(page, 8) == kOperations[k].symbol
                                                  ? QString::fromStdString(b.at(page, 2 + i))
                                                  : QString());
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        const auto& parts = p.parts<OperationParts>();
        for (int k = 0; k < 5; ++k) {
            if (!parts.chosen[k]->isChecked()) continue;
            for (int i = 0; i < 4 && parts.operands[k][i]; ++i)
                b.at(page, 2 + i) = parts.operands[k][i]->text().toStdString();
        }
    };
    return s;
}

// ---- type 31: measure ----

PanelTable measurePanel() {
    PanelTable s;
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

PanelTable operations2Panel() {
    PanelTable s;
    s.type = 33;
    s.rows = {
        txt(2, "txalea1", "{176} 1"),
        txt(3, "txalea2", "{176} 2", SameLine),
        // Multiplication has two codes and is stored as "6".
        choice(8, "chalea7|chalea8|chalea5|chalea6|chalea3|chalea4|chalea9|chalea10|chalea11",
               "0|1|6,2|3|4|5|7|8|9", nullptr, nullptr,
               "{177}{182}|{178}{182}|179|180|177|178|{180}{181}|{180} 2|{180}{181} 2", NumberChoice),
        choice(26, "chalea2|chalea1|chalea23", "0|1|2", "0", nullptr, "158|107|190", NumberChoice),
    };
    return s;
}

// ---- types 40 and 41: fractions ----

namespace {

constexpr const char* kFractionSigns = "+|-|x|/";

} // namespace

PanelTable fractionsPanel() {
    PanelTable s;
    s.type = 40;
    s.rows = {
        txt(2, "editfrac1", "{191} 1"),
        txt(3, "editfrac2", "#/", SameLine),
        txt(4, "editfrac3", "{191} 2"),
        txt(5, "editfrac4", "#/", SameLine),
        txt(6, "editfrac5", "76"),
        txt(7, "editfrac6", "#/", SameLine),
        items(8, "modofrac1", kFractionSigns, "151", WriteDefault, "+"),
        choice(26, "chkfrac1|chkfrac2", "0|1", "0", nullptr, "158|190", NumberChoice),
        img(14, "fracimaxe|fractexto", "126"),
    };
    return s;
}

PanelTable fractions2Panel() {
    PanelTable s;
    s.type = 41;
    s.rows = {
        txt(2, "editafrac1", "176"),
        txt(3, "editafrac2", "#/", SameLine),
        items(8, "modoafrac", kFractionSigns, "151", WriteDefault, "+"),
        flag(18, "chkafracigualden", "193"),
        choice(26, "chkalfrac1|chkalfrac2", "0|1", "0", nullptr, "158|190", NumberChoice),
    };
    return s;
}

} // namespace tabrix
