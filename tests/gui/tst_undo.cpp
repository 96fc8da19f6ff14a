// Undo and redo of the page operations: each step undone and redone gives back the very book file
// there was, a hundred steps go back and forth, and Ctrl+Z in a text field stays the field's own.
#include "GuiTestSupport.h"
#include "PageEditorTestSupport.h"

#include "app/UnsavedChanges.h"
#include "book/BookWriter.h"
#include "editor/PageEditor.h"
#include "editor/PageHistory.h"
#include "editor/PanelButton.h"
#include "editor/PictureBox.h"
#include "editor/TypeChooser.h"
#include "resources/ResourceSelection.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// A book of `pages` image-and-text pages whose headers are prefix + page number.
QString writeBook(const QString& path, int pages, const std::string& prefix) {
    Book b;
    b.inicializar(5);
    // PageCount is narrowed to uint8_t, so a page count must stay within 0 to 255; the tests here
    // ask for 1 to 4 pages.
    b.PageCount = static_cast<uint8_t>(pages);
    // Pages are numbered from 1, so with prefix "A" and two pages the headers are "A1" and "A2";
    // later checks expect "A1" on the first page.
    for (int k = 1; k <= pages; ++k) {
        b.at(k, slot::Type) = "1";
        b.at(k, slot::Header) = prefix + std::to_string(k);
    }
    // An empty string stands for a failed write.
    return gardalocal(b, path.toStdString()).ok() ? path : QString();
}

// The book as its file would be written now, with the page shown.
std::string fileNow(Fixture& f) {
    // The shown editor is stored into the book before it is written out, so text just set in its
    // fields, such as the header in typingAfterAStepComesBackWithItsRedo, is part of the compared
    // state.
    f.w().storeShownEditor();
    // The shown page is appended, so two states with the same pages but a different page on show
    // compare unequal, and an undo must also bring back the page that was shown, e.g.
    // "...\ncurrent page 2".
    return bookFileText(f.w().book()) + "\ncurrent page " + std::to_string(f.w().book().CurrentPage);
}

// The undo and redo buttons are looked up by object name on every call instead of being held.
QAbstractButton* undoButton(Fixture& f) {
    return f.find<QAbstractButton>("btdesfai");
}
QAbstractButton* redoButton(Fixture& f) {
    return f.find<QAbstractButton>("btrefai");
}

} // namespace

// Each slot builds its own Fixture, so no book or undo history carries over from one test to the
// next.
class UndoTest : public QObject {
    Q_OBJECT
  private slots:
    void everyOperationUndoesAndRedoesExactly();
    void linksFollowTheirPagesAndComeBackWithUndo();
    void typingAfterAStepComesBackWithItsRedo();
    void aHundredSteps();
    void ctrlZInATextFieldUndoesTheTyping();
    void undoMarksTheBookAndANewBookForgetsTheSteps();
};

// The operations run one after another on the same book, so each starts from the state the
// previous one left behind; for example "picture removed" takes away the picture dropped just
// before it.
void UndoTest::everyOperationUndoesAndRedoesExactly() {
    Fixture f;
    // This three-page book is only read by the import operation.
    const QString other = writeBook(f.path(QStringLiteral("other.kibe")), 3, "B");
    f.w().openBookFile(writeBook(f.path(QStringLiteral("mine.kibe")), 4, "A"));
    editorOf(f).saltaapaxina(2);
    ResourceSelection& sel = f.w().resourceSelection();
    QPixmap sun(30, 20);
    sun.fill(Qt::red);
    QVERIFY(sun.save(f.path(QStringLiteral("sun.png"))));

    // The order matters: each removal follows the drop that gives it something to remove.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"insert through the chooser", [&] { choose(f, 13); }},
        {"clone", [&] { f.w().runCommand(Command::Clone); }},
        {"delete",
         [&] {
             // Ok answers the delete's question; the count at the end checks that this is the only
             // message across all nine operations.
             f.dialogs->buttons = {QMessageBox::Ok};
             f.w().runCommand(Command::DeletePage);
         }},
        {"picture dropped",
         [&] { QVERIFY(drop(f.find("Image4"), ResourceSelection::Images, f.path("sun.png"), sel)); }},
        {"picture removed", [&] { f.find<QAbstractButton>("quitar_Image4")->click(); }},
        {"page sound dropped",
         [&] { QVERIFY(drop(f.find("txtson"), ResourceSelection::Sounds, f.path("bell.ogg"), sel)); }},
        {"page sound removed", [&] { f.find<QAbstractButton>("quitason")->click(); }},
        {"reorder",
         [&] {
             // Taking the last row and inserting it at row 0 moves the last page to the front; the
             // change takes effect when SpeedButton168 is clicked.
             f.w().runCommand(Command::PageList);
             auto* list = f.find<QListWidget>("ListBox1");
             list->insertItem(0, list->takeItem(list->count() - 1));
             f.find<QAbstractButton>("SpeedButton168")->click();
         }},
        {"import",
         [&] {
             f.w().runCommand(Command::Pages);
             f.w().runCommand(Command::Import);
             // The file is queued before the browse button is clicked, so the dialog has it to
             // hand back when asked.
             f.dialogs->files = {other};
             f.find<QToolButton>("btbuscaengadir")->click();
             f.find<QPushButton>("btinserirxa")->click();
         }},
    };
    for (const auto& [name, operation] : operations) {
        const std::string before = fileNow(f);
        operation();
        const std::string after = fileNow(f);
        // A no-op would pass the undo and redo checks trivially, so every operation must change
        // the file.
        QVERIFY2(before != after, name);
        QVERIFY2(undoButton(f)->isEnabled(), name);
        undoButton(f)->click();
        QVERIFY2(fileNow(f) == before, name);
        QVERIFY2(redoButton(f)->isEnabled(), name);
        redoButton(f)->click();
        QVERIFY2(fileNow(f) == after, name);
        // Only one step was undone and then redone, so nothing is left to redo.
        QVERIFY2(!redoButton(f)->isEnabled(), name);
    }
    QCOMPARE(f.dialogs->count("message"), 1); // the delete's question only
}

void UndoTest::linksFollowTheirPagesAndComeBackWithUndo() {
    Fixture f;
    {
        // Four pages of links: page 1 links to page 3, page 4 to page 2; the book menu goes to page 4
        // and the final link to page 3.
        Book b;
        b.inicializar(5);
        b.PageCount = 4;
        for (int k = 1; k <= 4; ++k) {
            b.at(k, slot::Type) = "9";
            b.at(k, slot::Header) = "L" + std::to_string(k);
        }
        // Column 5 holds the page a link goes to, as the checks below read it; the comma operator
        // just puts two assignments on one line.
        b.at(1, 2) = "On", b.at(1, 5) = "3";
        b.at(4, 2) = "Back", b.at(4, 5) = "2";
        b.settings.liga[0] = {"Last", "4"};
        b.settings.final_ = "3";
        QVERIFY(gardalocal(b, f.path(QStringLiteral("links.kibe")).toStdString()).ok());
    }
    f.w().openBookFile(f.path(QStringLiteral("links.kibe")));
    Book& b = f.w().book();
    // Page 3 is shown so that DeletePage removes page 3.
    editorOf(f).saltaapaxina(3);
    const std::string before = fileNow(f);

    // Page 3 goes: the links to it are emptied and the teacher is told where they were.
    f.dialogs->buttons = {QMessageBox::Ok, QMessageBox::Ok};
    f.w().runCommand(Command::DeletePage);
    QCOMPARE(f.dialogs->count("message"), 2);
    const QString told = f.dialogs->asked.back().text;
    QVERIFY2(told.contains(QStringLiteral("Page 1")) && told.contains(QStringLiteral("Final link")),
             qPrintable(told));
    QVERIFY(!told.contains(QStringLiteral("Page 3")));
    QCOMPARE(b.at(1, 5), std::string());
    // Old page 4 is renumbered 3, and its link to page 2 is unchanged because page 2 did not move.
    QCOMPARE(b.at(3, 5), std::string("2")); // the page that was page 4
    QCOMPARE(b.settings.liga[0].target, std::string("3"));
    // The final link pointed at the deleted page 3, so it is emptied rather than renumbered.
    QCOMPARE(b.settings.final_, std::string());
    undoButton(f)->click();
    QCOMPARE(fileNow(f), before);

    // A clone of page 1 moves the pages after it, and the links with them.
    editorOf(f).saltaapaxina(1);
    const std::string onPage1 = fileNow(f);
    f.w().runCommand(Command::Clone);
    // The clone is inserted right after page 1 and is shown.
    QCOMPARE(int(b.CurrentPage), 2);
    QCOMPARE(f.find<QLineEdit>("txtenla1")->text(), QStringLiteral("4")); // the clone links where page 1 does
    // Old pages 2 to 4 move up by one, so old page 4 is page 5 and its link to page 2 becomes 3.
    QCOMPARE(b.at(5, 5), std::string("3"));
    QCOMPARE(b.settings.liga[0].target, std::string("5"));
    undoButton(f)->click();
    QCOMPARE(fileNow(f), onPage1);

    // Moved in the page order window: page 4 first.
    f.w().runCommand(Command::PageList);
    auto* list = f.find<QListWidget>("ListBox1");
    list->insertItem(0, list->takeItem(list->count() - 1));
    f.find<QAbstractButton>("SpeedButton168")->click();
    // The new order is old 4, 1, 2, 3, which gives the mapping 4→1, 1→2, 2→3, 3→4. Old page 4
    // links to old page 2, now 3; old page 1 links to old page 3, now 4; the menu link goes from 4
    // to 1; the final link goes from 3 to 4.
    QCOMPARE(b.at(1, slot::Header), std::string("L4"));
    QCOMPARE(b.at(1, 5), std::string("3")); // page 2 is page 3 now
    QCOMPARE(b.at(2, 5), std::string("4")); // page 3 is page 4 now
    QCOMPARE(b.settings.liga[0].target, std::string("1"));
    QCOMPARE(b.settings.final_, std::string("4"));
    undoButton(f)->click();
    // The clone was undone before this, so one undo brings back the page-1 state.
    QCOMPARE(fileNow(f), onPage1);
}

void UndoTest::typingAfterAStepComesBackWithItsRedo() {
    Fixture f;
    f.w().openBookFile(writeBook(f.path(QStringLiteral("mine.kibe")), 2, "A"));
    editorOf(f).saltaapaxina(1);
    const std::string onPage1 = fileNow(f);
    f.w().runCommand(Command::Clone);
    f.find<QLineEdit>("txtcabe")->setText(QStringLiteral("typed on the clone"));
    const std::string typed = fileNow(f);
    // The history is driven directly here, not through the buttons.
    editorOf(f).history().undo();
    // Undoing the clone leaves the two pages of the file.
    QCOMPARE(int(f.w().book().PageCount), 2);
    // Going to another page after the undo keeps the redo.
    f.w().runCommand(Command::Last);
    // Moving to another page did not drop the redo, and the redo brings back both the clone and
    // the header typed on it.
    editorOf(f).history().redo();
    QCOMPARE(fileNow(f), typed);
    QCOMPARE(f.find<QLineEdit>("txtcabe")->text(), QStringLiteral("typed on the clone"));

    // Typed after an undo: the redo would lose it, so the typing is a step and nothing is redone.
    editorOf(f).history().undo();
    f.find<QLineEdit>("txtcabe")->setText(QStringLiteral("typed after the undo"));
    const std::string later = fileNow(f);
    editorOf(f).history().redo();
    QCOMPARE(fileNow(f), later);
    // The typing after the undo became a step of its own and cleared what could be redone.
    QVERIFY(!editorOf(f).history().stack().canRedo());
    editorOf(f).history().undo();
    // Undoing that typing step gives page 1 its header "A1" back.
    QCOMPARE(f.w().book().at(1, slot::Header), std::string("A1"));
}

void UndoTest::aHundredSteps() {
    Fixture f;
    f.w().openBookFile(writeBook(f.path(QStringLiteral("mine.kibe")), 1, "A"));
    editorOf(f).saltaapaxina(1);
    ResourceSelection& sel = f.w().resourceSelection();
    std::vector<std::string> states{fileNow(f)};
    // Even steps clone the page and odd steps drop a sound, so the 50 clones on top of 1 page give
    // 51 pages; states[k] is the file after step k, and there are 101 entries in all.
    for (int k = 0; k < 100; ++k) {
        if (k % 2 == 0)
            f.w().runCommand(Command::Clone);
        else
            QVERIFY(drop(f.find("txtson"), ResourceSelection::Sounds,
                         f.path(QStringLiteral("s%1.ogg").arg(k)), sel));
        states.push_back(fileNow(f));
    }
    QCOMPARE(int(f.w().book().PageCount), 51);
    // Undoing walks from state 100 back to state 0, and the undo button then turns off, so every
    // one of the 100 steps was kept.
    for (int k = 100; k > 0; --k) {
        QVERIFY(undoButton(f)->isEnabled());
        undoButton(f)->click();
        QVERIFY2(fileNow(f) == states[k - 1], qPrintable(QString::number(k)));
    }
    QVERIFY(!undoButton(f)->isEnabled());
    for (int k = 1; k <= 100; ++k) {
        redoButton(f)->click();
        QVERIFY2(fileNow(f) == states[k], qPrintable(QString::number(k)));
    }
}

void UndoTest::ctrlZInATextFieldUndoesTheTyping() {
    Fixture f;
    f.w().openBookFile(writeBook(f.path(QStringLiteral("mine.kibe")), 1, "A"));
    editorOf(f).saltaapaxina(1);
    // The window has to be active for the field to take keyboard focus, and the shortcut that is
    // handled depends on that focus.
    f.w().show();
    f.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.w()));
    f.w().runCommand(Command::Clone);
    QCOMPARE(int(f.w().book().PageCount), 2);

    auto* header = f.find<QLineEdit>("txtcabe");
    header->setFocus();
    // Focus arrives through events, so the check is retried until it passes.
    QTRY_VERIFY(header->hasFocus());
    QTest::keyClicks(header, QStringLiteral("xyz"));
    // The clone of page 1 is shown and carries its header, so the field reads "A1" followed by the
    // typed "xyz".
    QCOMPARE(header->text(), QStringLiteral("A1xyz"));
    QTest::keyClick(header, Qt::Key_Z, Qt::ControlModifier);
    // The page count stays at 2, which shows this Ctrl+Z undid only the field's typing and not the
    // clone.
    QVERIFY(header->text() != QStringLiteral("A1xyz"));
    QCOMPARE(int(f.w().book().PageCount), 2);
    QTest::keyClick(header, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(header->text(), QStringLiteral("A1xyz"));
    QCOMPARE(int(f.w().book().PageCount), 2);

    // Away from the field the keys undo and redo the clone.
    auto* first = f.find<QToolButton>("SpeedButton8");
    // The button is given strong focus so it can hold focus away from the text fields.
    first->setFocusPolicy(Qt::StrongFocus);
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(f.w().book().PageCount), 1);
    // Focus may move after an undo, so each key goes to whichever widget has focus at that moment.
    QTest::keyClick(f.w().focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(int(f.w().book().PageCount), 2);
    QTest::keyClick(f.w().focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(f.w().focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(int(f.w().book().PageCount), 2);
    // What was typed into the clone after it was made comes back with its redo.
    QCOMPARE(f.w().book().at(2, slot::Header), std::string("A1xyz"));
}

void UndoTest::undoMarksTheBookAndANewBookForgetsTheSteps() {
    Fixture f;
    f.w().openBookFile(writeBook(f.path(QStringLiteral("mine.kibe")), 2, "A"));
    editorOf(f).saltaapaxina(1);
    UnsavedChanges& changes = f.w().changes();
    QVERIFY(!changes.isModified());
    f.w().runCommand(Command::Clone);
    // The modified mark is polled because it may be set later than the click.
    QTRY_VERIFY(changes.modified());
    undoButton(f)->click();
    // Undoing back to the opened state clears the modified mark.
    QTRY_VERIFY(!changes.modified());
    redoButton(f)->click();
    QTRY_VERIFY(changes.modified());
    QVERIFY(f.w().windowTitle().contains(QStringLiteral("*")));

    // Discard answers the unsaved-changes question that the modified book raises.
    f.dialogs->buttons = {QMessageBox::Discard};
    f.w().newBook();
    // A new book starts with an empty history, so neither button is enabled.
    QVERIFY(!undoButton(f)->isEnabled());
    QVERIFY(!redoButton(f)->isEnabled());
}

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
