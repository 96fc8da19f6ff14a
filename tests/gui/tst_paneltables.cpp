// The panel tables of the page types through the real panels: every panel builds with every control its
// table names, binds what the hand-written table says and the media the catalogue lists, loads and
// stores every bound slot, and keeps a page unchanged over a load and a store apart from the
// normalisations the page types name. Also the row kinds on a small panel of their own.
#include "GuiTestSupport.h"

#include "PanelBindingsTable.h"
#include "book/Book.h"
#include "editor/PageEditor.h"
#include "editor/PanelButton.h"
#include "editor/TypeChooser.h"
#include "editor/TypePanel.h"
#include "i18n/Languages.h"
#include "pages/PageCatalogue.h"
#include "resources/ResourcePanel.h"
#include "shared/ColorSwatch.h"
#include "shared/HtmlView.h"
#include "shared/PageRowHelpers.h"
#include "shared/PictureBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

using namespace tabrix;
using namespace tabrix::test;

namespace {

PageEditor& editorOf(Fixture& f) {
    return *f.w().findChild<PageEditor*>(QStringLiteral("pageEditor"));
}

void newPage(Fixture& f, int type) {
    f.w().runCommand(Command::NewPage);
    emit editorOf(f).chooser()->typeChosen(type);
}

QWidget* sheetOf(Fixture& f, int type) {
    return f.find(TypePanel::objectNameOf(type).toLatin1().constData());
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The hand-written bindings of one type.
std::vector<BoundSlot> bindingsOf(int type) {
    std::vector<BoundSlot> out;
    for (const BoundSlot& b : handWrittenBindings())
        if (b.type == type) out.push_back(b);
    return out;
}

// A row of a panel table as the hand-written table writes it.
BoundSlot asWritten(int type, const BindingRow& row) {
    static const std::map<BindingKind, Bound> kinds = {
        {BindingKind::Text, Bound::Text},           {BindingKind::Wide, Bound::Wide},
        {BindingKind::Flag, Bound::Flag},           {BindingKind::InvertedFlag, Bound::Inverted},
        {BindingKind::Buttons, Bound::Choice},      {BindingKind::Colour, Bound::Colour},
        {BindingKind::Left, Bound::Left},           {BindingKind::Top, Bound::Top},
        {BindingKind::Width, Bound::Width},         {BindingKind::Height, Bound::Height},
        {BindingKind::Image, Bound::Image},         {BindingKind::Sound, Bound::Sound},
        {BindingKind::FileName, Bound::FileName},   {BindingKind::ComboText, Bound::ComboText},
        {BindingKind::CommaList, Bound::CommaList}, {BindingKind::GridRow, Bound::GridRow},
    };
    BoundSlot b{type, row.slot, row.control, kinds.at(row.kind)};
    if (row.kind == BindingKind::Flag) b.values = row.values ? row.values : "1|0";
    if (row.kind == BindingKind::InvertedFlag) b.values = row.values ? row.values : "0|1";
    if (row.kind == BindingKind::Buttons || row.kind == BindingKind::ComboText)
        b.values = row.values ? row.values : "";
    if (row.kind == BindingKind::GridRow) b.values = std::to_string(row.part);
    return b;
}

std::string describe(const BoundSlot& b) {
    return std::to_string(b.slot) + " " + b.control + " kind " + std::to_string(int(b.kind)) + " " + b.values;
}

QStringList bar(const std::string& s) {
    return q(s).split(QLatin1Char('|'));
}

// A value of the kind for a slot, as a teacher's page would hold it.
std::string valueFor(const BoundSlot& b) {
    const std::string n = std::to_string(b.slot);
    switch (b.kind) {
    case Bound::Text:
        return "t" + n + " \u00f1 \u20ac";
    case Bound::Flag:
    case Bound::Inverted:
        return bar(b.values)[0].toStdString();
    case Bound::Choice:
        // A button that several values tick: the first of them.
        return bar(b.values).last().section(QLatin1Char(','), 0, 0).toStdString();
    case Bound::ComboText:
        return bar(b.values).last().toStdString();
    case Bound::CommaList:
        return "t" + n + " \u00f1,\u20ac two";
    case Bound::GridRow:
        // A character per cell, some of them of several bytes: digits for the symmetry figure.
        return b.type == 36 ? "12345678" : "a\u00f1\u20ac\U0001F600xyz=+-*/()[]";
    case Bound::Colour:
        return "12AB34";
    case Bound::Left:
    case Bound::Top:
        return std::to_string(100 + b.slot);
    case Bound::Width:
    case Bound::Height:
        return std::to_string(200 + b.slot);
    case Bound::Image:
    case Bound::FileName:
        return "/r/p" + n + ".png";
    case Bound::Sound:
        return "/r/s" + n + ".ogg";
    case Bound::Wide:
        return {};
    }
    return {};
}

// Rows of another state of the page than the one filled: the picture cards of a page of sound cards,
// the operands of the operations other than the last one ("d", the value a choice gets).
bool skipped(const BoundSlot& b) {
    if (b.type == 39 && b.kind == Bound::Image) return true;
    return b.type == 26 && b.kind == Bound::Text && b.control.rfind("txtdivd", 0) != 0;
}

// Checks that a control shows the value the slot holds; returns what is wrong, or "".
QString shows(QWidget* sheet, const BoundSlot& b, const Book& book, int page) {
    const QStringList names = bar(b.control);
    QWidget* w = sheet->findChild<QWidget*>(names[0]);
    if (!w) return QStringLiteral("no control");
    const QString value = q(book.at(page, b.slot < 100 ? b.slot : 0));
    auto text = [](QWidget* c) -> QString {
        if (auto* h = qobject_cast<HtmlView*>(c)) return h->htmlSource();
        if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
        if (auto* p = qobject_cast<QPlainTextEdit*>(c)) return p->toPlainText();
        if (auto* x = qobject_cast<QComboBox*>(c)) return x->currentText();
        return QStringLiteral("(no text)");
    };
    QString seen, wanted;
    switch (b.kind) {
    case Bound::Text:
        seen = text(w), wanted = value;
        break;
    case Bound::Wide:
        seen = text(w), wanted = QString::fromStdU16String(book.texts(page)[b.slot - 100]);
        break;
    case Bound::Flag:
    case Bound::Inverted: {
        const QStringList v = bar(b.values);
        const bool ticked = b.kind == Bound::Flag ? value == v[0] : value != v[1];
        seen = qobject_cast<QAbstractButton*>(w)->isChecked() ? "ticked" : "not ticked";
        wanted = ticked ? "ticked" : "not ticked";
        break;
    }
    case Bound::Choice: {
        int index = -1;
        const QStringList values = bar(b.values);
        for (int i = 0; i < values.size() && index < 0; ++i)
            if (values[i].split(QLatin1Char(',')).contains(value)) index = i;
        for (int i = 0; i < names.size(); ++i) {
            auto* button = sheet->findChild<QAbstractButton*>(names[i]);
            if (!button) return QStringLiteral("no button ") + names[i];
            if (button->isChecked() != (i == index))
                seen = names[i], wanted = "button " + QString::number(index);
        }
        break;
    }
    case Bound::Colour:
        seen = static_cast<ColorSwatch*>(w)->hex().toUpper(), wanted = value.toUpper();
        break;
    case Bound::ComboText:
        seen = text(w), wanted = value;
        break;
    case Bound::CommaList: {
        QStringList items;
        for (const QString& name : names)
            if (auto* e = sheet->findChild<QLineEdit*>(name); e && !e->text().isEmpty()) items << e->text();
        seen = items.join(QLatin1Char(',')), wanted = value;
        break;
    }
    case Bound::GridRow: {
        auto* grid = dynamic_cast<GridCells*>(w);
        if (!grid) return QStringLiteral("not a grid");
        for (int c = 0; c < grid->gridColumns(); ++c)
            seen += grid->gridCell(c, std::stoi(b.values));
        wanted = value;
        break;
    }
    case Bound::Left:
        seen = QString::number(w->x()), wanted = value;
        break;
    case Bound::Top:
        seen = QString::number(w->y()), wanted = value;
        break;
    case Bound::Width:
        seen = QString::number(w->width()), wanted = value;
        break;
    case Bound::Height:
        seen = QString::number(w->height()), wanted = value;
        break;
    case Bound::Image:
    case Bound::Sound:
    case Bound::FileName: {
        const QString editName = b.kind == Bound::FileName ? names[0] : names.value(1);
        if (editName.isEmpty() || editName == QLatin1String("etiqimx")) break; // no edit of its own
        seen = sheet->findChild<QLineEdit*>(editName)->text();
        wanted = value.section(QLatin1Char('/'), -1);
        if (b.kind == Bound::Sound && !qobject_cast<QAbstractButton*>(w)->isEnabled()) seen += " (no play)";
        break;
    }
    }
    return seen == wanted ? QString() : QStringLiteral("shows '%1', not '%2'").arg(seen, wanted);
}

} // namespace

class PanelTablesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyPanelBuildsAndBindsWhatItsTableSays();
    void mediaRowsAreTheCataloguesMediaSlots();
    void everyBoundSlotLoadsAndStores();
    void valuesOutsideAChoiceAreKeptOrNormalisedAsNamed();
    void aMissingControlFailsWhenThePanelIsBuilt();
    void rowKindsOfTheLaterTypes_data();
    void rowKindsOfTheLaterTypes();
    void captionsOfEveryPanel();
    void mediaRowsFillWithoutADrag();
};

void PanelTablesTest::everyPanelBuildsAndBindsWhatItsTableSays() {
    Fixture f;
    f.w().newBook();
    for (const PageTypeInfo& info : pageCatalogue()) {
        const PanelTable* table = typePanel(info.type);
        if (!table) continue;
        QCOMPARE(table->type, info.type);
        try {
            TypePanel panel(editorOf(f), *table);
            QCOMPARE(panel.boundRows().size(), table->rows.size());
        } catch (const BindingError& e) {
            QFAIL(qPrintable(
                QStringLiteral("type %1: %2").arg(info.type).arg(QString::fromStdString(e.what()))));
        }
        std::multiset<std::string> written, rows;
        for (const BoundSlot& b : bindingsOf(info.type))
            if (!b.hook) written.insert(describe(b));
        QVERIFY2(!written.empty(),
                 qPrintable(QStringLiteral("type %1 has no hand-written bindings").arg(info.type)));
        for (const BindingRow& row : table->rows)
            rows.insert(describe(asWritten(info.type, row)));
        for (const std::string& r : rows)
            QVERIFY2(
                written.count(r),
                qPrintable(QStringLiteral("type %1 binds %2 the types do not").arg(info.type).arg(q(r))));
        for (const std::string& w : written)
            QVERIFY2(rows.count(w),
                     qPrintable(QStringLiteral("type %1 does not bind %2").arg(info.type).arg(q(w))));
    }
}

void PanelTablesTest::mediaRowsAreTheCataloguesMediaSlots() {
    // A picture an editor row accepts but the export does not copy is a broken picture for the student.
    for (const PageTypeInfo& info : pageCatalogue()) {
        const PanelTable* table = typePanel(info.type);
        if (!table) continue;
        std::set<std::pair<int, char>> bound, listed;
        for (const BindingRow& row : table->rows) {
            char kind = 0;
            if (row.kind == BindingKind::Image || row.kind == BindingKind::FileName) kind = 'i';
            if (row.kind == BindingKind::Sound) kind = 's';
            if (!kind) continue;
            for (int s = row.slot; s <= row.slot + row.part; ++s)
                bound.insert({s, kind});
        }
        for (const MediaSlot& m : info.media) {
            if (m.when == MediaWhen::NotEdited) continue;
            if (m.kind == SlotMedia::Image || m.kind == SlotMedia::File || m.kind == SlotMedia::ImageOrSound)
                listed.insert({m.slot, 'i'});
            if (m.kind == SlotMedia::Sound || m.kind == SlotMedia::ImageOrSound) listed.insert({m.slot, 's'});
        }
        for (auto [slot, kind] : bound)
            QVERIFY2(
                listed.count({slot, kind}),
                qPrintable(QStringLiteral("type %1 slot %2 (%3): a media row the catalogue does not list")
                               .arg(info.type)
                               .arg(slot)
                               .arg(kind)));
        for (auto [slot, kind] : listed)
            QVERIFY2(bound.count({slot, kind}),
                     qPrintable(QStringLiteral("type %1 slot %2 (%3): listed, but no row takes it")
                                    .arg(info.type)
                                    .arg(slot)
                                    .arg(kind)));
    }
}

void PanelTablesTest::everyBoundSlotLoadsAndStores() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    for (const PageTypeInfo& info : pageCatalogue()) {
        const int type = info.type;
        if (!typePanel(type)) continue;
        newPage(f, type);
        f.w().showSheet(sheet::Transit);
        const int page = b.CurrentPage;
        PageRecord& r = b.record(page);
        PageTexts& t = b.texts(page);
        const auto bindings = bindingsOf(type);
        for (const BoundSlot& bs : bindings) {
            if (bs.kind == Bound::Wide) {
                t[bs.slot - 100] =
                    u"<p>wide \u00e1 " + std::u16string(1, char16_t(u'0' + bs.slot - 100)) + u"</p>";
                continue;
            }
            // A word search with text clues: the clue slots hold texts.
            if (type == 4 && bs.kind == Bound::Image) continue;
            if (skipped(bs)) continue;
            r[bs.slot] = valueFor(bs);
        }
        // The shared part.
        r[35] = "head", r[34] = "foot", r[38] = "more", r[39] = "http://x", r[40] = "good", r[41] = "bad";
        r[31] = "1", r[32] = "0", r[36] = "/r/page.ogg", r[37] = type == 4 ? "0" : "1";
        // The rules of some types: an own background; text clues; the lens colour copied on storing.
        if (type == 2) r[30] = "1";
        if (type == 4) r[26] = "1";
        if (type == 5) r[18] = r[29];
        // The formulae: attribute and marker rows as long as the grid, slot 26 as storing writes it.
        if (type == 49)
            for (int row = 0; row < 6; ++row)
                r[1 + row] = std::string(16, '1'), r[19 + row] = std::string(16, '0'), r[26] = "0";
        PageRecord expected = r;
        // The scheme marks its text as converted to lines.
        if (type == 42) expected[10] = "1";
        const PageTexts expectedTexts = t;
        f.w().showSheet(type + 6);
        QWidget* sheet = sheetOf(f, type);
        QVERIFY(sheet);
        for (const BoundSlot& bs : bindings) {
            if (type == 4 && bs.kind == Bound::Image) continue;
            if (type == 15 && bs.kind == Bound::Wide && bs.slot != 100) continue; // button 1 is shown
            if (skipped(bs)) continue;
            const QString wrong = shows(sheet, bs, b, page);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("type %1 slot %2 %3: %4")
                                                     .arg(type)
                                                     .arg(bs.slot)
                                                     .arg(q(bs.control), wrong)));
        }
        // A word search keeps its own sound flag, whatever the box shows.
        if (type == 4) f.find<QCheckBox>("autoPlayPageSound")->setChecked(true);
        f.w().showSheet(sheet::Transit);
        for (int s = 0; s < kSlotCount; ++s)
            QVERIFY2(r[s] == expected[s], qPrintable(QStringLiteral("type %1 slot %2: '%3' != '%4'")
                                                         .arg(type)
                                                         .arg(s)
                                                         .arg(q(r[s]), q(expected[s]))));
        QVERIFY2(t == expectedTexts, qPrintable(QStringLiteral("type %1 texts").arg(type)));
    }
}

void PanelTablesTest::valuesOutsideAChoiceAreKeptOrNormalisedAsNamed() {
    // What storing writes for a choice whose slot selects no button, as the page types name it; every
    // choice not listed stores such a value back unchanged.
    struct Named {
        int type;
        int slot;
        const char* stored;
    };
    const std::vector<Named> named = {
        {3, 8, "0"}, // chpuzzle2 only for "1", stored "0" for chpuzzle1
        {6, 19, "2"},
        {6, 20, "2"},
        {6, 21, "2"},
        {6, 22, "2"},
        {6, 23, "2"},
        {6, 24, "2"}, // box 2 unless box 1
        {7, 19, "2"},
        {7, 20, "2"},
        {7, 21, "2"},
        {7, 22, "2"},
        {7, 23, "2"},
        {7, 24, "2"},
        {11, 26, "1"}, // "3" drag, otherwise write
        {22, 26, "2"}, // "5", "4", anything else the first
        {23, 26, "0"}, // "0" when none is ticked
        // Choices read as numbers: text that is no number reads as 0 (the clock's kind as 1)
        {25, 8, "1"},
        {25, 26, "0"},
        {29, 26, "0"},
        {30, 26, "0"},
        {33, 26, "0"},
        {40, 26, "0"},
        {41, 26, "0"},
        {42, 8, "0"},
    };
    // Flags whose odd value is stored as the state the box shows.
    const std::vector<Named> flags = {{4, 26, "1"},  {10, 26, ""}, {12, 29, "1"}, {15, 21, "1"},
                                      {21, 29, "1"}, {32, 26, ""}, {39, 26, "1"}};
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    for (const PageTypeInfo& info : pageCatalogue()) {
        const int type = info.type;
        if (!typePanel(type)) continue;
        newPage(f, type);
        f.w().showSheet(sheet::Transit);
        const int page = b.CurrentPage;
        std::map<int, std::string> expected;
        for (const BoundSlot& bs : bindingsOf(type)) {
            if (bs.kind != Bound::Choice && !(bs.kind == Bound::Flag || bs.kind == Bound::Inverted)) continue;
            // Plain flags store "0" for it, unless listed above.
            const bool listed = std::any_of(flags.begin(), flags.end(), [&](const Named& n) {
                return n.type == type && n.slot == bs.slot;
            });
            if (bs.kind != Bound::Choice && (bs.values == "1|0" || bs.values == "0|1") && !listed) continue;
            b.at(page, bs.slot) = "x9";
            expected[bs.slot] = "x9";
        }
        for (const auto& list : {named, flags})
            for (const Named& n : list)
                if (n.type == type) expected[n.slot] = n.stored;
        f.w().showSheet(type + 6);
        f.w().showSheet(sheet::Transit);
        for (const auto& [slot, value] : expected)
            QVERIFY2(b.at(page, slot) == value, qPrintable(QStringLiteral("type %1 slot %2: '%3', not '%4'")
                                                               .arg(type)
                                                               .arg(slot)
                                                               .arg(q(b.at(page, slot)), q(value))));
    }
    // An empty slot of the tags' mode selects the first mode; "x9" ticks none and stays.
    newPage(f, 20);
    f.w().showSheet(sheet::Transit);
    f.w().showSheet(20 + 6);
    QVERIFY(f.find<QAbstractButton>("modoetiq1")->isChecked());
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(b.CurrentPage, 26), std::string("1"));
}

// A table and its controls must agree: a row naming a control the panel or sheet does not have, or one
// of a class its kind cannot bind, fails when the panel or sheet is built, naming the control, instead
// of being skipped at every load and store. A row that agrees binds the very control it names.
void PanelTablesTest::aMissingControlFailsWhenThePanelIsBuilt() {
    Fixture f;
    f.w().newBook();
    using namespace rows;
    // Page panels, built for real: the build hook makes a label "caption" and a check box "tick"; the
    // panel itself builds a control for every row whose control does not exist yet (not for geometry).
    const auto panelWith = [](BindingRows rows) {
        PanelTable table;
        table.type = 1;
        table.rows = std::move(rows);
        table.build = [](TypePanel& p) {
            (new QLabel(&p))->setObjectName(QStringLiteral("caption"));
            (new QCheckBox(&p))->setObjectName(QStringLiteral("tick"));
        };
        return table;
    };
    const std::vector<std::pair<PanelTable, const char*>> panels = {
        {panelWith({geo(1, "nowhere", BindingKind::Left)}), "nowhere"}, // missing
        {panelWith({txt(1, "caption")}), "caption"},                    // a label edits no text
        {panelWith({choice(2, "tick|absent", "1|2", nullptr, nullptr, nullptr)}), "absent"},
        {panelWith({img(3, "tick")}), "tick"}, // a picture needs a picture box
    };
    for (const auto& [table, name] : panels) {
        try {
            TypePanel panel(editorOf(f), table);
            QFAIL(qPrintable(QStringLiteral("no failure for %1").arg(QLatin1String(name))));
        } catch (const BindingError& e) {
            QVERIFY2(QString::fromStdString(e.what()).contains(QLatin1String(name)), e.what());
        }
    }
    const PanelTable good = panelWith({flag(4, "tick"), txt(5, "typed")});
    TypePanel panel(editorOf(f), good);
    QCOMPARE(panel.boundRows().front().widget(), panel.findChild<QCheckBox*>(QStringLiteral("tick")));
    QVERIFY(qobject_cast<QLineEdit*>(panel.boundRows().back().widget()));

    // Settings sheets: the same resolution for rows that read and write a field of the book.
    QWidget sheet;
    sheet.setObjectName(QStringLiteral("sheet"));
    auto* title = new QLineEdit(&sheet);
    title->setObjectName(QStringLiteral("title"));
    (new QCheckBox(&sheet))->setObjectName(QStringLiteral("option"));
    const auto get = [](const Book& b) { return b.settings.titulo; };
    const auto set = [](Book& b, const std::string& v) { b.settings.titulo = v; };
    const std::vector<std::pair<BindingRows, const char*>> sheets = {
        {{settingRow("title", BindingKind::Text, get, set),
          settingRow("subtitle", BindingKind::Text, get, set)},
         "subtitle"},
        {{settingRow("option", BindingKind::Text, get, set)}, "option"},
        {{settingRow("title", BindingKind::Flag, get, set)}, "title"},
        {{settingRow("title", BindingKind::Colour, get, set)}, "title"},
    };
    for (const auto& [rows, name] : sheets) {
        try {
            resolveRows(&sheet, rows);
            QFAIL(qPrintable(QStringLiteral("no failure for %1").arg(QLatin1String(name))));
        } catch (const BindingError& e) {
            QVERIFY2(QString::fromStdString(e.what()).contains(QLatin1String(name)), e.what());
        }
    }
    const BindingRows agreeing = {settingRow("title", BindingKind::Text, get, set)};
    const BoundRows bound = resolveRows(&sheet, agreeing);
    QCOMPARE(bound.front().widget(), title);
    Book book;
    book.settings.titulo = "The sea";
    loadSettingRows(bound, book);
    QCOMPARE(title->text(), QStringLiteral("The sea"));
    title->setText(QStringLiteral("The sky"));
    storeSettingRows(bound, book);
    QCOMPARE(book.settings.titulo, std::string("The sky"));
}

namespace {

// A grid of cells as the character-grid rows see it.
class TestGrid : public QWidget, public GridCells {
  public:
    TestGrid(int columns, int rows) : columns_(columns), cells_(columns * rows) {
        setObjectName(QStringLiteral("grid"));
    }
    int gridColumns() const override { return columns_; }
    QString gridCell(int column, int row) const override { return cells_[row * columns_ + column]; }
    void setGridCell(int column, int row, const QString& text) override {
        cells_[row * columns_ + column] = text;
    }

  private:
    int columns_;
    std::vector<QString> cells_;
};

// A small panel with the controls of the row kinds the later types need.
struct KindsPanel {
    QWidget root;
    QList<QRadioButton*> buttons;
    QList<QLineEdit*> edits;
    QComboBox* fixed = nullptr;
    QComboBox* editable = nullptr;
    TestGrid* grid = nullptr;
    BindingRows rows;
    BoundRows bound;

    KindsPanel() {
        for (int i = 1; i <= 3; ++i) {
            auto* r = new QRadioButton(&root);
            r->setObjectName(QStringLiteral("op%1").arg(i));
            buttons << r;
        }
        for (int i = 1; i <= 4; ++i) {
            auto* e = new QLineEdit(&root);
            e->setObjectName(QStringLiteral("group%1").arg(i));
            edits << e;
        }
        fixed = new QComboBox(&root);
        fixed->setObjectName(QStringLiteral("fixed"));
        fixed->addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x")});
        editable = new QComboBox(&root);
        editable->setObjectName(QStringLiteral("editable"));
        editable->setEditable(true);
        grid = new TestGrid(4, 2);
        grid->setParent(&root);
        rows = {
            {1, "op1|op2|op3", BindingKind::Buttons, nullptr, 0, "0|6,2|3"},
            {2, "group1|group2|group3|group4", BindingKind::CommaList},
            {3, "fixed", BindingKind::ComboText},
            {4, "editable", BindingKind::ComboText},
            {5, "grid", BindingKind::GridRow, "0", 0, nullptr, nullptr, nullptr, 0},
            {6, "grid", BindingKind::GridRow, "1", WriteDefault, nullptr, nullptr, nullptr, 1},
        };
        bound = resolveRows(&root, rows);
    }
};

} // namespace

void PanelTablesTest::rowKindsOfTheLaterTypes_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");      // what the controls show, "|"-joined
    QTest::addColumn<QString>("afterStore"); // the slot after a store without edits
    // A choice: "6" and "2" tick the second button, which stores "6"; a value of no button stays.
    QTest::newRow("choice 2") << 1 << "2"
                              << "0|1|0"
                              << "6";
    QTest::newRow("choice 6") << 1 << "6"
                              << "0|1|0"
                              << "6";
    QTest::newRow("choice 3") << 1 << "3"
                              << "0|0|1"
                              << "3";
    QTest::newRow("choice outside") << 1 << "7"
                                    << "0|0|0"
                                    << "7";
    QTest::newRow("choice empty") << 1 << ""
                                  << "0|0|0"
                                  << "";
    // A comma list over four edits: empty items in between are dropped, items beyond stay in the last.
    QTest::newRow("list of two") << 2 << "cats,dogs"
                                 << "cats|dogs||"
                                 << "cats,dogs";
    QTest::newRow("list of four") << 2 << "a,b,c,d"
                                  << "a|b|c|d"
                                  << "a,b,c,d";
    QTest::newRow("list of six") << 2 << "a,b,c,d,e,f"
                                 << "a|b|c|d,e,f"
                                 << "a,b,c,d,e,f";
    QTest::newRow("list with a gap") << 2 << "a,,c"
                                     << "a||c|"
                                     << "a,c";
    QTest::newRow("list starting empty") << 2 << ",b"
                                         << "|b||"
                                         << ",b";
    QTest::newRow("list empty") << 2 << ""
                                << "|||"
                                << "";
    // A combo box's text: an item of a fixed list, or a text kept when it is none.
    QTest::newRow("fixed item") << 3 << "x"
                                << "x"
                                << "x";
    QTest::newRow("fixed unknown") << 3 << "/"
                                   << ""
                                   << "/";
    QTest::newRow("editable") << 4 << "3 + 4"
                              << "3 + 4"
                              << "3 + 4";
    // Grid rows count characters, not bytes; "0" is an empty cell; row 1 pads with "1" and writes it.
    QTest::newRow("grid ascii") << 5 << "1203"
                                << "1|2||3"
                                << "1203";
    QTest::newRow("grid short") << 5 << "12"
                                << "1|2||"
                                << "1200";
    QTest::newRow("grid multibyte") << 5 << "\u00f1\u20ac0\U0001F600"
                                    << "\u00f1|\u20ac||\U0001F600"
                                    << "\u00f1\u20ac0\U0001F600";
    QTest::newRow("grid longer") << 5 << "1234\u00f15"
                                 << "1|2|3|4"
                                 << "1234\u00f15";
    QTest::newRow("grid padded") << 6 << "\u20ac"
                                 << "\u20ac|||"
                                 << "\u20ac111";
}

void PanelTablesTest::rowKindsOfTheLaterTypes() {
    QFETCH(int, slot);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, afterStore);
    KindsPanel p;
    Book book;
    book.at(1, slot) = stored.toStdString();
    loadPageRows(p.bound, book, 1, {});
    QStringList seen;
    switch (slot) {
    case 1:
        for (auto* b : p.buttons)
            seen << (b->isChecked() ? "1" : "0");
        break;
    case 2:
        for (auto* e : p.edits)
            seen << e->text();
        break;
    case 3:
        seen << p.fixed->currentText();
        break;
    case 4:
        seen << p.editable->currentText();
        break;
    default:
        for (int c = 0; c < 4; ++c)
            seen << p.grid->gridCell(c, slot - 5);
    }
    QCOMPARE(seen.join(QLatin1Char('|')), shown);
    storePageRows(p.bound, book, 1);
    QCOMPARE(q(book.at(1, slot)), afterStore);
}

void PanelTablesTest::captionsOfEveryPanel() {
    Fixture f;
    f.w().newBook();
    for (const PageTypeInfo& info : pageCatalogue())
        if (typePanel(info.type)) newPage(f, info.type);
    // The interface texts 1..6 ("New" .. "Help") would show where a picture's own number is meant.
    const QStringList toolbar = {QStringLiteral("New"),    QStringLiteral("Save"),
                                 QStringLiteral("Export"), QStringLiteral("Preferences"),
                                 QStringLiteral("Pages"),  QStringLiteral("Help")};
    for (const char* code : {"ENG", "ESP", "DEU"}) {
        f.w().setLanguage(languageIndexOfCode(code));
        for (const PageTypeInfo& info : pageCatalogue()) {
            if (!typePanel(info.type)) continue;
            QWidget* sheet = sheetOf(f, info.type);
            QStringList texts;
            for (auto* l : sheet->findChildren<QLabel*>())
                if (!qobject_cast<PictureBox*>(l)) texts << l->text();
            for (auto* b : sheet->findChildren<QAbstractButton*>())
                texts << b->text();
            for (const QString& t : texts) {
                QVERIFY2(!t.contains(QLatin1Char('{')),
                         qPrintable(QStringLiteral("%1 type %2: %3").arg(code).arg(info.type).arg(t)));
                QVERIFY2(!toolbar.contains(t.trimmed()) || info.type == 0,
                         qPrintable(QStringLiteral("%1 type %2: %3").arg(code).arg(info.type).arg(t)));
            }
            // Every field of a line has a caption, the second one beside it.
            for (const BindingRow& row : typePanel(info.type)->rows) {
                if (!(row.options & SameLine) || row.kind == BindingKind::Buttons ||
                    row.kind == BindingKind::Flag || row.kind == BindingKind::InvertedFlag)
                    continue;
                const QString name =
                    bar(row.kind == BindingKind::Sound ? std::string(row.control) : row.control)
                        .value(row.kind == BindingKind::Sound ? 1 : 0);
                QWidget* field = sheet->findChild<QWidget*>(name);
                bool labelled = false;
                for (auto* l : sheet->findChildren<QLabel*>())
                    labelled =
                        labelled || (l->buddy() && (l->buddy() == field || l->buddy()->isAncestorOf(field)) &&
                                     !l->text().trimmed().isEmpty());
                QVERIFY2(
                    labelled,
                    qPrintable(
                        QStringLiteral("%1 type %2: %3 has no caption").arg(code).arg(info.type).arg(name)));
            }
        }
    }
    f.w().setLanguage(languageIndexOfCode("ENG"));
    // The pictures of the galleries and of classify images are numbered, the puzzle's modes named.
    for (int type : {7, 12, 21}) {
        QStringList numbers;
        for (auto* l : sheetOf(f, type)->findChildren<QLabel*>())
            if (!qobject_cast<PictureBox*>(l) && l->text().size() == 1) numbers << l->text();
        numbers.sort();
        QCOMPARE(numbers, (QStringList{"1", "2", "3", "4", "5", "6"}));
    }
    QCOMPARE(f.find<QAbstractButton>("chpuzzle1")->text(), QStringLiteral("Puzzle 1"));
    QCOMPARE(f.find<QAbstractButton>("chpuzzle2")->text(), QStringLiteral("Puzzle 2"));
}

void PanelTablesTest::mediaRowsFillWithoutADrag() {
    Fixture f;
    const QString folder = f.path(QStringLiteral("res/"));
    QVERIFY(QDir().mkpath(folder));
    auto write = [](const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("data");
    };
    write(folder + "in.png");
    write(f.path("out.ogg"));
    write(f.path("far.png"));
    f.w().newBook();
    f.w().resourcePanel()->applyResourceFolder(folder);
    QCOMPARE(f.w().resourcePanel()->resourceFolder(), folder);
    Book& b = f.w().book();

    // Enter on a picture box: the dialog opens on the resources folder; a file of it is taken as it is.
    newPage(f, 1);
    f.dialogs->files = {folder + "in.png"};
    QTest::keyClick(f.find("Image4"), Qt::Key_Return);
    QCOMPARE(f.dialogs->asked.back().kind, QStringLiteral("open"));
    QCOMPARE(f.dialogs->asked.back().text, folder);
    QCOMPARE(q(b.at(b.CurrentPage, 14)), folder + "in.png");
    QCOMPARE(f.find<QLineEdit>("txtresp")->text(), QStringLiteral("in.png"));

    // The choose button of a sound: a file from elsewhere is copied into the folder first.
    newPage(f, 8);
    f.dialogs->files = {f.path("out.ogg")};
    f.find<QAbstractButton>("choose_txtfrson1")->click();
    QVERIFY(QFile::exists(folder + "out.ogg"));
    QCOMPARE(q(b.at(b.CurrentPage, 7)), folder + "out.ogg");
    QVERIFY(f.find<QAbstractButton>("plson2")->isEnabled());

    // A click on a gallery's picture box; cancelling leaves the slot as it was.
    newPage(f, 12);
    f.dialogs->files = {f.path("far.png")};
    QTest::mouseClick(f.find("gimax2"), Qt::LeftButton);
    QCOMPARE(q(b.at(b.CurrentPage, 2)), folder + "far.png");
    f.dialogs->files = {};
    QTest::mouseClick(f.find("gimax2"), Qt::LeftButton);
    QCOMPARE(q(b.at(b.CurrentPage, 2)), folder + "far.png");
    // The big picture, a name alone.
    f.dialogs->files = {folder + "in.png"};
    f.find<QAbstractButton>("choose_txtimaxg1")->click();
    QCOMPARE(q(b.at(b.CurrentPage, 7)), folder + "in.png");

    // The external activity takes any file, a web page from elsewhere copied in first; its icon shows.
    write(f.path("game.html"));
    newPage(f, 16);
    QVERIFY(!f.find("Image42")->isVisibleTo(&f.w()));
    f.dialogs->files = {f.path("game.html")};
    f.find<QAbstractButton>("choose_txtext")->click();
    QCOMPARE(f.dialogs->asked.back().text, folder);
    QVERIFY(f.dialogs->asked.back().filter.contains(QStringLiteral("*.html")));
    QVERIFY(QFile::exists(folder + "game.html"));
    QCOMPARE(q(b.at(b.CurrentPage, 1)), folder + "game.html");
    QCOMPARE(f.find<QLineEdit>("txtext")->text(), QStringLiteral("game.html"));
    QVERIFY(f.find("Image42")->isVisibleTo(&f.w()));
    // Cancelled: the activity stays.
    f.dialogs->files = {};
    f.find<QAbstractButton>("choose_txtext")->click();
    QCOMPARE(q(b.at(b.CurrentPage, 1)), folder + "game.html");
}

QTEST_MAIN(PanelTablesTest)
#include "tst_paneltables.moc"
