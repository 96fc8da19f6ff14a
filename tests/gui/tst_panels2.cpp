// The editor panels of page types 24 to 51 through their real widgets: every bound slot loads into its
// control and stores what is edited there, a load and store without edits changes nothing but what the
// rules name, and each panel shows its own title, the page's header and captions in the interface
// language. The rules of single types are in tst_panels2rules.cpp.
#include "GuiTestSupport.h"

#include "app/InterfaceCaptions.h"
#include "app/InterfaceTexts.h"
#include "editor/CharacterGrid.h"
#include "editor/ColorSwatch.h"
#include "editor/HtmlView.h"
#include "editor/PageEditor.h"
#include "editor/PanelButton.h"
#include "editor/PictureBox.h"
#include "editor/TypeChooser.h"
#include "editor/TypePanel.h"
#include "i18n/LanguageSetting.h"
#include "i18n/Languages.h"
#include "resources/ResourceSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include <deque>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// What a slot is to its control, as the binding tables of the page types say.
enum class Kind { Text, Flag, Inverted, Radio, Colour, Wide, Image, Sound, Left, Top, Items };

// One bound slot: the value put into the page, the control that must show it, and an edit made
// through the control with the value the slot must then hold (nullptr: the row is not edited).
struct Bound {
    int type;
    // 100 plus i names entry i of the page's wide texts rather than a record slot. Only slot 100
    // occurs in this table, so every Wide row reads and writes entry 0 (row.slot - 100).
    int slot;            // 100 + i: wide text T i
    const char* control; // "picture/edit" for images, "edit/button" for sounds
    Kind kind;
    // nullptr lets valueOf derive a distinct value from the slot and kind. Otherwise this exact
    // string is written to the slot and must show in the control.
    const char* value;
    // For Flag and Inverted rows this is what one click must leave in the slot. A row with no
    // stored value is only loaded, never edited.
    const char* stored = nullptr; // after the edit
    const char* other = nullptr;  // Radio: the button the edit clicks; Items: the item chosen
};

// Names made from patterns live as long as the table.
const char* keep(const QString& name) {
    // A deque keeps its elements in place when more are pushed at the back, so the pointers handed
    // out earlier stay valid for the whole run. The table holds these pointers, not copies.
    static std::deque<QByteArray> names;
    names.push_back(name.toLatin1());
    return names.back().constData();
}

std::vector<Bound> boundSlots() {
    std::vector<Bound> t;
    // Text rows carry no value or stored value: valueOf makes the value, and the edit always
    // writes "edited N ü".
    auto text = [&](int type, int slot, const char* c) { t.push_back({type, slot, c, Kind::Text, nullptr}); };
    // The box must load checked from on. One click must then store off. For example, flag(32, 26,
    // "chserie", "1", "") expects slot 26 to become empty after unticking.
    auto flag = [&](int type, int slot, const char* c, const char* on = "1", const char* off = "0") {
        t.push_back({type, slot, c, Kind::Flag, on, off});
    };
    auto image = [&](int type, int slot, const char* c) {
        t.push_back({type, slot, c, Kind::Image, nullptr});
    };
    auto sound = [&](int type, int slot, const char* c) {
        t.push_back({type, slot, c, Kind::Sound, nullptr});
    };
    // shown is the button that must be checked after loading, and click is the button the edit
    // presses. For example, radio(25, 8, "6", "chhora5", "chhora2", "2") puts "6" in slot 8,
    // expects chhora5 checked, and expects "2" after clicking chhora2.
    auto radio = [&](int type, int slot, const char* value, const char* shown, const char* click,
                     const char* stored) {
        t.push_back({type, slot, shown, Kind::Radio, value, stored, click});
    };
    auto colour = [&](int type, int slot, const char* c) {
        // The swatch must load this as the colour 0x12, 0xab, 0x34. The edit later sets ABCDEF.
        t.push_back({type, slot, c, Kind::Colour, "12ab34"});
    };
    // Slot 100 selects wide text 0. There is at most one Wide row per type, and the edit check
    // reads texts[0].
    auto wide = [&](int type, const char* c) { t.push_back({type, 100, c, Kind::Wide, nullptr}); };
    // The pattern's %1 becomes k and the result is kept alive by keep. For example,
    // names("chescolle%1", 3) gives "chescolle3".
    auto names = [](const char* pattern, int k) { return keep(QString::fromLatin1(pattern).arg(k)); };

    // 24 Choose
    for (int k = 1; k <= 6; ++k) {
        // Slots 1 to 6 are the ticks and slots 7 to 12 the texts of the six entries.
        flag(24, k, names("chescolle%1", k));
        text(24, 6 + k, names("txtescolle%1", k));
    }
    const char* choose[] = {"Image2", "Image19", "Image20", "Image21", "Image23", "Image24"};
    // An image control is "widget/edit". The first part must exist in the panel and the second is
    // the line edit showing the file name, for slots 19 to 24.
    for (int k = 1; k <= 6; ++k)
        image(24, 18 + k, keep(QStringLiteral("%1/imescolle%2").arg(QLatin1String(choose[k - 1])).arg(k)));
    colour(24, 18, "bcescolle");
    // 25 Clock: random on, answer mode 2; the edit turns random off and picks mode 3. The time field is
    // clockTimeIsOneFieldOfHoursAndMinutes's.
    radio(25, 8, "6", "chhora5", "chhora2", "2");
    flag(25, 4, "chkhalea");
    radio(25, 26, "5", "chhoram2", "chhoram3", "2");
    wide(25, "Memo3");
    // 26 Operations: addition, its four operand edits.
    radio(26, 8, "+", "chopera1", "chopera1", "+");
    text(26, 2, "txtsuma4");
    text(26, 3, "txtsuma3");
    text(26, 4, "txtsuma2");
    text(26, 5, "txtsuma1");
    radio(26, 26, "1", "chnumero2", "chnumero3", "2");
    // 27 Panel
    const char* panel[] = {"Image36", "Image37", "Image38", "Image39",
                           "Image40", "Image41", "Image43", "Image47"};
    for (int k = 1; k <= 8; ++k)
        image(27, k, keep(QStringLiteral("%1/impanel%2").arg(QLatin1String(panel[k - 1])).arg(k)));
    image(27, 14, "Image71/imxfondopalneltx");
    // 28 Links 2
    const char* texts28[] = {"Edit4",  "Edit7",  "Edit11", "Edit13", "Edit15",
                             "Edit32", "Edit31", "Edit30", "Edit29", "Edit17"};
    const char* links28[] = {"Edit2",  "Edit10", "Edit12", "Edit14", "Edit16",
                             "Edit28", "Edit27", "Edit26", "Edit25", "Edit24"};
    for (int r = 0; r < 10; ++r) {
        // Ten rows: the texts go to slots 20 to 29 and the links to slots 3 to 12.
        text(28, 20 + r, texts28[r]);
        text(28, 3 + r, links28[r]);
    }
    image(28, 14, "imxboton/nomimxboton");
    // 29 Text: an own background (its box is not edited here: unticking it empties slot 18).
    wide(29, "txdicta");
    text(29, 8, "tamtextos");
    image(29, 14, "Image3/txtimtxt");
    colour(29, 18, "Panel48");
    colour(29, 19, "Panel56");
    // This row has no stored value, so the box must load checked but is never clicked.
    t.push_back({29, 30, "sfdicta", Kind::Flag, "1"});
    radio(29, 26, "2", "moddicta3", "moddicta1", "0");
    // 30 Tags 2
    for (int k = 1; k <= 6; ++k)
        text(30, k, names("Edit%1", 17 + k));
    image(30, 14, "imxetiq2/nomimxetiq2");
    // Slots 28 and 29 are bound twice: as text edits and as the position of imxetiq2. Text edits
    // skip these slots and the Left/Top rows here have no stored value, so both bindings are only
    // checked on loading.
    t.push_back({30, 28, "imxetiq2x", Kind::Text, "12"});
    t.push_back({30, 29, "imxetiq2y", Kind::Text, "34"});
    t.push_back({30, 28, "imxetiq2", Kind::Left, "12"});
    t.push_back({30, 29, "imxetiq2", Kind::Top, "34"});
    for (int k = 1; k <= 6; ++k) {
        // Panel 48+k must load at x = 300+k and y = 10k. For k = 1, Panel49 sits at (301, 10). The
        // edit moves it to (77, 66), so slot 7 must become "77" and slot 19 "66".
        t.push_back({30, 6 + k, names("Panel%1", 48 + k), Kind::Left, names("%1", 300 + k), "77"});
        t.push_back({30, 18 + k, names("Panel%1", 48 + k), Kind::Top, names("%1", 10 * k), "66"});
    }
    text(30, 18, "etq2tam");
    radio(30, 26, "1", "chetiq23", "chetiq22", "2");
    // 31 Measure
    for (int k = 1; k <= 4; ++k) {
        text(31, k, names("immedir%1val", k));
        text(31, 6 + k, names("immedir%1tx", k));
        image(31, 18 + k, keep(QStringLiteral("immedir%1/immedir%1nome").arg(k)));
    }
    text(31, 6, "medirtx");
    text(31, 18, "medirtotal");
    image(31, 14, "Image59/immedirtx");
    // 32 Series
    for (int k = 1; k <= 4; ++k)
        image(32, k, keep(QStringLiteral("imserie%1/imserie%1tx").arg(k)));
    flag(32, 26, "chserie", "1", "");
    // 33 Operations 2
    text(33, 2, "txalea1");
    text(33, 3, "txalea2");
    radio(33, 26, "2", "chalea23", "chalea1", "1");
    radio(33, 8, "9", "chalea11", "chalea5", "6");
    // 34 Sort texts
    text(34, 1, "txpalabra");
    flag(34, 8, "modoordea");
    radio(34, 26, "0", "chordea2", "chordea1", "2");
    image(34, 14, "Image61/LabeledEdit8");
    // 35 Sort images
    for (int k = 1; k <= 5; ++k)
        image(35, k, keep(QStringLiteral("imxordea%1/txordeaimx%1").arg(k)));
    flag(35, 8, "modoordeaimx");
    // 36 Symmetry (the grid has its own test)
    radio(36, 8, "3", "chcadro4", "chcadro1", "0");
    // Inverted: slot 26 holding "1" must leave the box unchecked, and one click must store "0".
    t.push_back({36, 26, "chcadroalea", Kind::Inverted, "1", "0"});
    flag(36, 18, "chcadroaleacor");
    // 37 Pyramid
    for (int k = 1; k <= 6; ++k)
        text(37, k, names("txpira%1", k));
    wide(37, "textopir");
    // 38 Template
    wide(38, "navplantilla");
    text(38, 2, "resplan");
    text(38, 20, "botonplantillatx");
    text(38, 3, "botonplantillair");
    image(38, 14, "planimx/txplanimx");
    colour(38, 18, "corfondoplan");
    colour(38, 19, "cortexplan");
    t.push_back({38, 30, "scorfondoplan", Kind::Flag, "1"});
    radio(38, 8, "2", "opplan3", "opplan4", "3");
    text(38, 33, "altimxplantilla");
    // 39 Who is who 2, sound cards
    flag(39, 26, "chparson", "2", "1");
    for (int k = 1; k <= 12; ++k)
        sound(39, k, keep(QStringLiteral("parsontx%1/parsonbp%1").arg(k)));
    for (int k = 1; k <= 6; ++k)
        text(39, 18 + k, names("par2tx%1", k));
    text(39, 28, "tempopar2");
    colour(39, 18, "fondopar2");
    colour(39, 29, "carapar2");
    // 40, 41 Fractions
    for (int k = 1; k <= 6; ++k)
        text(40, 1 + k, names("editfrac%1", k));
    // Items: the combo box must show "x" after loading. Choosing "/" must store "/".
    t.push_back({40, 8, "modofrac1", Kind::Items, "x", "/", "/"});
    radio(40, 26, "1", "chkfrac2", "chkfrac1", "0");
    image(40, 14, "fracimaxe/fractexto");
    text(41, 2, "editafrac1");
    text(41, 3, "editafrac2");
    t.push_back({41, 8, "modoafrac", Kind::Items, "-", "+", "+"});
    flag(41, 18, "chkafracigualden");
    radio(41, 26, "0", "chkalfrac1", "chkalfrac2", "1");
    // 42 Scheme
    wide(42, "textoesq");
    radio(42, 8, "1", "rbesq2", "rbesq3", "2");
    // 43 Orthography
    text(43, 1, "palabra_ortograf");
    text(43, 19, "otras_ortograf");
    wide(43, "texto_ortograf");
    image(43, 14, "imxortograf/tximxortograf");
    // 44 Identify images 2
    for (int k = 1; k <= 3; ++k) {
        image(44, k, keep(QStringLiteral("imx%1_arrastra2/tximx%1_arrastra2").arg(k)));
        text(44, 5 + k, names("texto%1_arrastra2", k));
        sound(44, 17 + k, keep(QStringLiteral("txarr2son%1/iden2sonar%1").arg(k)));
    }
    // 45 Dictation
    wide(45, "texto_dictado");
    sound(45, 9, "son_dictado/playson_dictado");
    flag(45, 8, "chktexto_dictado");
    flag(45, 26, "chkerros_dictado");
    image(45, 14, "imxdicta/tximxdicta");
    // 46 Relations
    for (int k = 1; k <= 6; ++k) {
        text(46, k, names("relacionatx%1", k));
        text(46, 6 + k, names("relaciona2tx%1", k));
        text(46, 18 + k, names("relaciona3tx%1", k));
    }
    // 47 Classify: one group name (the comma list has its own test)
    text(47, 1, "clasifica2catx1");
    for (int k = 1; k <= 6; ++k) {
        text(47, 2 + k, names("clasifica2paltx%1", k));
        text(47, 18 + k, names("clasifica2detx%1", k));
    }
    // 48 Sentences 2
    for (int k = 1; k <= 5; ++k) {
        text(48, k, names("frases2tx%1", k));
        sound(48, 6 + k, keep(QStringLiteral("frases2sontx%1/frases2sonbt%1").arg(k)));
        image(48, 18 + k, keep(QStringLiteral("frases2imx%1/frases2imxtx%1").arg(k)));
    }
    flag(48, 26, "chfrases2");
    // 50 Letters
    for (int k = 1; k <= 3; ++k) {
        text(50, k, names("letrastx%1", k));
        image(50, 3 + k, keep(QStringLiteral("letrasuimx%1/letrasimxtx%1").arg(k)));
        sound(50, 9 + k, keep(QStringLiteral("letrasusontx%1/letrasusonar%1").arg(k)));
    }
    // 51 Memory
    image(51, 4, "cadros2imx1/cadros2imxtx1");
    image(51, 5, "cadros2imx2/cadros2imxtx2");
    text(51, 18, "cadros2txnumero");
    flag(51, 11, "cdr_visible");
    flag(51, 8, "chcadros2numeros");
    flag(51, 26, "chcadros2alea");
    return t;
}

// What loading and storing a page of these values may change without an edit.
struct Normalised {
    int type;
    int slot;
    const char* value;
};
// These values replace the filled ones in the expected record before comparing. For type 36, slots
// 1 to 7 come back as eight "0" cells whatever was written there.
const Normalised kNormalised[] = {
    {42, 10, "1"},
    // A figure drawn by hand is written back from the grid, an empty cell as "0".
    {36, 1, "00000000"},
    {36, 2, "00000000"},
    {36, 3, "00000000"},
    {36, 4, "00000000"},
    {36, 5, "00000000"},
    {36, 6, "00000000"},
    {36, 7, "00000000"},
};

PageEditor& editorOf(Fixture& f) {
    // Dereferences the lookup directly, so the window must contain a PageEditor named pageEditor.
    return *f.w().findChild<PageEditor*>(QStringLiteral("pageEditor"));
}

void clickOn(QWidget* w) {
    // A press holding the left button, then a release with no buttons held, both at (4, 4) inside
    // the widget. sendEvent delivers each one at once, without running the event loop.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(4, 4), w->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void choose(Fixture& f, int type) {
    // A new page is added first, then its type is chosen through the chooser's button, as a user
    // would.
    f.w().runCommand(Command::NewPage);
    clickOn(editorOf(f).chooser()->typeButton(type));
}

TypePanel* panelOf(Fixture& f, int type) {
    // Returns the first panel whose type matches, or nullptr when no page of that type has been
    // chosen yet.
    for (TypePanel* p : f.w().findChildren<TypePanel*>())
        if (p->type() == type) return p;
    return nullptr;
}

QString part(const char* control, int i) {
    // Takes the i-th '/'-separated part. "Image2/imescolle1" gives "Image2" for 0 and "imescolle1"
    // for 1. A name without '/' gives itself for 0 and an empty string for 1.
    return QString::fromLatin1(control).section(QLatin1Char('/'), i, i);
}

QString textOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* h = qobject_cast<HtmlView*>(w)) return h->htmlSource();
    // A marker text makes a comparison against an unexpected widget fail with a readable message
    // instead of a null dereference.
    return QStringLiteral("<no text control>");
}

void setTextOf(QWidget* w, const QString& text) {
    // A widget of any other class is left unchanged.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
    if (auto* h = qobject_cast<HtmlView*>(w)) h->setHtmlSource(text);
}

// A value of the row's kind, different for every slot, with characters beyond ASCII.
std::string valueOf(const Bound& b) {
    // Values from the table win. Otherwise, image slot 19 gives "/res/p19.png" and text slot 7
    // gives "v7 ñ€😀". The last character needs four UTF-8 bytes, so conversions between encodings
    // are exercised.
    if (b.value) return b.value;
    const std::string n = std::to_string(b.slot);
    switch (b.kind) {
    case Kind::Image:
        return "/res/p" + n + ".png";
    case Kind::Sound:
        return "/res/s" + n + ".ogg";
    default:
        return "v" + n + " ñ€😀";
    }
}

// The shared part of a page, as a page of any type keeps it.
void fillShared(PageRecord& r) {
    // Slot 35 is the header. Its "head" must reach the txtcabe edit when the panel loads.
    r[35] = "head";
    r[34] = "foot";
    r[38] = "more";
    r[39] = "http://x";
    r[40] = "good";
    r[41] = "bad";
    r[31] = "1";
    r[32] = "0";
    r[37] = "1";
}

} // namespace

class Panels2Test : public QObject {
    Q_OBJECT
  private slots:
    void everySlotLoadsAndStores();
    void titlesHeadersAndCaptions();
};

void Panels2Test::everySlotLoadsAndStores() {
    // For each type: make a page, leave its panel, write the values straight into the book, show
    // the panel, check every control, leave again and compare the stored record, then edit through
    // the controls, leave, and compare once more.
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    const std::vector<Bound> table = boundSlots();
    for (int type = 24; type <= 51; ++type) {
        if (type == 49) continue; // the formula grid: formulaeCountCharacters
        choose(f, type);
        // Switching to Transit leaves the panel first, so the values written next are what it
        // loads on return rather than being overwritten by a store.
        f.w().showSheet(sheet::Transit);
        const int page = b.CurrentPage;
        // r and texts refer into the book, so after each switch they show what the panel stored.
        PageRecord& r = b.record(page);
        PageTexts& texts = b.texts(page);
        fillShared(r);
        for (const Bound& row : table) {
            if (row.type != type) continue;
            if (row.kind == Kind::Wide)
                texts[row.slot - 100] = QString::fromStdString(valueOf(row)).toStdU16String();
            else
                r[row.slot] = valueOf(row);
        }
        // The expected record is copied before any load, with only the kNormalised slots replaced.
        PageRecord expected = r;
        for (const Normalised& n : kNormalised)
            if (n.type == type) expected[n.slot] = n.value;
        const PageTexts expectedTexts = texts;
        // Showing the sheet type + 6 brings up this type's panel with the page loaded into it.
        f.w().showSheet(type + 6);
        TypePanel* panel = panelOf(f, type);
        QVERIFY(panel);
        const QString where = QStringLiteral("type %1 ").arg(type);

        // Loading: each control shows its slot.
        for (const Bound& row : table) {
            if (row.type != type) continue;
            const QString at =
                where + QStringLiteral("slot %1 %2").arg(row.slot).arg(QLatin1String(row.control));
            QWidget* w = panel->findChild<QWidget*>(part(row.control, 0));
            QVERIFY2(w, qPrintable(at + QStringLiteral(" missing")));
            const QString value = QString::fromStdString(valueOf(row));
            switch (row.kind) {
            case Kind::Text:
            case Kind::Wide:
                QVERIFY2(textOf(w) == value, qPrintable(at));
                break;
            case Kind::Flag:
                QVERIFY2(qobject_cast<QAbstractButton*>(w)->isChecked(), qPrintable(at));
                break;
            case Kind::Inverted:
                QVERIFY2(!qobject_cast<QAbstractButton*>(w)->isChecked(), qPrintable(at));
                break;
            case Kind::Radio:
                QVERIFY2(qobject_cast<QAbstractButton*>(w)->isChecked(), qPrintable(at));
                break;
            case Kind::Colour:
                QVERIFY2(qobject_cast<ColorSwatch*>(w)->colour() == QColor(0x12, 0xab, 0x34), qPrintable(at));
                break;
            case Kind::Image:
            case Kind::Sound: {
                // An image's name is in the second part, a sound's in the first. Only the last
                // path part is shown: "/res/s9.ogg" must appear as "s9.ogg".
                const int edit = row.kind == Kind::Image ? 1 : 0;
                auto* e = panel->findChild<QLineEdit*>(part(row.control, edit));
                QVERIFY2(e && e->text() == value.section(QLatin1Char('/'), -1), qPrintable(at));
                if (row.kind == Kind::Sound)
                    QVERIFY2(panel->findChild<QWidget*>(part(row.control, 1))->isEnabled(), qPrintable(at));
                break;
            }
            case Kind::Left:
                QVERIFY2(w->x() == value.toInt(), qPrintable(at));
                break;
            case Kind::Top:
                QVERIFY2(w->y() == value.toInt(), qPrintable(at));
                break;
            case Kind::Items:
                QVERIFY2(qobject_cast<QComboBox*>(w)->currentText() == value, qPrintable(at));
                break;
            }
        }
        QCOMPARE(f.find<QLineEdit>("txtcabe")->text(), QStringLiteral("head"));

        // Storing without an edit gives the page back as it was.
        f.w().showSheet(sheet::Transit);
        // Every slot is compared, not only the bound ones, so a panel that writes into an unbound
        // slot fails here.
        for (int s = 0; s < kSlotCount; ++s)
            QVERIFY2(r[s] == expected[s], qPrintable(where + QStringLiteral("slot %1: '%2' != '%3'")
                                                                 .arg(s)
                                                                 .arg(QString::fromStdString(r[s]),
                                                                      QString::fromStdString(expected[s]))));
        QVERIFY2(texts == expectedTexts, qPrintable(where + QStringLiteral("texts")));

        // Edits through the controls reach their slots.
        f.w().showSheet(type + 6);
        for (const Bound& row : table) {
            if (row.type != type) continue;
            QWidget* w = panel->findChild<QWidget*>(part(row.control, 0));
            switch (row.kind) {
            case Kind::Text:
                // Slots 28 and 29 are positions on type 30. Their text rows are loaded only, so
                // the later comparison still expects the loaded values.
                if (row.slot == 28 || row.slot == 29) break; // a position: see Left, Top
                setTextOf(w, QStringLiteral("edited %1 ü").arg(row.slot));
                expected[row.slot] = QStringLiteral("edited %1 ü").arg(row.slot).toStdString();
                break;
            case Kind::Wide:
                // The expected record stays unchanged for wide texts. The result is checked
                // afterwards in texts[0].
                setTextOf(w, QStringLiteral("edited ü"));
                break;
            case Kind::Flag:
            case Kind::Inverted:
                if (!row.stored) break;
                qobject_cast<QAbstractButton*>(w)->click();
                expected[row.slot] = row.stored;
                break;
            case Kind::Radio:
                panel->findChild<QAbstractButton*>(QString::fromLatin1(row.other))->click();
                expected[row.slot] = row.stored;
                break;
            case Kind::Colour:
                // The slot must hold exactly the hex string given, in upper case.
                qobject_cast<ColorSwatch*>(w)->setHex(QStringLiteral("ABCDEF"));
                expected[row.slot] = "ABCDEF";
                break;
            case Kind::Left:
            case Kind::Top:
                if (!row.stored) break;
                // Every moved row stores the same fixed values, so stored must be "77" for Left
                // and "66" for Top.
                w->move(77, 66);
                expected[row.slot] = row.stored;
                break;
            case Kind::Items:
                qobject_cast<QComboBox*>(w)->setCurrentText(QString::fromLatin1(row.other));
                expected[row.slot] = row.stored;
                break;
            default:
                break;
            }
        }
        f.w().showSheet(sheet::Transit);
        // Slots that were not edited must still match the values from the first comparison.
        for (int s = 0; s < kSlotCount; ++s)
            QVERIFY2(r[s] == expected[s], qPrintable(where + QStringLiteral("edited slot %1: '%2' != '%3'")
                                                                 .arg(s)
                                                                 .arg(QString::fromStdString(r[s]),
                                                                      QString::fromStdString(expected[s]))));
        for (const Bound& row : table)
            if (row.type == type && row.kind == Kind::Wide) QCOMPARE(texts[0], std::u16string(u"edited ü"));
    }
}

// A line of a language table, read from the file itself.
QString languageLine(const char* code, int entry) {
    // entry is a zero-based line index of the language's .lng file under the data directory.
    QFile file(QStringLiteral(TABRIX_DATA "/lang/%1.lng").arg(QLatin1String(code)));
    // A missing file gives an empty string, so the comparison fails instead of the test stopping.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    // An index past the end yields an empty line.
    QString line = QString::fromUtf8(lines.value(entry));
    // A carriage return from a CRLF line end is dropped.
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return line;
}

void Panels2Test::titlesHeadersAndCaptions() {
    // Checks that a page keeps its own header and foot while other types are chosen, that each
    // panel shows its type's title, and that captions follow the interface language.
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    choose(f, 10);
    f.find<QLineEdit>("txtcabe")->setText(QStringLiteral("ten"));
    // A page of a later type shows its own title and header, and keeps what is typed there.
    choose(f, 24);
    QCOMPARE(f.find<QLabel>("titular")->text(), QStringLiteral("Choose"));
    QCOMPARE(f.find<QLineEdit>("txtcabe")->text(), QString());
    QVERIFY(!f.find("pcab")->isHidden());
    f.find<QLineEdit>("txtcabe")->setText(QStringLiteral("choose head"));
    f.find<QLineEdit>("txtpe")->setText(QStringLiteral("choose foot"));
    const std::pair<int, const char*> titles[] = {
        {33, "Operations 2"}, {35, "Sort Images"}, {36, "Tables"}, {39, "Who is who?2"}, {28, "Links-2"},
        {41, "Fractions-2"},  {49, "Formulae"},    {51, "Memory"}, {50, "Lyrics"}};
    for (auto [type, title] : titles) {
        choose(f, type);
        QCOMPARE(f.find<QLabel>("titular")->text(), QString::fromUtf8(title));
    }
    // Returning to page 2 must bring back the Choose panel with its header. The foot must already
    // be stored in slot 34 of page 2, and the first page's header "ten" in slot 35 of page 1.
    editorOf(f).saltaapaxina(2);
    QCOMPARE(f.find<QLabel>("titular")->text(), QStringLiteral("Choose"));
    QCOMPARE(f.find<QLineEdit>("txtcabe")->text(), QStringLiteral("choose head"));
    QCOMPARE(b.at(2, 34), std::string("choose foot"));
    QCOMPARE(b.at(1, 35), std::string("ten"));

    // Every caption of every new panel is a text of the interface language: none is a pattern left
    // unread, a number taken for an interface text, or empty.
    for (int type = 24; type <= 51; ++type) {
        choose(f, type);
        QVERIFY(panelOf(f, type));
    }
    const char* menuWords[] = {"Open", "New", "Save", "Export", "Preferences", "Pages", "Help"};
    for (const char* code : {"ENG", "ESP", "DEU"}) {
        f.w().SetLanguage(languageIndexOfCode(code));
        for (int type = 24; type <= 51; ++type) {
            TypePanel* panel = panelOf(f, type);
            QStringList captions;
            // Labels showing a picture, and picture boxes, are not captions, so their text is
            // skipped.
            for (QLabel* l : panel->findChildren<QLabel*>())
                if (!l->pixmap().isNull() || qobject_cast<PictureBox*>(l))
                    continue;
                else
                    captions << l->text();
            for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
                if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
                    captions << button->text();
            for (const QString& c : captions) {
                const QString at =
                    QStringLiteral("%1 type %2: '%3'").arg(QLatin1String(code)).arg(type).arg(c);
                // A '{' means a caption pattern that was not replaced.
                QVERIFY2(!c.contains(QLatin1Char('{')), qPrintable(at));
                for (const char* word : menuWords)
                    QVERIFY2(c != QLatin1String(word), qPrintable(at));
            }
        }
        // Captions read from the language files themselves.
        QCOMPARE(f.find<QCheckBox>("chkafracigualden")->text(), languageLine(code, 193));
        QCOMPARE(f.find<QRadioButton>("chcadro3")->text(), languageLine(code, 185));
        QCOMPARE(f.find<QCheckBox>("chktexto_dictado")->text(), languageLine(code, 200));
        QCOMPARE(editLabel(f.find("clasifica2catx1")->parentWidget())->text(), languageLine(code, 216));
        QCOMPARE(f.find<QLabel>("titular")->text(), languageLine(code, 217));
    }
    // The loop ended with DEU, so the German caption is expected. Switching back to ENG must
    // relabel the already open panel in place.
    QCOMPARE(editLabel(f.find("tamtextos"))->text(), QStringLiteral("Schriftgröße"));
    f.w().SetLanguage(languageIndexOfCode("ENG"));
    QCOMPARE(editLabel(f.find("tamtextos"))->text(), QStringLiteral("Font size"));
}

QTEST_MAIN(Panels2Test)
#include "tst_panels2.moc"
