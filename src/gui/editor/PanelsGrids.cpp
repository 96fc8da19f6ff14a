// Panels whose page is a grid of characters: the symmetry figure and the formulae.
#include "book/Book.h"
#include "editor/CharacterGrid.h"
#include "editor/PanelTables.h"
#include "shared/PageRowHelpers.h"
#include "text/Utf.h"

#include <QAbstractButton>
#include <QHBoxLayout>

namespace tabrix {

using namespace rows;

namespace {

struct GridParts : PanelParts {
    CharacterGrid* grid = nullptr;
    QAbstractButton* random = nullptr;
};

std::string joined(const std::vector<std::string>& characters) {
    std::string s;
    for (const std::string& c : characters)
        s += c;
    return s;
}

} // namespace

// ---- type 36: symmetry ----

namespace {

constexpr int kSymmetryColumns = 8;
constexpr int kSymmetryRows = 7;

// The colours of the figure's cells, "1" to "8".
QColor symmetryColour(const QString& cell) {
    static const QColor colours[] = {{0xe0, 0x30, 0x30}, {0x30, 0x80, 0xe0}, {0x30, 0xb0, 0x40},
                                     {0xf0, 0xd0, 0x20}, {0xa0, 0x40, 0xc0}, {0xf0, 0x80, 0x20},
                                     {0x40, 0x40, 0x40}, {0x60, 0xd0, 0xd0}};
    if (cell.size() == 1 && cell[0] >= QLatin1Char('1') && cell[0] <= QLatin1Char('8'))
        return colours[cell[0].unicode() - '1'];
    return Qt::white;
}

void setSymmetryCell(CharacterGrid* g, int c, int r, const QString& text) {
    g->setCellText(c, r, text);
    g->setCellColour(c, r, symmetryColour(text));
}

} // namespace

PanelTable symmetryPanel() {
    PanelTable s;
    s.type = 36;
    s.rows = {
        choice(8, "chcadro1|chcadro2|chcadro3|chcadro4", "0|1|2|3", nullptr, nullptr, "183|184|185|186"),
        inv(26, "chcadroalea", "167"),
        flag(18, "chcadroaleacor", "43"),
    };
    // The figure loads through its rows; it is stored only when it is not a random one (hook).
    for (int r = 0; r < kSymmetryRows; ++r)
        s.rows.push_back(gridRow(1 + r, "pncadros", r, "0", LoadOnly));
    s.build = [](TypePanel& p) {
        auto* g = new CharacterGrid(QStringLiteral("pncadros"), kSymmetryColumns, kSymmetryRows, &p);
        // A digit 1 to 8 paints the cell in its colour; 0, a blank or a backspace empties it; a double
        // click takes the next colour.
        g->typed = [g](int c, int r, char32_t typed) {
            if (typed >= U'1' && typed <= U'8')
                setSymmetryCell(g, c, r, QString(QChar(char16_t(typed))));
            else if (typed == U'0' || typed == U' ' || typed == U'\b')
                setSymmetryCell(g, c, r, QString());
        };
        QObject::connect(g, &CharacterGrid::cellDoubleClicked, g, [g](int c, int r) {
            const QString cell = g->cellText(c, r);
            const int next = cell.size() == 1 && cell[0].isDigit() ? cell[0].digitValue() + 1 : 1;
            setSymmetryCell(g, c, r, next >= 1 && next <= 8 ? QString::number(next) : QString());
        });
        p.top()->addWidget(g, 0, Qt::AlignLeft);
    };
    s.resolve = [](TypePanel& p) {
        auto& parts = p.makeParts<GridParts>();
        parts.grid = p.find<CharacterGrid>("pncadros");
        parts.random = p.find<QAbstractButton>("chcadroalea");
        // A random figure does not use the grid, and storing would not keep what is drawn there: the
        // grid takes no drawing then.
        QObject::connect(parts.random, &QAbstractButton::toggled, parts.grid, &QWidget::setDisabled);
    };
    s.afterLoad = [](TypePanel& p, Book&, int) {
        CharacterGrid* g = p.parts<GridParts>().grid;
        g->setDisabled(p.parts<GridParts>().random->isChecked());
        for (int r = 0; r < kSymmetryRows; ++r)
            for (int c = 0; c < kSymmetryColumns; ++c)
                g->setCellColour(c, r, symmetryColour(g->cellText(c, r)));
    };
    s.afterStore = [](TypePanel& p, Book& b, int page) {
        const auto& parts = p.parts<GridParts>();
        // A random figure keeps the figure the page had.
        if (parts.random->isChecked()) return;
        for (int r = 0; r < kSymmetryRows; ++r) {
            std::string row;
            for (int c = 0; c < kSymmetryColumns; ++c) {
                const QString cell = parts.grid->cellText(c, r);
                row += cell.isEmpty() ? std::string("0") : cell.toStdString();
            }
            b.at(page, 1 + r) = row;
        }
    };
    return s;
}

// ---- type 49: formulae ----

namespace {

constexpr int kFormulaColumns = 16;
constexpr int kFormulaRows = 6;
constexpr int kAttributeSlot = 1; // + row: "0" marks a cell the student fills in
constexpr int kCharacterSlot = 7; // + row: the characters
constexpr int kMarkerSlot = 19;   // + row: "i" or "s" before a character, else "0"

// A row slot as its characters, padded on the right to the grid's width (never cut: a longer slot
// keeps what lies beyond).
std::vector<std::string> rowCharacters(const std::string& slot, const char* pad) {
    std::vector<std::string> characters = utf8Characters(slot);
    while (characters.size() < size_t(kFormulaColumns))
        characters.emplace_back(pad);
    return characters;
}

const char* padOf(int slot) {
    if (slot == kAttributeSlot) return "1";
    if (slot == kMarkerSlot) return "0";
    return " ";
}

QString formulaCell(const std::string& character, const std::string& marker) {
    return QString::fromStdString(marker != "0" ? marker + character : character);
}

QColor formulaColour(const std::string& attribute) {
    return attribute == "0" ? QColor(255, 255, 128) : QColor(Qt::white);
}

void typeIntoFormula(TypePanel& p, CharacterGrid* g, int c, int r, char32_t typed) {
    const int page = p.currentPage();
    if (page < 1) return;
    if (typed == U'\b') typed = U' ';
    Book& b = p.book();
    std::vector<std::string> characters = rowCharacters(b.at(page, kCharacterSlot + r), " ");
    std::vector<std::string> markers = rowCharacters(b.at(page, kMarkerSlot + r), "0");
    std::string character;
    appendUtf8(character, typed);
    const QString cell = g->cellText(c, r);
    if (cell == QLatin1String("i") || cell == QLatin1String("s")) {
        // The letter typed just before was a marker for this character.
        markers[size_t(c)] = cell.toStdString();
        g->setCellText(c, r, typed == U' ' ? QStringLiteral(" ") : cell + QString::fromStdString(character));
    } else {
        markers[size_t(c)] = "0";
        g->setCellText(c, r, QString::fromStdString(character));
    }
    characters[size_t(c)] = character;
    b.at(page, kCharacterSlot + r) = joined(characters);
    b.at(page, kMarkerSlot + r) = joined(markers);
}

void toggleFormulaAttribute(TypePanel& p, CharacterGrid* g, int c, int r) {
    const int page = p.currentPage();
    if (page < 1) return;
    Book& b = p.book();
    std::vector<std::string> attributes = rowCharacters(b.at(page, kAttributeSlot + r), "1");
    std::string& a = attributes[size_t(c)];
    a = a == "0" ? "1" : "0";
    b.at(page, kAttributeSlot + r) = joined(attributes);
    g->setCellColour(c, r, formulaColour(a));
}

} // namespace

PanelTable formulaePanel() {
    PanelTable s;
    s.type = 49;
    // The characters load and store through their rows, padded with blanks; typing writes them at once
    // as well, with the markers and attributes the hooks keep.
    for (int r = 0; r < kFormulaRows; ++r)
        s.rows.push_back(gridRow(kCharacterSlot + r, "datosformula", r, " ", WriteDefault));
    s.build = [](TypePanel& p) {
        auto* g = new CharacterGrid(QStringLiteral("datosformula"), kFormulaColumns, kFormulaRows, &p);
        g->typed = [&p, g](int c, int r, char32_t typed) { typeIntoFormula(p, g, c, r, typed); };
        QObject::connect(g, &CharacterGrid::cellDoubleClicked, &p,
                         [&p, g](int c, int r) { toggleFormulaAttribute(p, g, c, r); });
        p.top()->addWidget(g, 0, Qt::AlignLeft);
    };
    s.resolve = [](TypePanel& p) { p.makeParts<GridParts>().grid = p.find<CharacterGrid>("datosformula"); };
    s.beforeLoad = [](TypePanel&, Book& b, int page) {
        // The padding is written, so that every later edit finds its column. A new page gets the whole
        // grid; on a page in use a row with nothing in it stays empty, so that looking at the page does
        // not add rows the student would see.
        auto unused = [&b, page](int r) {
            return b.at(page, kCharacterSlot + r).empty() && b.at(page, kAttributeSlot + r).empty() &&
                   b.at(page, kMarkerSlot + r).empty();
        };
        bool fresh = true;
        for (int r = 0; r < kFormulaRows; ++r)
            fresh = fresh && unused(r);
        for (int r = 0; r < kFormulaRows; ++r) {
            if (!fresh && unused(r)) continue;
            for (int base : {kAttributeSlot, kMarkerSlot}) {
                std::string& slot = b.at(page, base + r);
                slot = joined(rowCharacters(slot, padOf(base)));
            }
        }
    };
    s.afterLoad = [](TypePanel& p, Book& b, int page) {
        CharacterGrid* g = p.parts<GridParts>().grid;
        for (int r = 0; r < kFormulaRows; ++r) {
            const std::vector<std::string> characters = rowCharacters(b.at(page, kCharacterSlot + r), " ");
            const std::vector<std::string> attributes = rowCharacters(b.at(page, kAttributeSlot + r), "1");
            const std::vector<std::string> markers = rowCharacters(b.at(page, kMarkerSlot + r), "0");
            for (int c = 0; c < kFormulaColumns; ++c) {
                if (markers[size_t(c)] != "0")
                    g->setCellText(c, r, formulaCell(characters[size_t(c)], markers[size_t(c)]));
                g->setCellColour(c, r, formulaColour(attributes[size_t(c)]));
            }
        }
    };
    s.afterStore = [](TypePanel&, Book& b, int page) {
        bool gap = false;
        for (int r = 0; r < kFormulaRows; ++r)
            gap = gap || b.at(page, kAttributeSlot + r).find('0') != std::string::npos;
        b.at(page, 26) = gap ? "1" : "0";
    };
    return s;
}

} // namespace tabrix
