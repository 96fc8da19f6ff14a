// The page editor through its real widgets: chooser, loading and storing every page type, page list
// commands, the page order window and media drops.
#include "GuiTestSupport.h"
#include "PageEditorTestSupport.h"

#include "app/InterfaceTexts.h"
#include "book/BookReader.h"
#include "editor/ColorSwatch.h"
#include "editor/HtmlView.h"
#include "editor/PageEditor.h"
#include "editor/PageHistory.h"
#include "editor/PanelButton.h"
#include "editor/PictureBox.h"
#include "editor/TypeChooser.h"
#include "editor/TypePanel.h"
#include "i18n/LanguageSetting.h"
#include "i18n/Languages.h"
#include "resources/ResourceSelection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// Saves a red w x h pixmap to path, in the format given by its suffix, and returns the path so it
// can be passed straight into a drop.
QString writePicture(const QString& path, int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::red);
    p.save(path);
    return path;
}

} // namespace

class PageEditorTest : public QObject {
    Q_OBJECT
  private slots:
    void chooserOrderFollowsTheLanguage();
    void categoriesHighlightTheirTypes();
    void creatingPagesThroughTheChooser();
    void aFullBookNeverChangesAPagesType();
    void imageTextDefaultsAndFrameSizes();
    void tagMarkersGetTheirPlaces();
    void sharedPartAndWordSearchSoundFlag();
    void wordSearchShowsOneKindOfClueAndAsksBeforeSwitching();
    void deleteAndClone();
    void jumpsAndPagesWithoutType();
    void aHiddenPanelKeepsNoPageText();
    void pageOrderWindow();
    void dropsAcceptedAndRefused();
    void moveImagesBlankSquaresAndMenuButtons();
    void aTeachersBook();
};

// A page of type t is edited on sheet t + 6 throughout these tests, as in 10 + 6 and 13 + 6.
void PageEditorTest::chooserOrderFollowsTheLanguage() {
    Fixture f;
    TypeChooser* chooser = editorOf(f).chooser();
    // English: "Choose" first, "drag images " and "drag texts " among the D's.
    QCOMPARE(f.find<PanelButton>("btipo0")->text(), QStringLiteral("Choose"));
    QCOMPARE(f.find<PanelButton>("btipo0")->tag(), 23);
    // Object names are "btipo" followed by the button's position. mid(5) drops those five letters
    // and leaves the position, so type 18 comes before 13, and 13 before 4, in the English order.
    const int dragTexts = chooser->typeButton(13)->objectName().mid(5).toInt();
    const int complete = chooser->typeButton(18)->objectName().mid(5).toInt();
    const int find = chooser->typeButton(4)->objectName().mid(5).toInt();
    QVERIFY(complete < dragTexts && dragTexts < find);
    // 17 buttons a column.
    QCOMPARE(f.find<PanelButton>("btipo17")->geometry(), QRect(206 + 106, 4, 200, 26));
    QCOMPARE(f.find<PanelButton>("btipo16")->geometry(), QRect(107, 32 * 16 + 4, 200, 26));

    // Galician: the buttons are rebuilt in the new order, each keeping its type.
    interfaceLanguage().ApplyLanguage(languageIndexOfCode("GAL"));
    chooser->crearbotonestipo();
    QCOMPARE(f.find<PanelButton>("btipo0")->text(), QStringLiteral("Actividade externa"));
    QCOMPARE(f.find<PanelButton>("btipo0")->tag(), 15);
    QCOMPARE(chooser->typeButton(13)->text(), QStringLiteral("Arrastrar textos"));
    // Counted over the whole window after the rebuild, so buttons left over from the English set
    // would raise the number.
    QCOMPARE(f.w().findChildren<PanelButton*>().size(), 57);
    // The interface language outlives this Fixture, so English is restored and rebuilt for the
    // slots that follow.
    interfaceLanguage().ApplyLanguage(languageIndexOfCode("ENG"));
    chooser->crearbotonestipo();
}

void PageEditorTest::categoriesHighlightTheirTypes() {
    Fixture f;
    TypeChooser* chooser = editorOf(f).chooser();
    // Collects, in order, every type from 1 to 51 whose button is marked.
    auto marked = [&] {
        std::vector<int> types;
        for (int t = 1; t <= 51; ++t)
            if (chooser->typeButton(t)->marked()) types.push_back(t);
        return types;
    };
    auto click = [&](int category) {
        PanelButton* b = chooser->categoryButton(category);
        clickOn(b);
    };
    // Category 0 marks 14 types, and type 2's button shows that category's colour, DEBFA0.
    click(0);
    QCOMPARE(marked(), (std::vector<int>{2, 5, 9, 12, 15, 16, 20, 21, 27, 28, 30, 38, 42, 48}));
    QCOMPARE(chooser->typeButton(2)->shownColor(), QColor(0xDE, 0xBF, 0xA0));
    click(4);
    QCOMPARE(marked(), (std::vector<int>{3, 4, 17, 19, 36, 39, 51}));
    // After category 4, type 2's button shows 81E1FE although type 2 is not among category 4's
    // types, so the colour follows the last category clicked.
    QCOMPARE(chooser->typeButton(2)->shownColor(), QColor(0x81, 0xE1, 0xFE));
    // Type 11 is marked by none of the six categories. Since the loop ends on category 5, "All",
    // the check after it shows that All leaves nothing marked.
    for (int c = 0; c < 6; ++c) {
        click(c);
        QVERIFY(!chooser->typeButton(11)->marked());
    }
    QVERIFY(marked().empty());
    QCOMPARE(chooser->categoryButton(5)->text(), QStringLiteral("All"));
}

void PageEditorTest::creatingPagesThroughTheChooser() {
    Fixture f;
    f.w().newBook();
    // The first page of a new book is page 1. Slot 0 holds the type as text, and a type 39 page
    // also gets "1" in slot 26.
    choose(f, 39);
    Book& b = f.w().book();
    QCOMPARE(int(b.PageCount), 1);
    QCOMPARE(b.at(1, 0), std::string("39"));
    QCOMPARE(b.at(1, 26), std::string("1"));
    choose(f, 10);
    // Type 10 becomes page 2 and current, shown on sheet 16.
    QCOMPARE(int(b.CurrentPage), 2);
    QCOMPARE(f.w().currentSheet(), 16);
    QCOMPARE(f.find<QLabel>("titular")->text(), QStringLiteral("Questions"));
    // A new page of any other type holds nothing but its type, and what its panel writes on loading.
    QCOMPARE(b.at(2, 0), std::string("10"));
    QVERIFY(b.at(2, 26).empty());
    // The jump list has one entry per page; index 1 is page 2, since its indices count from 0.
    QCOMPARE(f.find<QComboBox>("numpaxinap")->count(), 2);
    QCOMPARE(f.find<QComboBox>("numpaxinap")->currentIndex(), 1);
}

void PageEditorTest::aFullBookNeverChangesAPagesType() {
    Fixture f;
    f.w().newBook();
    choose(f, 13);
    Book& b = f.w().book();
    // Text typed into page 1's panel is checked at the end, to show that the refused change kept
    // it.
    f.find<QLineEdit>("Edit35")->setText(QStringLiteral("kept"));
    // Pages 2 to 99 are added on the book directly, bypassing the editor; each new page is given
    // type 13.
    for (int k = 2; k <= 99; ++k) {
        b.paxinanova(1);
        b.at(b.CurrentPage, 0) = "13";
    }
    // CurrentPage is reset on the book alone, so the panel still shows page 1.
    b.CurrentPage = 1;
    QCOMPARE(int(b.PageCount), 99);
    // NewPage opens the chooser even in a full book; the refusal comes only when a type is picked.
    f.w().runCommand(Command::NewPage);
    QCOMPARE(f.w().currentSheet(), sheet::Chooser);
    // Picking type 2 adds no page and leaves page 1's type and text alone. The editor returns to
    // page 1's sheet, 13 + 6, and the limit message is recorded in the dialog log.
    clickOn(editorOf(f).chooser()->typeButton(2));
    QCOMPARE(int(b.PageCount), 99);
    QCOMPARE(b.at(1, 0), std::string("13"));
    QCOMPARE(b.at(1, 1), std::string("kept"));
    QCOMPARE(f.w().currentSheet(), 13 + 6);
    QCOMPARE(f.find<QLineEdit>("Edit35")->text(), QStringLiteral("kept"));
    QCOMPARE(f.dialogs->asked.back().text, QStringLiteral("A book holds at most 99 pages."));
}

void PageEditorTest::imageTextDefaultsAndFrameSizes() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    // The background swatch is set before choosing, so the new type 2 page copies AABBCC into slot
    // 18.
    f.find<ColorSwatch>("bcorfondo")->setHex(QStringLiteral("AABBCC"));
    choose(f, 2);
    // A new type 2 page: slots 28 and 29 are "0", slots 8 and 9 are "50", and slots 10 and 11 are
    // empty.
    QCOMPARE(b.at(1, 28), std::string("0"));
    QCOMPARE(b.at(1, 29), std::string("0"));
    QCOMPARE(b.at(1, 8), std::string("50"));
    QCOMPARE(b.at(1, 9), std::string("50"));
    QVERIFY(b.at(1, 10).empty() && b.at(1, 11).empty());
    QCOMPARE(b.at(1, 18), std::string("AABBCC"));
    f.w().showSheet(sheet::Transit);
    // Unticked own background: slot 18 emptied, 30 "0".
    QVERIFY(b.at(1, 18).empty());
    QCOMPARE(b.at(1, 30), std::string("0"));

    // Values the panel cannot use. When loaded on sheet 8, slot 10's "12" comes back as "60",
    // which is also the text frame's height, and slot 28's "abc" is stored back as "0".
    b.at(1, 10) = "12";
    b.at(1, 11) = "wide";
    b.at(1, 28) = "abc";
    f.w().showSheet(8);
    QCOMPARE(b.at(1, 10), std::string("60"));
    QCOMPARE(f.find("basetext")->height(), 60);
    QCOMPARE(f.find("bimax")->x(), 0);
    // The load went on to the end: the text frame's viewer and colours are set.
    QCOMPARE(f.find<QLineEdit>("textx")->text(), QStringLiteral("50"));
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 28), std::string("0"));

    // A text frame beyond the designed preview area, and one dragged further still: the area grows to
    // hold it whole, so it can be seen and taken again. Widgets hear of their moves once shown.
    f.w().show();
    // Slot 8 is x and slot 9 is y; slot 10 is the height and slot 11 the width, as QRect(360, 40,
    // 380, 260) shows. The right edge, at 740, lies past the 600-pixel designed area.
    b.at(1, 8) = "360";
    b.at(1, 9) = "40";
    b.at(1, 10) = "260";
    b.at(1, 11) = "380";
    f.w().showSheet(8);
    QWidget* area = f.find("preview2");
    QWidget* frame = f.find("basetext");
    QCOMPARE(frame->geometry(), QRect(360, 40, 380, 260));
    QVERIFY(area->rect().contains(frame->geometry()));
    // Press at (5, 5) and move to (305, 205): +300, +200 takes the frame from (360, 40) to (660,
    // 240), and textx reports 660.
    const QPointF grip(5, 5);
    const QPointF far = grip + QPointF(300, 200);
    QMouseEvent press(QEvent::MouseButtonPress, grip, frame->mapToGlobal(grip), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &press);
    QMouseEvent move(QEvent::MouseMove, far, frame->mapToGlobal(far), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(frame, &move);
    QCOMPARE(frame->pos(), QPoint(660, 240));
    QVERIFY(area->rect().contains(frame->geometry()));
    QCOMPARE(f.find<QLineEdit>("textx")->text(), QStringLiteral("660"));
    // Back at the start the area returns to its designed size.
    const QPointF home = grip - QPointF(660, 240);
    QMouseEvent back(QEvent::MouseMove, home, frame->mapToGlobal(home), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(frame, &back);
    QCOMPARE(area->size(), QSize(600, 380));
}

void PageEditorTest::tagMarkersGetTheirPlaces() {
    Fixture f;
    f.w().newBook();
    choose(f, 20);
    Book& b = f.w().book();
    // Six markers on a new type 20 page, all at x 400 with these tops. Their x values go in slots
    // 7 to 12 and their y values in slots 19 to 24.
    const char* tops[] = {"10", "40", "90", "130", "170", "210"};
    for (int k = 0; k < 6; ++k) {
        QWidget* marker = f.find(QStringLiteral("punto%1").arg(k + 1).toLatin1().constData());
        QCOMPARE(marker->pos(), QPoint(400, QString::fromLatin1(tops[k]).toInt()));
        QCOMPARE(b.at(1, 7 + k), std::string("400"));
        QCOMPARE(b.at(1, 19 + k), std::string(tops[k]));
    }
    // A new page starts in label mode 1.
    QVERIFY(f.find<QRadioButton>("modoetiq1")->isChecked());
    // A marker moved with the mouse keeps its place, never above or left of the picture.
    QWidget* marker = f.find("punto2");
    QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(5, 5));
    // The local position stays at (5, 5) while the global one is 500 left and 30 down, so the
    // marker moves by the global change. Marker 2 goes from (400, 40) toward (-100, 70), and x is
    // held at 0.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), marker->mapToGlobal(QPointF(5 - 500, 5 + 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(marker, &move);
    QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(marker->pos(), QPoint(0, 70));
    // Mode 3 is stored in slot 26. Marker 2's new place lands in slot 8 (x) and slot 20 (y).
    f.find<QRadioButton>("modoetiq3")->setChecked(true);
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 8), std::string("0"));
    QCOMPARE(b.at(1, 20), std::string("70"));
    QCOMPARE(b.at(1, 26), std::string("3"));
    // Marker 3's x, in slot 9, made unreadable. On loading, the marker is placed at the default
    // 400.
    b.at(1, 9) = "x9";
    f.w().showSheet(26);
    QCOMPARE(f.find("punto3")->x(), 400);
}

void PageEditorTest::sharedPartAndWordSearchSoundFlag() {
    Fixture f;
    f.w().newBook();
    choose(f, 4);
    Book& b = f.w().book();
    f.w().showSheet(sheet::Transit);
    // Slot 37 is set to "1" on the book and then loaded. Unticking autoson with setChecked rather
    // than a click still leaves "1" stored afterwards.
    b.at(1, 37) = "1";
    f.w().showSheet(4 + 6);
    f.find<QCheckBox>("autoson")->setChecked(false);
    f.find<QLineEdit>("txtcabe")->setText(QStringLiteral("Header"));
    f.find<QCheckBox>("chpasa")->setChecked(false);
    // Ticking CheckBox1 stores "2" in slot 26. Slot 18, set directly, survives the store. chpasa
    // unticked is stored as "1" in slot 31.
    f.find<QCheckBox>("CheckBox1")->setChecked(true);
    b.at(1, 18) = "/r/clue.png";
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, 37), std::string("1"));
    QCOMPARE(b.at(1, 35), std::string("Header"));
    QCOMPARE(b.at(1, 31), std::string("1"));
    QCOMPARE(b.at(1, 26), std::string("2"));
    QCOMPARE(b.at(1, 18), std::string("/r/clue.png"));
    // The book-properties sheet never writes into a page.
    f.w().showSheet(10);
    f.w().showSheet(sheet::Properties);
    QCOMPARE(b.at(1, 0), std::string("4"));
    QVERIFY(f.find("pcab")->isHidden());
    QCOMPARE(f.find<QLabel>("titular")->text(), QStringLiteral("Preferences"));
}

void PageEditorTest::wordSearchShowsOneKindOfClueAndAsksBeforeSwitching() {
    Fixture f;
    // isVisible is true only in a shown window, so the window is shown before the visibility
    // checks.
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    f.w().newBook();
    choose(f, 4);
    Book& b = f.w().book();
    ResourceSelection& sel = f.w().resourceSelection();
    QPixmap fish(30, 20);
    fish.fill(Qt::blue);
    QVERIFY(fish.save(f.path(QStringLiteral("fish.png"))));
    auto* withImages = f.find<QCheckBox>("CheckBox1");
    auto* clue = f.find<QLineEdit>("sopae1");
    auto* picture = f.find<PictureBox>("Image31");
    // Exactly one kind of clue is on screen at a time: the text edit or the picture box.
    const auto textClues = [&] { return clue->isVisible() && !picture->isVisible(); };
    const auto pictureClues = [&] { return !clue->isVisible() && picture->isVisible(); };
    QVERIFY(textClues());
    // A new page has text clues, and keeps what is typed into them.
    clue->setText(QStringLiteral("It swims."));
    f.w().showSheet(sheet::Transit);
    // A text clue is stored in slot 18.
    QCOMPARE(b.at(1, 18), std::string("It swims."));
    f.w().showSheet(4 + 6);
    // The clue is cleared so the page is empty again before switching.
    clue->clear();

    // An empty page switches at once, both ways.
    withImages->click();
    QVERIFY(pictureClues());
    withImages->click();
    QVERIFY(textClues());
    // No message was asked for either switch.
    QCOMPARE(f.dialogs->count("message"), 0);

    // Text clues are there: the switch asks, and No keeps them.
    f.find<QLineEdit>("sopa1")->setText(QStringLiteral("FISH"));
    clue->setText(QStringLiteral("It swims in the sea."));
    // dialogs->buttons queues the answer the next message will get. With No, the box stays
    // unticked and the text stays.
    f.dialogs->buttons = {QMessageBox::No};
    withImages->click();
    QCOMPARE(f.dialogs->count("message"), 1);
    QVERIFY(f.dialogs->asked.back().text.contains(QStringLiteral("1 text clue")));
    QVERIFY(!withImages->isChecked());
    QVERIFY(textClues());
    QCOMPARE(clue->text(), QStringLiteral("It swims in the sea."));

    // Yes: the clues go, the page holds pictures from now on, and nothing of the texts stays behind.
    f.dialogs->buttons = {QMessageBox::Yes};
    // Yes switches to pictures: slot 26 becomes "2" and slot 18 is emptied. A picture drop then
    // stores its path in the same slot 18.
    withImages->click();
    QVERIFY(withImages->isChecked());
    QVERIFY(pictureClues());
    QCOMPARE(b.at(1, 26), std::string("2"));
    QCOMPARE(b.at(1, 18), std::string());
    QVERIFY(drop(picture, ResourceSelection::Images, f.path("fish.png"), sel));
    QCOMPARE(b.at(1, 18), f.path("fish.png").toStdString());

    // Undone twice: the texts are back as they were.
    editorOf(f).history().undo();
    editorOf(f).history().undo();
    QVERIFY(textClues());
    QCOMPARE(clue->text(), QStringLiteral("It swims in the sea."));
    editorOf(f).history().redo();
    editorOf(f).history().redo();
    QVERIFY(pictureClues());
    QCOMPARE(b.at(1, 18), f.path("fish.png").toStdString());

    // Back to texts: the picture goes after a question.
    f.dialogs->buttons = {QMessageBox::Yes};
    // Switching back with a picture set asks about "1 picture", then empties slot 18 and the clue
    // edit.
    withImages->click();
    QVERIFY(f.dialogs->asked.back().text.contains(QStringLiteral("1 picture")));
    QVERIFY(textClues());
    QCOMPARE(b.at(1, 18), std::string());
    QVERIFY(clue->text().isEmpty());

    // Saved with text clues and opened again: no clue is taken for a missing picture.
    clue->setText(QStringLiteral("It swims in the sea."));
    // dialogs->files supplies the file name that saveAs asks for.
    f.dialogs->files = {f.path(QStringLiteral("search.kibe"))};
    QVERIFY(f.w().saveAs());
    // The message count before reopening. An unchanged count shows that opening asked nothing
    // about a missing picture, and slot 26 is back to "1" for text clues.
    const int asked = f.dialogs->count("message");
    f.w().openBookFile(f.path(QStringLiteral("search.kibe")));
    QCOMPARE(f.dialogs->count("message"), asked);
    QCOMPARE(b.at(1, 18), std::string("It swims in the sea."));
    QCOMPARE(b.at(1, 26), std::string("1"));
}

void PageEditorTest::deleteAndClone() {
    Fixture f;
    f.w().newBook();
    // Five pages of types 1, 10, 13, 18 and 19.
    for (int type : {1, 10, 13, 18, 19})
        choose(f, type);
    Book& b = f.w().book();
    QCOMPARE(int(b.PageCount), 5);
    editorOf(f).saltaapaxina(3);
    // Cancel leaves the book at five pages. The question is recorded as "Delete page3?", written
    // without a space.
    f.dialogs->buttons = {QMessageBox::Cancel};
    f.w().runCommand(Command::DeletePage);
    QCOMPARE(f.dialogs->asked.back().text, QStringLiteral("Delete page3?"));
    QCOMPARE(int(b.PageCount), 5);
    f.dialogs->buttons = {QMessageBox::Ok};
    // Deleting page 3 of 5 makes page 2, type 10, current on sheet 16. The jump list shrinks to
    // four entries numbered up to "4".
    f.w().runCommand(Command::DeletePage);
    QCOMPARE(int(b.PageCount), 4);
    QCOMPARE(int(b.CurrentPage), 2);
    QCOMPARE(f.w().currentSheet(), 10 + 6);
    auto* jump = f.find<QComboBox>("numpaxinap");
    QCOMPARE(jump->count(), 4);
    QCOMPARE(jump->itemText(3), QStringLiteral("4"));

    // Clone page 2 of 4: the clone is page 3 and current.
    f.find<QLineEdit>("txtpreg1")->setText(QStringLiteral("typed"));
    f.w().runCommand(Command::Clone);
    QCOMPARE(int(b.PageCount), 5);
    QCOMPARE(int(b.CurrentPage), 3);
    QCOMPARE(b.at(3, 1), std::string("typed"));
    QCOMPARE(b.at(4, 0), std::string("18"));
    QCOMPARE(jump->count(), 5);
    QCOMPARE(f.find<QLineEdit>("txtpreg1")->text(), QStringLiteral("typed"));

    // Deleting page 1 shows the page that followed; deleting the last page opens the chooser.
    editorOf(f).saltaapaxina(1);
    f.dialogs->buttons = {QMessageBox::Ok};
    f.w().runCommand(Command::DeletePage);
    QCOMPARE(int(b.CurrentPage), 1);
    QCOMPARE(b.at(1, 0), std::string("10"));
    // Each delete needs its own Ok queued. Once the book is empty the chooser shows and the jump
    // list is empty.
    while (b.PageCount > 0) {
        f.dialogs->buttons = {QMessageBox::Ok};
        f.w().runCommand(Command::DeletePage);
    }
    QCOMPARE(f.w().currentSheet(), sheet::Chooser);
    QCOMPARE(jump->count(), 0);

    // At 99 pages clone changes nothing.
    choose(f, 13);
    for (int k = 2; k <= 99; ++k) {
        b.paxinanova(1);
        b.at(b.CurrentPage, 0) = "13";
    }
    f.w().runCommand(Command::Last);
    f.w().runCommand(Command::Clone);
    QCOMPARE(int(b.PageCount), 99);
    QCOMPARE(jump->count(), 99);
}

void PageEditorTest::jumpsAndPagesWithoutType() {
    Fixture f;
    f.w().newBook();
    for (int type : {1, 2, 3})
        choose(f, type);
    PageEditor& e = editorOf(f);
    Book& b = f.w().book();
    // Page 0 is taken as page 1 (sheet 7), and 40 as the last page, 3.
    e.saltaapaxina(0);
    QCOMPARE(int(b.CurrentPage), 1);
    QCOMPARE(f.w().currentSheet(), 7);
    e.saltaapaxina(40);
    QCOMPARE(int(b.CurrentPage), 3);
    f.w().runCommand(Command::First);
    QCOMPARE(int(b.CurrentPage), 1);
    f.w().runCommand(Command::Forward);
    QCOMPARE(int(b.CurrentPage), 2);
    QCOMPARE(f.w().currentSheet(), 8);
    f.w().runCommand(Command::Back);
    QCOMPARE(int(b.CurrentPage), 1);
    // The jump list's own selection jumps.
    auto* jump = f.find<QComboBox>("numpaxinap");
    // Emitting activated acts as a pick in the jump list. Index 2 is page 3.
    emit jump->activated(2);
    QCOMPARE(int(b.CurrentPage), 3);

    // A page whose type is no type stays on the transit sheet and is never loaded into a panel.
    b.at(2, 0) = "zz";
    b.at(2, 35) = "untouched";
    e.saltaapaxina(2);
    QCOMPARE(f.w().currentSheet(), sheet::Transit);
    QCOMPARE(b.at(2, 0), std::string("zz"));
    // Leaving the untyped page stores nothing: slot 35 keeps "untouched".
    f.w().runCommand(Command::Forward);
    QCOMPARE(int(b.CurrentPage), 3);
    QCOMPARE(b.at(2, 35), std::string("untouched"));
    // A type number out of range: when page 1 is shown again, "77" is written back as "51".
    b.at(1, 0) = "77";
    f.w().runCommand(Command::First);
    QCOMPARE(b.at(1, 0), std::string("51"));
}

void PageEditorTest::pageOrderWindow() {
    Fixture f;
    f.w().newBook();
    Book& b = f.w().book();
    // Seven type 13 pages, with the headers P1 to P7 in slot 35.
    for (int k = 1; k <= 7; ++k) {
        choose(f, 13);
        f.find<QLineEdit>("txtcabe")->setText(QStringLiteral("P%1").arg(k));
    }
    f.w().runCommand(Command::PageList);
    QCOMPARE(f.w().currentSheet(), sheet::PageOrder);
    auto* list = f.find<QListWidget>("ListBox1");
    QCOMPARE(list->count(), 7);
    // Each entry is the page number in two digits, " >", and the page's header.
    QCOMPARE(list->item(6)->text(), QStringLiteral("07 >P7"));
    QCOMPARE(f.find<QLabel>("titular")->text(), QStringLiteral("Pages"));
    QVERIFY(f.find("panelsonavega")->isHidden());
    // Move page 7 to the top, as a drag would.
    list->insertItem(0, list->takeItem(6));
    f.find<QAbstractButton>("SpeedButton168")->click();
    QCOMPARE(b.at(1, 35), std::string("P7"));
    QCOMPARE(b.at(2, 35), std::string("P1"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("01 >P7"));
    // Pages returns to the editor, and the header shown is the current page's.
    f.w().runCommand(Command::Pages);
    QVERIFY(!f.find("panelsonavega")->isHidden());
    QCOMPARE(f.find<QLineEdit>("txtcabe")->text(), QString::fromStdString(b.at(b.CurrentPage, 35)));
}

void PageEditorTest::dropsAcceptedAndRefused() {
    Fixture f;
    f.w().newBook();
    choose(f, 1);
    Book& b = f.w().book();
    ResourceSelection& sel = f.w().resourceSelection();
    auto* picture = f.find<PictureBox>("Image4");
    // The sound list is refused by a picture box, and nothing reaches slot 14. A folder path from
    // the image list is refused too.
    QVERIFY(!drop(picture, ResourceSelection::Sounds, f.path("bell.ogg"), sel));
    QVERIFY(b.at(1, 14).empty());
    QVERIFY(!drop(picture, ResourceSelection::Images, f.path(""), sel));
    const QString video = f.path("film.mp4");
    // A video path is taken even though no file exists. The box shows the placeholder, slot 14
    // holds the full path and txtresp shows the file name.
    QVERIFY(drop(picture, ResourceSelection::Animations, video, sel));
    QVERIFY(picture->isPlaceholder());
    QCOMPARE(b.at(1, 14), video.toStdString());
    QCOMPARE(f.find<QLineEdit>("txtresp")->text(), QStringLiteral("film.mp4"));
    const QString png = writePicture(f.path("sun.png"), 30, 20);
    // A real picture replaces the placeholder.
    QVERIFY(drop(picture, ResourceSelection::Images, png, sel));
    QVERIFY(picture->hasPicture() && !picture->isPlaceholder());
    // quitar_Image4 clears both slot 14 and the box.
    f.find<QAbstractButton>("quitar_Image4")->click();
    QVERIFY(b.at(1, 14).empty());
    QVERIFY(!picture->hasPicture());

    // The page sound: refused from the image list, taken from the sound list with its auto flag.
    auto* txtson = f.find<QLineEdit>("txtson");
    // The page sound edit refuses the image list.
    QVERIFY(!drop(txtson, ResourceSelection::Images, png, sel));
    // autoson is ticked before the drop, so the drop stores "1" in slot 37 along with the path in
    // slot 36.
    f.find<QCheckBox>("autoson")->setChecked(true);
    QVERIFY(drop(txtson, ResourceSelection::Sounds, f.path("bell.ogg"), sel));
    QCOMPARE(b.at(1, 36), f.path("bell.ogg").toStdString());
    QCOMPARE(b.at(1, 37), std::string("1"));
    QVERIFY(f.find("plson")->isEnabled());
    f.find<QAbstractButton>("quitason")->click();
    QVERIFY(b.at(1, 36).empty());
    QVERIFY(!f.find("plson")->isEnabled());
    // autoson writes at once.
    f.find<QCheckBox>("autoson")->click();
    QCOMPARE(b.at(1, 37), std::string("0"));

    // A sentence sound row.
    choose(f, 8);
    // On a new type 8 page, the sound dropped on txtfrson2 goes to slot 8 and enables plson3.
    QVERIFY(drop(f.find("txtfrson2"), ResourceSelection::Sounds, f.path("b.mp3"), sel));
    QCOMPARE(b.at(2, 8), f.path("b.mp3").toStdString());
    QVERIFY(f.find("plson3")->isEnabled());
    // The external activity takes any picked file.
    choose(f, 16);
    // A type 16 page accepts a file from the text list into slot 1 and shows Image42.
    QVERIFY(drop(f.find("txtext"), ResourceSelection::Texts, f.path("game.html"), sel));
    QCOMPARE(b.at(3, 1), f.path("game.html").toStdString());
    QVERIFY(!f.find("Image42")->isHidden());
}

void PageEditorTest::moveImagesBlankSquaresAndMenuButtons() {
    Fixture f;
    f.w().newBook();
    choose(f, 23);
    Book& b = f.w().book();
    // Six boxes, each 40x40, at x 400 (slots 7 to 12) and y 50 times k (slots 19 to 24).
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(b.at(1, 6 + k), std::string("400"));
        QCOMPARE(b.at(1, 18 + k), std::to_string(50 * k));
        QCOMPARE(f.find(QStringLiteral("imxmov%1").arg(k).toLatin1().constData())->size(), QSize(40, 40));
    }
    ResourceSelection& sel = f.w().resourceSelection();
    auto* third = f.find<PictureBox>("imxmov3");
    // A dropped picture resizes the box to the picture's own 70x50, and etiqimx shows the file
    // name.
    QVERIFY(drop(third, ResourceSelection::Images, writePicture(f.path("cat.png"), 70, 50), sel));
    QCOMPARE(third->size(), QSize(70, 50));
    QCOMPARE(f.find<QLineEdit>("etiqimx")->text(), QStringLiteral("cat.png"));
    // The picture last pressed is the one the remove button takes off.
    clickOn(third);
    f.find<QAbstractButton>("borrimx1")->click();
    QVERIFY(b.at(1, 3).empty());
    QCOMPARE(third->size(), QSize(40, 40));

    // Menu: the selection starts at button 1; leaving a button keeps its content.
    choose(f, 15);
    // The new menu page is stored and left first, so the texts written next are what the reload on
    // sheet 21 reads.
    f.w().showSheet(sheet::Transit);
    b.text(2, 0) = u"<b>one</b>";
    b.text(2, 2) = u"<i>three</i>";
    f.w().showSheet(15 + 6);
    auto* viewer = f.find<HtmlView>("navmenu");
    // Button 1 starts selected and shows text 0. Button 3 shows text 2, with the marker at y 228;
    // at button 1 the marker is at 134.
    QCOMPARE(viewer->htmlSource(), QStringLiteral("<b>one</b>"));
    f.find<QAbstractButton>("boton3")->click();
    QCOMPARE(viewer->htmlSource(), QStringLiteral("<i>three</i>"));
    QCOMPARE(f.find("marcamenu")->y(), 228);
    // The viewer is edited and a picture is dropped (slot 24) while button 3 is selected. Creating
    // page 3 stores the edit into text 2.
    viewer->setHtmlSource(QStringLiteral("<u>new</u>"));
    QVERIFY(drop(f.find("imxmenu"), ResourceSelection::Images, f.path("cat.png"), sel));
    QCOMPARE(b.at(2, 24), f.path("cat.png").toStdString());
    choose(f, 15);
    QCOMPARE(b.text(2, 2), std::u16string(u"<u>new</u>"));
    // Going back to page 2, the selection starts again at button 1.
    editorOf(f).saltaapaxina(2);
    QCOMPARE(f.find("marcamenu")->y(), 134);
    QCOMPARE(viewer->htmlSource(), QStringLiteral("<b>one</b>"));
}

// A long page text is held by the book and by the shown panel only: the panel of a type left behind
// lets go of it, and shows it again, unchanged, when its page comes back.
void PageEditorTest::aHiddenPanelKeepsNoPageText() {
    Fixture f;
    f.w().newBook();
    for (int type : {1, 38, 3})
        choose(f, type);
    Book& b = f.w().book();
    // 20000-character texts, so a copy kept by a hidden panel would stand out.
    const std::u16string question(20000, u'q'), html = u"<p>" + std::u16string(20000, u'h') + u"</p>";
    b.text(1, 0) = question;
    b.text(2, 0) = html;
    f.w().runCommand(Command::First);
    auto* memo = f.find<QPlainTextEdit>("memult");
    // The question is shown in full while page 1 is current. Once type 38 is shown, memult is
    // empty; once type 3 is shown, navplantilla is empty too.
    QCOMPARE(memo->toPlainText().size(), qsizetype(question.size()));
    f.w().runCommand(Command::Forward);
    auto* pane = f.find<HtmlView>("navplantilla");
    QCOMPARE(pane->htmlSource(), QString::fromStdU16String(html));
    QVERIFY(memo->toPlainText().isEmpty());
    f.w().runCommand(Command::Forward);
    QVERIFY(pane->htmlSource().isEmpty());
    QCOMPARE(b.text(1, 0), question);
    QCOMPARE(b.text(2, 0), html);

    // Stored without leaving (as the unsaved-changes check does), the shown panel keeps its text.
    f.w().runCommand(Command::Back);
    // storeShownEditor stores without a sheet change, so the shown panel keeps its text and the
    // book still holds both texts.
    f.w().storeShownEditor();
    QCOMPARE(pane->htmlSource(), QString::fromStdU16String(html));
    f.w().runCommand(Command::First);
    QCOMPARE(memo->toPlainText(), QString::fromStdU16String(question));
    QCOMPARE(b.text(2, 0), html);
}

void PageEditorTest::aTeachersBook() {
    Fixture f;
    ResourceSelection& sel = f.w().resourceSelection();
    const QString sun = writePicture(f.path("sun.png"), 40, 30);
    f.w().newBook();
    choose(f, 1);
    // keyClicks types into the widgets as a user would, so the texts reach the book only through
    // the editor's own storing.
    QTest::keyClicks(f.find<QPlainTextEdit>("memult"), "Which one shines?");
    QTest::keyClicks(f.find<QLineEdit>("txtmult1"), "The sun");
    f.find<QCheckBox>("chktest1")->click();
    QVERIFY(drop(f.find("Image4"), ResourceSelection::Images, sun, sel));
    choose(f, 10);
    QTest::keyClicks(f.find<QLineEdit>("txtpreg1"), "Two and two?");
    QTest::keyClicks(f.find<QLineEdit>("txtresp1"), "four");
    QVERIFY(drop(f.find("txtson"), ResourceSelection::Sounds, f.path("bell.ogg"), sel));
    choose(f, 13);
    QTest::keyClicks(f.find<QLineEdit>("txtcabe"), "Drag me");
    QTest::keyClicks(f.find<QLineEdit>("Edit35"), "cat");
    // Questions first.
    f.w().runCommand(Command::PageList);
    auto* list = f.find<QListWidget>("ListBox1");
    list->insertItem(0, list->takeItem(1));
    f.find<QAbstractButton>("SpeedButton168")->click();
    f.w().runCommand(Command::Pages);
    const QString file = f.path("teacher.kibe");
    f.dialogs->files = {file};
    // Save takes its file name from dialogs->files.
    f.w().runCommand(Command::Save);

    // A second Fixture opens the saved file afresh, so everything checked here must have gone
    // through the file.
    Fixture g;
    g.w().openBookFile(file);
    Book& b = g.w().book();
    QCOMPARE(int(b.PageCount), 3);
    QCOMPARE(b.at(1, 0), std::string("10"));
    QCOMPARE(b.at(2, 0), std::string("1"));
    QCOMPARE(b.at(1, 36), f.path("bell.ogg").toStdString());
    QCOMPARE(b.at(2, 14), sun.toStdString());
    // Pages leaves the opening sheet. Each jump then loads that page's panel, whose widgets are
    // checked against what was typed and dropped.
    g.w().runCommand(Command::Pages);
    editorOf(g).saltaapaxina(1);
    QCOMPARE(g.find<QLineEdit>("txtpreg1")->text(), QStringLiteral("Two and two?"));
    QCOMPARE(g.find<QLineEdit>("txtresp1")->text(), QStringLiteral("four"));
    QCOMPARE(g.find<QLineEdit>("txtson")->text(), QStringLiteral("bell.ogg"));
    editorOf(g).saltaapaxina(2);
    QCOMPARE(g.find<QPlainTextEdit>("memult")->toPlainText(), QStringLiteral("Which one shines?"));
    QVERIFY(g.find<QCheckBox>("chktest1")->isChecked());
    QVERIFY(g.find<PictureBox>("Image4")->hasPicture());
    editorOf(g).saltaapaxina(3);
    QCOMPARE(g.find<QLineEdit>("txtcabe")->text(), QStringLiteral("Drag me"));
    QCOMPARE(g.find<QLineEdit>("Edit35")->text(), QStringLiteral("cat"));
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PageEditorTest)
#include "tst_pageeditor.moc"
