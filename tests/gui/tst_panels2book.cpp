// A teacher's book of the later page types, made as a teacher makes it: six pages chosen in the chooser,
// typed into with the keyboard, pictures and sounds dropped from the resource lists, saved and opened
// again. The file and the panels hold what was typed.
#include "GuiTestSupport.h"
#include "PageEditorTestSupport.h"

#include "editor/CharacterGrid.h"
#include "editor/PageEditor.h"
#include "editor/PanelButton.h"
#include "editor/PictureBox.h"
#include "editor/TypeChooser.h"
#include "resources/ResourceSelection.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

} // namespace

// Qt Test runs each private slot of this class as one test case; this one builds a book of six
// pages and checks it after a save and a reopen.
class Panels2BookTest : public QObject {
    Q_OBJECT
  private slots:
    void aTeachersBookOfTheLaterTypes();
};

void Panels2BookTest::aTeachersBookOfTheLaterTypes() {
    Fixture f;
    ResourceSelection& sel = f.w().resourceSelection();
    QPixmap red(40, 30);
    red.fill(Qt::red);
    // A real red picture is saved here so that the image drops have a file to show; QVERIFY stops
    // the test if the save fails.
    const QString sun = f.path("sun.png");
    QVERIFY(red.save(sun));
    // Only the path of the sound is used: page 2 slot 1 is expected to hold exactly this path.
    const QString bell = f.path("bell.ogg");
    f.w().newBook();

    // Pages take the order they are chosen in, so this clock page is page 1 and slot 0 holds its
    // type number, 25.
    choose(f, 25);
    QTest::keyClicks(f.find<QLineEdit>("clockTime"), "10:30");
    f.find<QCheckBox>("chkhalea")->click();
    // With random time checked, the second answer mode is stored as "5" in slot 26; without it, it
    // would be "1".
    f.find<QRadioButton>("chhoram2")->click();
    QTest::keyClicks(f.find<QPlainTextEdit>("Memo3"), "What time is it?");

    choose(f, 39);
    // Turning this on shows the sound row and makes slot 26 of page 2 read "2" instead of its
    // default "1".
    f.find<QCheckBox>("chparson")->click();
    QVERIFY(drop(f.find("parsontx1"), ResourceSelection::Sounds, bell, sel));
    QTest::keyClicks(f.find<QLineEdit>("tempopar2"), "30");

    choose(f, 47);
    // The two category edits are joined with a comma into slot 1, giving "Animals,Plants".
    QTest::keyClicks(f.find<QLineEdit>("clasifica2catx1"), "Animals");
    QTest::keyClicks(f.find<QLineEdit>("clasifica2catx2"), "Plants");
    QTest::keyClicks(f.find<QLineEdit>("clasifica2paltx1"), "cat");
    QTest::keyClicks(f.find<QLineEdit>("clasifica2detx1"), "Animals");

    choose(f, 49);
    auto* grid = f.find<CharacterGrid>("datosformula");
    grid->setFocus();
    // "x" fills column 0, Right moves to column 1, and "i" then "2" make a marked character: slot
    // 7 gets "x2", and the marker row in slot 19 gets "0i".
    QTest::keyClicks(grid, "x");
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClicks(grid, "i2");
    // This point is 10 pixels inside the second cell of row 0; the double click turns that cell's
    // attribute from 1 to 0, so slot 1 reads "10" followed by fourteen ones.
    const QPoint second(CharacterGrid::kCellWidth + 10, 10);
    QTest::mouseDClick(grid, Qt::LeftButton, {}, second);

    choose(f, 51);
    QVERIFY(drop(f.find("cadros2imx1"), ResourceSelection::Images, sun, sel));
    QTest::keyClicks(f.find<QLineEdit>("cadros2txnumero"), "6");

    choose(f, 24);
    auto* option = f.find<QLineEdit>("txtescolle1");
    QTest::keyClicks(option, "Sun ");
    // A character no key of the test keyboard has arrives as the text of a key event.
    QKeyEvent sunSign(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("☀"));
    QApplication::sendEvent(option, &sunSign);
    f.find<QCheckBox>("chescolle1")->click();
    QVERIFY(drop(f.find("Image2"), ResourceSelection::Images, sun, sel));
    QTest::keyClicks(f.find<QLineEdit>("txtcabe"), "Which one shines?");

    const QString file = f.path("later.kibe");
    // The save command takes its file name from this list.
    f.dialogs->files = {file};
    f.w().runCommand(Command::Save);

    // A second fixture reads the file anew, so every check below comes from the file and not from
    // the first window.
    Fixture g;
    g.w().openBookFile(file);
    Book& b = g.w().book();
    QCOMPARE(int(b.PageCount), 6);
    const std::vector<std::tuple<int, int, std::string>> expected = {
        {1, 0, "25"},
        // The clock reads its hours and minutes from two slots.
        {1, 3, "10"},
        {1, 2, "30"},
        {1, 26, "5"},
        {2, 0, "39"},
        {2, 26, "2"},
        {2, 1, bell.toStdString()},
        {2, 28, "30"},
        {3, 1, "Animals,Plants"},
        {3, 3, "cat"},
        {3, 19, "Animals"},
        {4, 7, "x2" + std::string(14, ' ')},
        {4, 19, "0i" + std::string(14, '0')},
        {4, 1, "10" + std::string(14, '1')},
        {4, 26, "1"},
        {5, 4, sun.toStdString()},
        {5, 1, "1"},
        {5, 18, "6"},
        {6, 7, "Sun ☀"},
        {6, 1, "1"},
        {6, 19, sun.toStdString()},
        {6, 35, "Which one shines?"},
    };
    // On a mismatch, the message names the page and slot and shows the value actually found.
    for (const auto& [page, slot, value] : expected)
        QVERIFY2(b.at(page, slot) == value, qPrintable(QStringLiteral("page %1 slot %2: '%3'")
                                                           .arg(page)
                                                           .arg(slot)
                                                           .arg(QString::fromStdString(b.at(page, slot)))));
    // The memo text is not kept in a slot; it is read as UTF-16 text from b.text.
    QCOMPARE(b.text(1, 0), std::u16string(u"What time is it?"));

    g.w().runCommand(Command::Pages);
    // Jumping to a page loads its panel from the book, so the widgets below show what the file
    // held.
    editorOf(g).saltaapaxina(1);
    // The field is rebuilt from hours in slot 3 and minutes in slot 2.
    QCOMPARE(g.find<QLineEdit>("clockTime")->text(), QStringLiteral("10:30"));
    // The file keeps the random time in the answer mode alone ("5": move the clock, random).
    QVERIFY(g.find<QCheckBox>("chkhalea")->isChecked());
    QVERIFY(g.find<QRadioButton>("chhoram2")->isChecked());
    editorOf(g).saltaapaxina(2);
    // Leaving page 1 stores it again; the random answer mode must still read "5", with slot 4 at
    // "1".
    QCOMPARE(b.at(1, 26), std::string("5"));
    QCOMPARE(b.at(1, 4), std::string("1"));
    QVERIFY(g.find<QCheckBox>("chparson")->isChecked());
    // The edit shows only the file name, while slot 1 keeps the full path.
    QCOMPARE(g.find<QLineEdit>("parsontx1")->text(), QStringLiteral("bell.ogg"));
    editorOf(g).saltaapaxina(3);
    QCOMPARE(g.find<QLineEdit>("clasifica2catx2")->text(), QStringLiteral("Plants"));
    editorOf(g).saltaapaxina(4);
    QCOMPARE(g.find<CharacterGrid>("datosformula")->cellText(1, 0), QStringLiteral("i2"));
    editorOf(g).saltaapaxina(5);
    QCOMPARE(g.find<QLineEdit>("cadros2imxtx1")->text(), QStringLiteral("sun.png"));
    editorOf(g).saltaapaxina(6);
    QVERIFY(g.find<PictureBox>("Image2")->hasPicture());
    QVERIFY(g.find<QCheckBox>("chescolle1")->isChecked());
    QCOMPARE(g.find<QLineEdit>("txtcabe")->text(), QStringLiteral("Which one shines?"));
}

// QTEST_MAIN supplies main(), which creates the application and runs the test slots.
QTEST_MAIN(Panels2BookTest)
#include "tst_panels2book.moc"
