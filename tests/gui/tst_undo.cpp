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
    b.PageCount = static_cast<uint8_t>(pages);
    for (int k = 1; k <= pages; ++k) {
        b.at(k, slot::Type) = "1";
        b.at(k, slot::Header) = prefix + std::to_string(k);
    }
    return gardalocal(b, path.toStdString()).ok() ? path : QString();
}

// The book as its file would be written now, with the page shown.
std::string fileNow(Fixture& f) {
    f.w().storeShownEditor();
    return bookFileText(f.w().book()) + "\ncurrent page " + std::to_string(f.w().book().CurrentPage);
}

QAbstractButton* undoButton(Fixture& f) {
    return f.find<QAbstractButton>("btdesfai");
}
QAbstractButton* redoButton(Fixture& f) {
    return f.find<QAbstractButton>("btrefai");
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
  private slots:
    void everyOperationUndoesAndRedoesExactly();
    void typingAfterAStepComesBackWithItsRedo();
    void aHundredSteps();
    void ctrlZInATextFieldUndoesTheTyping();
    void undoMarksTheBookAndANewBookForgetsTheSteps();
};

void UndoTest::everyOperationUndoesAndRedoesExactly() {
    Fixture f;
    const QString other = writeBook(f.path(QStringLiteral("other.kibe")), 3, "B");
    f.w().openBookFile(writeBook(f.path(QStringLiteral("mine.kibe")), 4, "A"));
    editorOf(f).saltaapaxina(2);
    ResourceSelection& sel = f.w().resourceSelection();
    QPixmap sun(30, 20);
    sun.fill(Qt::red);
    QVERIFY(sun.save(f.path(QStringLiteral("sun.png"))));

    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"insert through the chooser", [&] { choose(f, 13); }},
        {"clone", [&] { f.w().runCommand(Command::Clone); }},
        {"delete",
         [&] {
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
             f.w().runCommand(Command::PageList);
             auto* list = f.find<QListWidget>("ListBox1");
             list->insertItem(0, list->takeItem(list->count() - 1));
             f.find<QAbstractButton>("SpeedButton168")->click();
         }},
        {"import",
         [&] {
             f.w().runCommand(Command::Pages);
             f.w().runCommand(Command::Import);
             f.dialogs->files = {other};
             f.find<QToolButton>("btbuscaengadir")->click();
             f.find<QPushButton>("btinserirxa")->click();
         }},
    };
    for (const auto& [name, operation] : operations) {
        const std::string before = fileNow(f);
        operation();
        const std::string after = fileNow(f);
        QVERIFY2(before != after, name);
        QVERIFY2(undoButton(f)->isEnabled(), name);
        undoButton(f)->click();
        QVERIFY2(fileNow(f) == before, name);
        QVERIFY2(redoButton(f)->isEnabled(), name);
        redoButton(f)->click();
        QVERIFY2(fileNow(f) == after, name);
        QVERIFY2(!redoButton(f)->isEnabled(), name);
    }
    QCOMPARE(f.dialogs->count("message"), 1); // the delete's question only
}

void UndoTest::typingAfterAStepComesBackWithItsRedo() {
    Fixture f;
    f.w().openBookFile(writeBook(f.path(QStringLiteral("mine.kibe")), 2, "A"));
    editorOf(f).saltaapaxina(1);
    f.w().runCommand(Command::Clone);
    f.find<QLineEdit>("txtcabe")->setText(QStringLiteral("typed on the clone"));
    const std::string typed = fileNow(f);
    editorOf(f).history().undo();
    QCOMPARE(int(f.w().book().PageCount), 2);
    // Going to another page after the undo keeps the redo.
    f.w().runCommand(Command::Last);
    editorOf(f).history().redo();
    QCOMPARE(fileNow(f), typed);
    QCOMPARE(f.find<QLineEdit>("txtcabe")->text(), QStringLiteral("typed on the clone"));

    // Typed after an undo: the redo would lose it, so the typing is a step and nothing is redone.
    editorOf(f).history().undo();
    f.find<QLineEdit>("txtcabe")->setText(QStringLiteral("typed after the undo"));
    const std::string later = fileNow(f);
    editorOf(f).history().redo();
    QCOMPARE(fileNow(f), later);
    QVERIFY(!editorOf(f).history().stack().canRedo());
    editorOf(f).history().undo();
    QCOMPARE(f.w().book().at(1, slot::Header), std::string("A1"));
}

void UndoTest::aHundredSteps() {
    Fixture f;
    f.w().openBookFile(writeBook(f.path(QStringLiteral("mine.kibe")), 1, "A"));
    editorOf(f).saltaapaxina(1);
    ResourceSelection& sel = f.w().resourceSelection();
    std::vector<std::string> states{fileNow(f)};
    for (int k = 0; k < 100; ++k) {
        if (k % 2 == 0)
            f.w().runCommand(Command::Clone);
        else
            QVERIFY(drop(f.find("txtson"), ResourceSelection::Sounds,
                         f.path(QStringLiteral("s%1.ogg").arg(k)), sel));
        states.push_back(fileNow(f));
    }
    QCOMPARE(int(f.w().book().PageCount), 51);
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
    f.w().show();
    f.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.w()));
    f.w().runCommand(Command::Clone);
    QCOMPARE(int(f.w().book().PageCount), 2);

    auto* header = f.find<QLineEdit>("txtcabe");
    header->setFocus();
    QTRY_VERIFY(header->hasFocus());
    QTest::keyClicks(header, QStringLiteral("xyz"));
    QCOMPARE(header->text(), QStringLiteral("A1xyz"));
    QTest::keyClick(header, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(header->text() != QStringLiteral("A1xyz"));
    QCOMPARE(int(f.w().book().PageCount), 2);
    QTest::keyClick(header, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(header->text(), QStringLiteral("A1xyz"));
    QCOMPARE(int(f.w().book().PageCount), 2);

    // Away from the field the keys undo and redo the clone.
    auto* first = f.find<QToolButton>("SpeedButton8");
    first->setFocusPolicy(Qt::StrongFocus);
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(f.w().book().PageCount), 1);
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
    QTRY_VERIFY(changes.modified());
    undoButton(f)->click();
    QTRY_VERIFY(!changes.modified());
    redoButton(f)->click();
    QTRY_VERIFY(changes.modified());
    QVERIFY(f.w().windowTitle().contains(QStringLiteral("*")));

    f.dialogs->buttons = {QMessageBox::Discard};
    f.w().newBook();
    QVERIFY(!undoButton(f)->isEnabled());
    QVERIFY(!redoButton(f)->isEnabled());
}

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
