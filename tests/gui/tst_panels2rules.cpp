// The rules of the later page types through their real panels: the clock and the random operations,
// the operands of the chosen operation, the symmetry grid, the scheme's conversion, the classify comma
// list, the formula grid counted in characters, text of the wrong kind, values outside a choice, and
// the media rows.
#include "GuiTestSupport.h"
#include "PageEditorTestSupport.h"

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

TypePanel* panelOf(Fixture& f, int type) {
    for (TypePanel* p : f.w().findChildren<TypePanel*>())
        if (p->type() == type) return p;
    return nullptr;
}

// Types text as a keyboard does: one key event carrying the whole character.
void typeInto(QWidget* w, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

} // namespace

class Panels2RulesTest : public QObject {
    Q_OBJECT
  private slots:
    void clockAndRandomOperations();
    void clockTimeIsOneFieldOfHoursAndMinutes();
    void operationsFillOnlyTheChosenOperands();
    void symmetryGrid();
    void schemeAndClassify();
    void formulaeCountCharacters();
    void wrongKindOfTextAndUnlistedChoices();
    void mediaDropsAndMemoryMarks();
    void secretWordSaysWhatTheFileNeeds();
};

void Panels2RulesTest::clockAndRandomOperations() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    choose(f, 25);
    f.w().showSheet(sheet::Transit);
    // Kind 5 sits on the sixth button and goes back as 5.
    b.at(1, 8) = "5";
    f.w().showSheet(25 + 6);
    QVERIFY(f.find<QRadioButton>("chhora6")->isChecked());
    QVERIFY(f.find<QRadioButton>("chhoram1")->isChecked()); // an empty mode reads as 0
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 8), std::string("5"));
    QCOMPARE(b.at(1, 26), std::string("0"));
    // Random time with the third answer mode: 26 "3", 4 "1"; without: "2", "0".
    f.w().showSheet(25 + 6);
    f.find<QCheckBox>("chkhalea")->setChecked(true);
    f.find<QRadioButton>("chhoram3")->click();
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 26), std::string("3"));
    QCOMPARE(b.at(1, 4), std::string("1"));
    f.w().showSheet(25 + 6);
    QVERIFY(f.find<QRadioButton>("chhoram3")->isChecked());
    f.find<QCheckBox>("chkhalea")->setChecked(false);
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 26), std::string("2"));
    QCOMPARE(b.at(1, 4), std::string("0"));
    // Values and the button they select: 0 or 4 the first, 1 or 5 the second, 2 or 3 the third; a
    // letter reads as 0; the kind reads as 1 when it is no number.
    const std::tuple<const char*, const char*, const char*> modes[] = {
        {"4", "chhoram1", "x"}, {"1", "chhoram2", ""}, {"3", "chhoram3", "3"}, {"b", "chhoram1", "zz"}};
    for (auto [mode, button, kind] : modes) {
        b.at(1, 26) = mode;
        b.at(1, 8) = kind;
        f.w().showSheet(25 + 6);
        QVERIFY2(f.find<QRadioButton>(button)->isChecked(), mode);
        QVERIFY(f.find<QRadioButton>(std::string(kind) == "3" ? "chhora3" : "chhora1")->isChecked());
        f.w().showSheet(sheet::Transit);
    }

    // Random operations: multiplication is read from "2" and "6" and stored as "6".
    choose(f, 33);
    f.w().showSheet(sheet::Transit);
    b.at(2, 8) = "2";
    f.w().showSheet(33 + 6);
    QVERIFY(f.find<QRadioButton>("chalea5")->isChecked());
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(2, 8), std::string("6"));
    const std::pair<const char*, const char*> operations[] = {
        {"0", "chalea7"}, {"1", "chalea8"},  {"3", "chalea6"},  {"4", "chalea3"}, {"5", "chalea4"},
        {"7", "chalea9"}, {"8", "chalea10"}, {"9", "chalea11"}, {"6", "chalea5"}};
    for (auto [value, button] : operations) {
        b.at(2, 8) = value;
        f.w().showSheet(33 + 6);
        QVERIFY2(f.find<QRadioButton>(button)->isChecked(), value);
        f.w().showSheet(sheet::Transit);
        QCOMPARE(b.at(2, 8), std::string(value));
    }
}

void Panels2RulesTest::clockTimeIsOneFieldOfHoursAndMinutes() {
    // The published clock reads its hours from slot 3 and its minutes from slot 2.
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    choose(f, 25);
    auto* time = f.find<QLineEdit>("clockTime");
    QVERIFY(time);
    QVERIFY(!f.find("txthora2"));
    struct Typed {
        const char* keys;
        const char* shown; // what the field holds: the keys it refused are not in it
        const char* hours;
        const char* minutes;
    };
    const Typed typed[] = {
        {"9:15", "9:15", "9", "15"},    {"09:05", "09:05", "9", "05"}, {"23:59", "23:59", "23", "59"},
        {"7", "7", "7", "00"},          {"12:", "12:", "12", "00"},    {"0:00", "0:00", "0", "00"},
        {"9:75", "9:7", "9", "07"},     {"25", "2", "2", "00"},        {"half past", "", "", ""},
        {"10h30", "10h30", "10", "30"}, {"8.45", "8.45", "8", "45"},
    };
    for (const Typed& t : typed) {
        f.w().showSheet(25 + 6);
        time->clear();
        QTest::keyClicks(time, QString::fromUtf8(t.keys));
        QCOMPARE(time->text(), QString::fromUtf8(t.shown));
        f.w().showSheet(sheet::Transit);
        QVERIFY2(b.at(1, 3) == t.hours && b.at(1, 2) == t.minutes,
                 qPrintable(QStringLiteral("%1: %2 %3")
                                .arg(QLatin1String(t.keys), QString::fromStdString(b.at(1, 3)),
                                     QString::fromStdString(b.at(1, 2)))));
    }
    struct Loaded {
        const char* hours;
        const char* minutes;
        const char* shown;
        const char* storedHours; // after a store without an edit
        const char* storedMinutes;
    };
    const Loaded loaded[] = {
        {"10", "30", "10:30", "10", "30"},
        {"9", "5", "9:05", "9", "5"},
        {"9", "", "9:00", "9", ""},
        {"", "", "", "", ""},
        // Hours that hold a whole time, as pages saved while the field held the hours alone may: the
        // time the teacher meant is shown, and stored where the clock reads it.
        {"9:15", "half past", "9:15", "9", "15"},
        // What is no time is shown as it is, and kept while it is only looked at.
        {"noon", "", "noon", "noon", ""},
    };
    for (const Loaded& l : loaded) {
        f.w().showSheet(sheet::Transit);
        b.at(1, 3) = l.hours;
        b.at(1, 2) = l.minutes;
        f.w().showSheet(25 + 6);
        QCOMPARE(time->text(), QString::fromUtf8(l.shown));
        f.w().showSheet(sheet::Transit);
        QCOMPARE(b.at(1, 3), std::string(l.storedHours));
        QCOMPARE(b.at(1, 2), std::string(l.storedMinutes));
    }
}

void Panels2RulesTest::operationsFillOnlyTheChosenOperands() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    choose(f, 26);
    f.w().showSheet(sheet::Transit);
    b.at(1, 8) = "-";
    for (int s = 2; s <= 5; ++s)
        b.at(1, s) = std::to_string(10 * s);
    f.w().showSheet(26 + 6);
    QCOMPARE(f.find<QLineEdit>("txtresta1")->text(), QStringLiteral("20"));
    QCOMPARE(f.find<QLineEdit>("txtresta2")->text(), QStringLiteral("30"));
    for (const char* other : {"txtsuma4", "txtsuma1", "txtmulti1", "txtdivi2", "txtdivd1"})
        QVERIFY2(f.find<QLineEdit>(other)->text().isEmpty(), other);
    // Storing another operation takes its own edits; slots 4 and 5 belong to addition alone.
    f.find<QRadioButton>("chopera3")->click();
    f.find<QLineEdit>("txtmulti1")->setText(QStringLiteral("6"));
    f.find<QLineEdit>("txtmulti2")->setText(QStringLiteral("7"));
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 8), std::string("x"));
    QCOMPARE(b.at(1, 2), std::string("6"));
    QCOMPARE(b.at(1, 3), std::string("7"));
    QCOMPARE(b.at(1, 4), std::string("40"));
    QCOMPARE(b.at(1, 5), std::string("50"));
}

void Panels2RulesTest::symmetryGrid() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    choose(f, 36);
    f.w().showSheet(sheet::Transit);
    b.at(1, 1) = "12";
    b.at(1, 3) = "30405060";
    b.at(1, 26) = "1"; // a figure of its own, not random
    f.w().showSheet(36 + 6);
    auto* grid = f.find<CharacterGrid>("pncadros");
    QCOMPARE(grid->columns(), 8);
    QCOMPARE(grid->rows(), 7);
    QCOMPARE(grid->cellText(0, 0), QStringLiteral("1"));
    QCOMPARE(grid->cellText(1, 0), QStringLiteral("2"));
    for (int c = 2; c < 8; ++c)
        QVERIFY(grid->cellText(c, 0).isEmpty());
    QCOMPARE(grid->cellText(0, 2), QStringLiteral("3"));
    QVERIFY(grid->cellText(1, 2).isEmpty());
    QVERIFY(!f.find<QCheckBox>("chcadroalea")->isChecked());
    // Typing paints a cell, 0 empties one; the grid is written back whole, an empty cell as "0".
    grid->setFocus();
    grid->setCurrentCell(7, 6);
    QTest::keyClick(grid, Qt::Key_5);
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_0);
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 1), std::string("02000000"));
    QCOMPARE(b.at(1, 2), std::string("00000000"));
    QCOMPARE(b.at(1, 3), std::string("30405060"));
    QCOMPARE(b.at(1, 7), std::string("00000005"));
    QCOMPARE(b.at(1, 26), std::string("1"));
    // A random figure leaves the figure's slots as they were.
    b.at(1, 1) = "7";
    f.w().showSheet(36 + 6);
    QVERIFY(grid->isEnabled());
    f.find<QCheckBox>("chcadroalea")->setChecked(true);
    QVERIFY(!grid->isEnabled());
    QTest::keyClick(grid, Qt::Key_4);
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 1), std::string("7"));
    QCOMPARE(b.at(1, 26), std::string("0"));
}

void Panels2RulesTest::schemeAndClassify() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    choose(f, 42);
    QCOMPARE(b.at(1, 10), std::string("1"));
    f.w().showSheet(sheet::Transit);
    b.text(1, 0) = u"a|b|c";
    b.at(1, 10).clear();
    f.w().showSheet(42 + 6);
    QCOMPARE(f.find<QPlainTextEdit>("textoesq")->document()->blockCount(), 3);
    QCOMPARE(f.find<QPlainTextEdit>("textoesq")->toPlainText(), QStringLiteral("a\nb\nc"));
    QCOMPARE(b.at(1, 10), std::string("1"));
    QCOMPARE(b.text(1, 0), std::u16string(u"a\nb\nc"));
    // Once converted, a bar is a bar.
    f.w().showSheet(sheet::Transit);
    b.text(1, 0) = u"x|y";
    f.w().showSheet(42 + 6);
    QCOMPARE(f.find<QPlainTextEdit>("textoesq")->toPlainText(), QStringLiteral("x|y"));

    choose(f, 47);
    f.w().showSheet(sheet::Transit);
    b.at(2, 1) = "Animals,Plants";
    f.w().showSheet(47 + 6);
    QCOMPARE(f.find<QLineEdit>("clasifica2catx1")->text(), QStringLiteral("Animals"));
    QCOMPARE(f.find<QLineEdit>("clasifica2catx2")->text(), QStringLiteral("Plants"));
    QVERIFY(f.find<QLineEdit>("clasifica2catx3")->text().isEmpty());
    f.find<QLineEdit>("clasifica2catx1")->clear();
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(2, 1), std::string(",Plants"));
    // Empty edits between names are left out; a list longer than four edits loses no name.
    const std::pair<const char*, const char*> lists[] = {
        {"a,,c", "a,c"}, {"a,b,c,d,e,f", "a,b,c,d,e,f"}, {"", ""}, {"só,€", "só,€"}};
    for (auto [list, stored] : lists) {
        b.at(2, 1) = list;
        f.w().showSheet(47 + 6);
        f.w().showSheet(sheet::Transit);
        QCOMPARE(b.at(2, 1), std::string(stored));
    }
}

void Panels2RulesTest::formulaeCountCharacters() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    choose(f, 49);
    // A new page: every row padded to sixteen characters.
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(b.at(1, 7 + r), std::string(16, ' '));
        QCOMPARE(b.at(1, 1 + r), std::string(16, '1'));
        QCOMPARE(b.at(1, 19 + r), std::string(16, '0'));
    }
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 26), std::string("0"));
    // Characters of two, three and four bytes count as one each.
    b.at(1, 7) = "añ€😀";
    b.at(1, 1) = "1ñ0";
    b.at(1, 19) = "0s";
    b.at(1, 8) = "ñ€😀ñ€😀ñ€😀ñ€😀ñ€😀ñ€"; // seventeen: nothing is cut
    f.w().showSheet(49 + 6);
    auto* grid = f.find<CharacterGrid>("datosformula");
    QCOMPARE(grid->columns(), 16);
    QCOMPARE(grid->rows(), 6);
    QCOMPARE(b.at(1, 7), std::string("añ€😀") + std::string(12, ' '));
    QCOMPARE(b.at(1, 1), std::string("1ñ0") + std::string(13, '1'));
    QCOMPARE(b.at(1, 19), std::string("0s") + std::string(14, '0'));
    QCOMPARE(b.at(1, 8), std::string("ñ€😀ñ€😀ñ€😀ñ€😀ñ€😀ñ€"));
    QCOMPARE(grid->cellText(0, 0), QStringLiteral("a"));
    QCOMPARE(grid->cellText(1, 0), QStringLiteral("sñ")); // the marker before the character
    QCOMPARE(grid->cellText(3, 0), QString::fromUtf8("😀"));
    QCOMPARE(grid->cellText(15, 1), QString::fromUtf8("ñ"));

    // Typing: a character replaces the one of its column; "i" then "2" makes a marked character.
    grid->setFocus();
    grid->setCurrentCell(4, 0);
    typeInto(grid, QString::fromUtf8("€"));
    QCOMPARE(b.at(1, 7), std::string("añ€😀€") + std::string(11, ' '));
    grid->setCurrentCell(5, 0);
    QTest::keyClicks(grid, QStringLiteral("i"));
    QCOMPARE(grid->cellText(5, 0), QStringLiteral("i"));
    QTest::keyClicks(grid, QStringLiteral("2"));
    QCOMPARE(grid->cellText(5, 0), QStringLiteral("i2"));
    QCOMPARE(b.at(1, 7), std::string("añ€😀€2") + std::string(10, ' '));
    QCOMPARE(b.at(1, 19), std::string("0s000i") + std::string(10, '0'));
    // A space after a marker shows the space alone, the marker kept; another character clears it.
    grid->setCurrentCell(6, 0);
    QTest::keyClicks(grid, QStringLiteral("s"));
    QTest::keyClick(grid, Qt::Key_Space);
    QCOMPARE(grid->cellText(6, 0), QStringLiteral(" "));
    QCOMPARE(b.at(1, 19), std::string("0s000is") + std::string(9, '0'));
    grid->setCurrentCell(1, 0);
    typeInto(grid, QString::fromUtf8("😀"));
    QCOMPARE(grid->cellText(1, 0), QString::fromUtf8("😀"));
    QCOMPARE(b.at(1, 7), std::string("a😀€😀€2") + std::string(10, ' '));
    QCOMPARE(b.at(1, 19), std::string("00000is") + std::string(9, '0'));
    // Backspace writes a space.
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_Backspace);
    QCOMPARE(b.at(1, 7), std::string(" 😀€😀€2") + std::string(10, ' '));
    // Double click: the attribute toggles, 1 to 0 and back, anything else to 0; a gap cell is yellow.
    auto doubleClick = [&](int c, int r) {
        const QPoint at(c * CharacterGrid::kCellWidth + 10, r * CharacterGrid::kCellHeight + 10);
        QTest::mouseDClick(grid, Qt::LeftButton, {}, at);
    };
    doubleClick(0, 0);
    doubleClick(1, 0);
    doubleClick(2, 0);
    QCOMPARE(b.at(1, 1), std::string("001") + std::string(13, '1'));
    const QImage drawn = grid->grab().toImage();
    QCOMPARE(drawn.pixelColor(CharacterGrid::kCellWidth - 3, 5), QColor(255, 255, 128));
    QCOMPARE(drawn.pixelColor(2 * CharacterGrid::kCellWidth + CharacterGrid::kCellWidth - 3, 5),
             QColor(Qt::white));
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 26), std::string("1"));
    // Untouched rows keep their bytes through a load and a store.
    QCOMPARE(b.at(1, 8), std::string("ñ€😀ñ€😀ñ€😀ñ€😀ñ€😀ñ€"));
}

void Panels2RulesTest::wrongKindOfTextAndUnlistedChoices() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    choose(f, 30);
    f.w().showSheet(sheet::Transit);
    // A letter where a number belongs and a bad colour: the row takes its default, the rest loads.
    b.at(1, 7) = "x1";
    b.at(1, 8) = "155";
    b.at(1, 26) = "2";
    f.w().showSheet(30 + 6);
    QCOMPARE(f.find("Panel49")->x(), 470);
    QCOMPARE(f.find("Panel50")->x(), 155);
    QVERIFY(f.find<QRadioButton>("chetiq22")->isChecked());
    QCOMPARE(b.at(1, 28), std::string("0")); // written before the picture is placed
    choose(f, 24);
    f.w().showSheet(sheet::Transit);
    b.at(2, 18) = "zz";
    b.at(2, 12) = "after";
    f.w().showSheet(24 + 6);
    QCOMPARE(f.find<QLineEdit>("txtescolle6")->text(), QStringLiteral("after"));
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(2, 18), std::string("zz"));

    // A value no button stands for selects none and is stored back as it was; a choice read as a number
    // takes its first button for text that is no number.
    struct Case {
        int type, slot;
        const char* value;
        const char* buttons;  // the prefix of the choice's buttons
        const char* selected; // the one selected, nullptr for none
        const char* stored;
    };
    const Case cases[] = {
        {34, 26, "7", "chordea", nullptr, "7"},        {29, 26, "9", "moddicta", nullptr, "9"},
        {29, 26, "abc", "moddicta", "moddicta1", "0"}, {38, 8, "x", "opplan", nullptr, "x"},
        {42, 8, "", "rbesq", "rbesq1", "0"},           {40, 26, "5", "chkfrac", nullptr, "5"},
        {26, 8, "%", "chopera", nullptr, "%"},         {36, 8, "", "chcadro", nullptr, ""},
        {25, 8, "7", "chhora", nullptr, "7"},          {41, 26, "3", "chkalfrac", nullptr, "3"},
    };
    for (const Case& c : cases) {
        choose(f, c.type);
        f.w().showSheet(sheet::Transit);
        const int page = b.CurrentPage;
        b.at(page, c.slot) = c.value;
        f.w().showSheet(c.type + 6);
        const QString at =
            QStringLiteral("type %1 slot %2 '%3'").arg(c.type).arg(c.slot).arg(QLatin1String(c.value));
        for (QRadioButton* r : panelOf(f, c.type)->findChildren<QRadioButton*>()) {
            if (!r->objectName().startsWith(QLatin1String(c.buttons))) continue;
            if (c.type == 25 && r->objectName().startsWith(QLatin1String("chhoram"))) continue;
            QVERIFY2(r->isChecked() == (c.selected && r->objectName() == QLatin1String(c.selected)),
                     qPrintable(at));
        }
        f.w().showSheet(sheet::Transit);
        QVERIFY2(b.at(page, c.slot) == c.stored, qPrintable(at));
    }
    // Nothing chosen in the list of operations leaves the slot.
    choose(f, 40);
    f.w().showSheet(sheet::Transit);
    b.at(b.CurrentPage, 8) = "?";
    f.w().showSheet(40 + 6);
    QCOMPARE(f.find<QComboBox>("modofrac1")->currentIndex(), -1);
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(b.CurrentPage, 8), std::string("?"));
}

void Panels2RulesTest::mediaDropsAndMemoryMarks() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    ResourceSelection& sel = f.w().resourceSelection();
    QPixmap red(30, 20);
    red.fill(Qt::red);
    const QString png = f.path("sun.png");
    red.save(png);

    choose(f, 51);
    QVERIFY(!drop(f.find("cadros2imx1"), ResourceSelection::Sounds, f.path("a.ogg"), sel));
    QVERIFY(b.at(1, 1).empty());
    QVERIFY(drop(f.find("cadros2imx1"), ResourceSelection::Images, png, sel));
    QCOMPARE(b.at(1, 4), png.toStdString());
    QCOMPARE(b.at(1, 1), std::string("1"));
    QVERIFY(b.at(1, 2).empty());
    QVERIFY(drop(f.find("cadros2imx2"), ResourceSelection::Images, png, sel));
    QCOMPARE(b.at(1, 2), std::string("2"));
    QCOMPARE(f.find<QLineEdit>("cadros2imxtx2")->text(), QStringLiteral("sun.png"));

    // Sounds of a dictation, pictures of a measure, the cards of who is who 2 by its kind.
    choose(f, 45);
    QVERIFY(drop(f.find("son_dictado"), ResourceSelection::Sounds, f.path("read.ogg"), sel));
    QCOMPARE(b.at(2, 9), f.path("read.ogg").toStdString());
    QVERIFY(f.find("playson_dictado")->isEnabled());
    f.find<QAbstractButton>("quitar_playson_dictado")->click();
    QVERIFY(b.at(2, 9).empty());
    choose(f, 31);
    QVERIFY(drop(f.find("immedir3"), ResourceSelection::Images, png, sel));
    QCOMPARE(b.at(3, 21), png.toStdString());
    QVERIFY(f.find<PictureBox>("immedir3")->hasPicture());
    choose(f, 39);
    QCOMPARE(b.at(4, 26), std::string("1"));
    QVERIFY(f.find("panelparson")->isHidden());
    QVERIFY(drop(f.find("par2imx7"), ResourceSelection::Images, png, sel));
    QCOMPARE(b.at(4, 7), png.toStdString());
    f.find<QCheckBox>("chparson")->click();
    QVERIFY(!f.find("panelparson")->isHidden());
    QVERIFY(drop(f.find("parsontx8"), ResourceSelection::Sounds, f.path("bell.ogg"), sel));
    QCOMPARE(b.at(4, 8), f.path("bell.ogg").toStdString());
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(4, 26), std::string("2"));
    f.w().showSheet(39 + 6);
    QCOMPARE(f.find<QLineEdit>("parsontx8")->text(), QStringLiteral("bell.ogg"));
    QVERIFY(!f.find<PictureBox>("par2imx7")->hasPicture());
    // A choose page of kind "2" shows no pictures.
    choose(f, 24);
    QVERIFY(drop(f.find("Image20"), ResourceSelection::Images, png, sel));
    f.w().showSheet(sheet::Transit);
    b.at(5, 26) = "2";
    f.w().showSheet(24 + 6);
    QVERIFY(!f.find<PictureBox>("Image20")->hasPicture());
    QCOMPARE(b.at(5, 21), png.toStdString());
}

QTEST_MAIN(Panels2RulesTest)
// The book file keeps nothing of a secret-word page but the common part while its word is empty: the
// panel says so, in the interface language, for exactly as long as the word is empty.
void Panels2RulesTest::secretWordSaysWhatTheFileNeeds() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    f.w().show();
    choose(f, 19);
    auto* hint = f.find<QLabel>("segpalaviso");
    auto* word = f.find<QLineEdit>("segpal");
    QVERIFY(hint && word);
    QTRY_VERIFY(hint->isVisible());
    QVERIFY(hint->text().contains(QStringLiteral("secret word")));
    f.find<QLineEdit>("tecladosegreda")->setText(QStringLiteral("abc"));
    QTest::keyClicks(word, QStringLiteral("moon"));
    QVERIFY(!hint->isVisible());
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 2), std::string("moon"));
    QCOMPARE(b.at(1, 6), std::string("abc"));
    // A page read with an empty word shows the hint again; with a word, not.
    choose(f, 19);
    QTRY_VERIFY(hint->isVisible());
    editorOf(f).saltaapaxina(1);
    QTRY_VERIFY(!hint->isVisible());
    f.w().SetLanguage(languageIndexOfCode("DEU"));
    QVERIFY(hint->text().contains(QStringLiteral("geheime Wort")));
    f.w().SetLanguage(languageIndexOfCode("ENG"));
}

#include "tst_panels2rules.moc"
