// New, Open, Save as and quick save from the toolbar, with scripted dialogs.
#include "GuiTestSupport.h"

#include "app/BookPropertiesSheet.h"
#include "app/UnsavedChanges.h"
#include "app/Version.h"
#include "book/BookReader.h"
#include "book/BookWriter.h"

#include "editor/PageEditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include <functional>

using namespace tabrix;
using namespace tabrix::test;

// Each private slot is a test that QtTest runs in declaration order, and every test body builds
// its own Fixture, so no test sees another's window, dialogs or files.
class BookCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void newBookWithNoPageShownAsksNothing();
    void newBookWithAPageShownAsksFirst();
    void saveAsAddsKibeAndKeepsOtherExtensions_data();
    void saveAsAddsKibeAndKeepsOtherExtensions();
    void saveAsCancelledWritesNothingAndReturnsToTheSheet();
    void quickSaveAsksOnceAfterNew();
    void openShowsTheBookAndItsNameInTheCaption();
    void openAsksBeforeDiscardingAndCanBeCancelled();
    void openOfAFileThatIsNoBookChangesNothing();
    void theSaveDialogStartsOnTheOpenedFile();
    void theBookNameComesBackAsTheFileName();
    void everyKindOfChangeMarksTheBook();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void saveThatCannotWriteSaysSo();

  private:
    // Writes an empty book file with the given title, as the writer makes it.
    static void writeBookFile(const QString& path, const std::string& title) {
        // Writes the same kind of empty book the application writes: inicializar(5), then the
        // title in settings.titulo, then gardalocal. QVERIFY here returns only from this helper,
        // so a failed write is recorded but the calling test keeps running.
        Book book;
        book.inicializar(5);
        book.settings.titulo = title;
        QVERIFY(gardalocal(book, path.toStdString()).ok());
    }
};

// Runs New from the toolbar on a fresh window. No page is shown, so no question is asked,
// bookReset fires once, and the properties sheet opens with the five book buttons enabled.
void BookCommandsTest::newBookWithNoPageShownAsksNothing() {
    Fixture f;
    QSignalSpy reset(&f.w(), &MainWindow::bookReset);
    f.find<QAbstractButton>("SpeedButton135")->click();
    QVERIFY(f.dialogs->asked.empty());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(f.w().currentSheet(), sheet::Properties);
    for (const char* name : {"bgardar", "btinserir", "bgardarcomo", "bconf", "bpaxinas"})
        QVERIFY2(f.find(name)->isEnabled(), name);
    QVERIFY(!f.find("Panel1")->isHidden());
    QVERIFY(f.find("panelsonavega")->isHidden());
    // A new book starts with zero pages. The sheet's resources folder ("txtdirrec") shows the
    // working folder, and "trpf" shows "100".
    QCOMPARE(int(f.w().book().PageCount), 0);
    // The sheet shows the new book's values and the working folder as the resources folder.
    QCOMPARE(f.find<QLineEdit>("txtdirrec")->text(), f.w().folders().WorkingFolder);
    QCOMPARE(f.find<QLineEdit>("trpf")->text(), QStringLiteral("100"));
}

// The book gets one page and is then marked saved, so that New meets only the question about
// deleting pages and not the unsaved-changes question covered by unsavedChangesAreAskedAbout.
void BookCommandsTest::newBookWithAPageShownAsksFirst() {
    Fixture f;
    f.w().newBook();
    f.find<QLineEdit>("txttitulo")->setText(QStringLiteral("Animals"));
    // paxinanova(1) plus one cell value leaves the book with PageCount 1 and CurrentPage 1.
    f.w().book().paxinanova(1);
    f.w().book().at(1, 0) = "2";
    QCOMPARE(int(f.w().book().CurrentPage), 1);
    // Saved: the question of a book with pages, not the one about unsaved changes.
    f.w().changes().markSaved();

    // The scripted message box answers No. The command must then stop: the page count stays 1 and
    // the title stays "Animals".
    f.dialogs->buttons = {QMessageBox::No};
    f.w().runCommand(Command::NewBook);
    QCOMPARE(f.dialogs->count("message"), 1);
    const Asked& asked = f.dialogs->asked.back();
    QCOMPARE(asked.text, QStringLiteral("This action will delete all pages. Do you agree?"));
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(int(f.w().book().PageCount), 1);
    QCOMPARE(f.find<QLineEdit>("txttitulo")->text(), QStringLiteral("Animals"));

    // With Yes, the book is emptied: zero pages, CurrentPage back to 0 and an empty title field.
    f.dialogs->buttons = {QMessageBox::Yes};
    f.w().runCommand(Command::NewBook);
    QCOMPARE(int(f.w().book().PageCount), 0);
    QCOMPARE(int(f.w().book().CurrentPage), 0);
    QCOMPARE(f.find<QLineEdit>("txttitulo")->text(), QString());
}

// In each row, "given" is the name returned by the save dialog and "written" is the file expected
// on disk. Only a name with no extension gets ".kibe" added; ".xml", ".kib" and ".kibe" are kept
// as typed.
void BookCommandsTest::saveAsAddsKibeAndKeepsOtherExtensions_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "animals"
                                  << "animals.kibe";
    QTest::newRow(".xml kept") << "animals.xml"
                               << "animals.xml";
    QTest::newRow(".kib kept") << "animals.kib"
                               << "animals.kib";
    QTest::newRow(".kibe kept") << "animals.kibe"
                                << "animals.kibe";
}

// "bgardar" on a book that has never been saved has no file name yet, so it opens exactly one save
// dialog with the three-extension filter.
void BookCommandsTest::saveAsAddsKibeAndKeepsOtherExtensions() {
    QFETCH(QString, given);
    QFETCH(QString, written);
    Fixture f;
    f.w().newBook();
    f.find<QLineEdit>("txttitulo")->setText(QStringLiteral("Saved from the sheet"));
    f.dialogs->files = {f.path(given)};
    f.find<QAbstractButton>("bgardar")->click();
    QCOMPARE(f.dialogs->count("save"), 1);
    QCOMPARE(f.dialogs->asked.back().filter, QStringLiteral("KIB|*.kibe;*.kib;*.xml|*.*|*.*"));
    QVERIFY(QFileInfo::exists(f.path(written)));
    QCOMPARE(f.w().saveFileName(), f.path(written));
    // What the sheet showed reached the file: the sheet is stored before the book is written.
    QVERIFY(readAll(f.path(written)).contains("Saved from the sheet"));
    // In the "no extension" row, "animals" differs from "animals.kibe", so no extensionless file
    // may have been written alongside the real one.
    if (given != written) QVERIFY(!QFileInfo::exists(f.path(given)));
    QCOMPARE(f.w().currentSheet(), sheet::Properties);
}

// No file is scripted, so the save dialog acts as cancelled. The book keeps no file name, the
// PageOrder sheet stays shown, and the folder holds no files at all.
void BookCommandsTest::saveAsCancelledWritesNothingAndReturnsToTheSheet() {
    Fixture f;
    f.w().newBook();
    f.w().showSheet(sheet::PageOrder);
    f.w().saveAs();
    QCOMPARE(f.dialogs->count("save"), 1);
    QCOMPARE(f.w().saveFileName(), QString());
    QCOMPARE(f.w().currentSheet(), sheet::PageOrder);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
}

// The first quick save after New asks for a name, and "quick" is written as "quick.kibe".
void BookCommandsTest::quickSaveAsksOnceAfterNew() {
    Fixture f;
    f.w().newBook();
    f.dialogs->files = {f.path("quick")};
    f.w().runCommand(Command::QuickSave);
    QCOMPARE(f.dialogs->count("save"), 1);
    QVERIFY(QFileInfo::exists(f.path("quick.kibe")));

    f.find<QLineEdit>("txttitulo")->setText(QStringLiteral("Second save"));
    // The second quick save, through "SpeedButton13", must not ask again: the save count stays at
    // 1, yet the new title still reaches the same file.
    f.find<QAbstractButton>("SpeedButton13")->click();
    QCOMPARE(f.dialogs->count("save"), 1);
    QVERIFY(readAll(f.path("quick.kibe")).contains("Second save"));
    QCOMPARE(f.w().currentSheet(), sheet::Properties);

    // A new book forgets the name: the next quick save asks again.
    f.w().newBook();
    f.dialogs->files = {f.path("other.xml")};
    f.w().quickSave();
    QCOMPARE(f.dialogs->count("save"), 2);
    // For the save dialog the recorded text is the path it starts on. After New it is empty, so no
    // earlier file is offered.
    QCOMPARE(f.dialogs->asked.back().text, QString());
    QVERIFY(QFileInfo::exists(f.path("other.xml")));
}

// Opens a book through the toolbar. The single open dialog uses the books filter, and bookOpened
// fires once with true.
void BookCommandsTest::openShowsTheBookAndItsNameInTheCaption() {
    Fixture f;
    writeBookFile(f.path("animals.kibe"), "The animals");
    f.dialogs->files = {f.path("animals.kibe")};
    QSignalSpy opened(&f.w(), &MainWindow::bookOpened);
    f.find<QAbstractButton>("SpeedButton137")->click();
    QCOMPARE(f.dialogs->count("open"), 1);
    QCOMPARE(f.dialogs->asked.front().filter, QStringLiteral("Libros KIB|*.kibe;*.xml;*.kib"));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toBool(), true);
    // The caption is kVersionText, six spaces, then the book name in brackets. The name is the
    // file's base name without its extension: "animals", not "animals.kibe".
    QCOMPARE(f.w().windowTitle(), QString::fromUtf8(kVersionText) + QStringLiteral("      [ animals ]"));
    QCOMPARE(f.w().currentSheet(), sheet::Properties);
    // The book name field takes the file's base name, while the title field takes the title stored
    // inside the file.
    QCOMPARE(f.find<QLineEdit>("txtlibro")->text(), QStringLiteral("animals"));
    QCOMPARE(f.find<QLineEdit>("txttitulo")->text(), QStringLiteral("The animals"));
    for (const char* name : {"bgardar", "btinserir", "bgardarcomo", "bconf", "bpaxinas"})
        QVERIFY2(f.find(name)->isEnabled(), name);

    // The caption follows the book name as it is edited.
    f.find<QLineEdit>("txtlibro")->setText(QStringLiteral("pets"));
    QCOMPARE(f.w().windowTitle(), QString::fromUtf8(kVersionText) + QStringLiteral("      [ pets ]"));

    // Opening does not give the save dialog a name: the first quick save asks.
    f.dialogs->files = {f.path("copy")};
    // Even after an open, the first quick save shows the save dialog, and "copy" is written as
    // "copy.kibe".
    f.w().quickSave();
    QCOMPARE(f.dialogs->count("save"), 1);
    QVERIFY(QFileInfo::exists(f.path("copy.kibe")));
}

// The book has a page and is marked saved, so Open asks only the page question. Answering No stops
// before any open dialog appears.
void BookCommandsTest::openAsksBeforeDiscardingAndCanBeCancelled() {
    Fixture f;
    f.w().newBook();
    f.find<QLineEdit>("txttitulo")->setText(QStringLiteral("Kept"));
    f.w().book().paxinanova(1);
    f.w().book().at(1, 0) = "2";
    f.w().changes().markSaved();

    f.dialogs->buttons = {QMessageBox::No};
    f.w().openBook();
    QCOMPARE(f.dialogs->count("open"), 0);

    // Yes, then a cancelled open dialog: nothing changes.
    f.dialogs->buttons = {QMessageBox::Yes};
    f.w().openBook();
    // After Yes, the open dialog appears but has no scripted file, so it is cancelled and the page
    // and title survive.
    QCOMPARE(f.dialogs->count("open"), 1);
    QCOMPARE(int(f.w().book().PageCount), 1);
    QCOMPARE(f.find<QLineEdit>("txttitulo")->text(), QStringLiteral("Kept"));
}

// Opens files that are not valid books while a one-page book is shown. Each attempt must give one
// message and leave the book, sheet and caption as they were.
void BookCommandsTest::openOfAFileThatIsNoBookChangesNothing() {
    Fixture f;
    writeBookFile(f.path("kept.kibe"), "Kept");
    f.w().openBookFile(f.path("kept.kibe"));
    f.w().book().paxinanova(1);
    f.w().book().at(1, 0) = "29";
    f.w().showSheet(sheet::PageOrder);
    // The snapshot is taken after a round trip through another sheet. Any values a sheet change
    // writes into the book are therefore already in "before", and the later comparison can only
    // differ because of the failed open.
    const QByteArray before = [&] {
        f.w().showSheet(sheet::Transit);
        f.w().showSheet(sheet::PageOrder);
        return QByteArray::fromStdString(bookFileText(f.w().book()));
    }();
    // Covers a cut-off book, an empty file, a web page, an unrelated XML document and raw bytes,
    // spread over all three accepted extensions.
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"broken.kibe", "<kib version=\"5.6.3\"><config><titulo>half"},
        {"empty.kibe", ""},
        {"page.xml", "<!DOCTYPE html>\n<html><body><p>A web page</p></body></html>\n"},
        {"other.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<project><name>x</name></project>\n"},
        {"picture.kib", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    for (const auto& c : cases) {
        const QString path = f.path(QString::fromLatin1(c.name));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        // Clearing the record makes count("message") count only the message of this case.
        f.dialogs->asked.clear();
        f.w().openBookFile(path);
        QCOMPARE(f.dialogs->count("message"), 1);
        const Asked& asked = f.dialogs->asked.back();
        // In the interface language (English here), naming the file.
        QCOMPARE(asked.text, QStringLiteral("The file :: %1 :: is not correct. Check its syntax")
                                 .arg(QString::fromLatin1(c.name)));
        QCOMPARE(f.w().currentSheet(), sheet::PageOrder);
        // The whole book text must match byte for byte, not just the page count and caption
        // checked after it.
        QCOMPARE(QByteArray::fromStdString(bookFileText(f.w().book())), before);
        QCOMPARE(int(f.w().book().PageCount), 1);
        QCOMPARE(f.w().windowTitle(), QString::fromUtf8(kVersionText) + QStringLiteral("      [ kept ]"));
    }
    // Across all five failed opens, the title field still shows the title of the book opened
    // first.
    QCOMPARE(f.find<QLineEdit>("txttitulo")->text(), QStringLiteral("Kept"));
}

void BookCommandsTest::theSaveDialogStartsOnTheOpenedFile() {
    Fixture f;
    // The subfolder is created first, because a save into a folder that does not exist fails, as
    // saveThatCannotWriteSaysSo shows.
    QDir().mkpath(f.path("class"));
    writeBookFile(f.path("class/animals.kib"), "The animals");
    f.w().openBookFile(f.path("class/animals.kib"));
    f.dialogs->files = {f.path("class/animals.kib")};
    f.w().quickSave();
    QCOMPARE(f.dialogs->count("save"), 1);
    // The quick save after an open starts the dialog on the opened file's full path, including its
    // ".kib" extension.
    QCOMPARE(f.dialogs->asked.back().text, f.path("class/animals.kib"));
    QVERIFY(readAll(f.path("class/animals.kib")).contains("The animals"));
    // Saved once, it is the book's file: the next quick save writes it without asking.
    f.w().quickSave();
    QCOMPARE(f.dialogs->count("save"), 1);
}

// The chosen path lies in a folder that is never created, so the write fails. This gives exactly
// one message with a non-empty detail.
void BookCommandsTest::saveThatCannotWriteSaysSo() {
    Fixture f;
    f.w().newBook();
    f.dialogs->files = {f.path("missing-folder/book")};
    f.w().saveAs();
    QCOMPARE(f.dialogs->count("message"), 1);
    QCOMPARE(f.dialogs->asked.back().text, QStringLiteral("ERROR: IMPOSSIBLE TO CREATE THE BOOK"));
    QVERIFY(!f.dialogs->asked.back().detail.isEmpty());
}

// The book name field is used as the suggested file name. A never-saved book is offered
// "<name>.kibe" in the working folder.
void BookCommandsTest::theBookNameComesBackAsTheFileName() {
    Fixture f;
    f.w().newBook();
    auto* name = f.find<QLineEdit>("txtlibro");
    QVERIFY(!name->toolTip().isEmpty()); // says that the name is the file's
    name->setText(QStringLiteral("Farm animals"));
    f.dialogs->files = {f.path("Farm animals.kibe")};
    f.w().saveAs();
    QCOMPARE(f.dialogs->asked.back().text, QDir(f.w().folders().WorkingFolder).filePath("Farm animals.kibe"));
    // Opening the saved file brings its base name back into the field, spaces included.
    f.w().openBookFile(f.path("Farm animals.kibe"));
    QCOMPARE(name->text(), QStringLiteral("Farm animals"));

    // Renamed after an open: the dialog offers the new name beside the old file.
    name->setText(QStringLiteral("Zoo"));
    // No file is scripted, so the dialog is cancelled; only its starting path matters. After an
    // open, the new name is offered in the opened file's folder.
    f.dialogs->files = {};
    f.w().saveAs();
    QCOMPARE(f.dialogs->asked.back().text, f.path("Zoo.kibe"));
}

// Each kind of change, applied to a freshly opened book, must set the modified state and put "*"
// before the name in the caption. A quick save must then clear both.
void BookCommandsTest::everyKindOfChangeMarksTheBook() {
    Fixture f;
    writeBookFile(f.path("farm.kibe"), "Farm");
    writeBookFile(f.path("other.kibe"), "Other");
    {
        // Builds a two-page book to import from in the "an import" case.
        Book two;
        two.inicializar(5);
        two.PageCount = 2;
        two.at(1, 0) = two.at(2, 0) = "29";
        QVERIFY(gardalocal(two, f.path("two.kibe").toStdString()).ok());
    }
    const QString clean = QString::fromUtf8(kVersionText) + QStringLiteral("      [ farm ]");
    const QString dirty = QString::fromUtf8(kVersionText) + QStringLiteral("      [ *farm ]");
    auto* editor = f.w().findChild<PageEditor*>(QStringLiteral("pageEditor"));
    // Reopening at the start of each round resets the book and checks that the state starts clean.
    auto reopen = [&] {
        f.w().openBookFile(f.path("farm.kibe"));
        QVERIFY(!f.w().changes().isModified());
        QCOMPARE(f.w().windowTitle(), clean);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a text", [&] { QTest::keyClicks(f.find<QLineEdit>("txtautor"), "Ana"); }},
        {"a setting", [&] { f.find<QAbstractButton>("bmaxi")->click(); }},
        {"a new page", [&] { editor->iniciatipo(16); }},
        {"a page's header",
         [&] {
             // The cases that need a page first create one with iniciatipo(16) and then mark the
             // book saved. That way, only the step after markSaved can set the modified state.
             editor->iniciatipo(16);
             f.w().changes().markSaved();
             QTest::keyClicks(f.find<QLineEdit>("txtcabe"), "Head");
         }},
        {"a clone",
         [&] {
             editor->iniciatipo(16);
             f.w().changes().markSaved();
             f.w().runCommand(Command::Clone);
         }},
        {"an import",
         [&] {
             editor->iniciatipo(16);
             f.w().changes().markSaved();
             // engadir with "1" and "2" must report both pages of two.kibe as imported.
             QVERIFY(engadir(f.w().book(), f.path("two.kibe").toStdString(), "1", "2").imported == 2);
         }},
    };
    for (const auto& [what, change] : changes) {
        reopen();
        change();
        QVERIFY2(f.w().changes().isModified(), what);
        // QTRY_COMPARE processes events while it waits, so a caption update that arrives after the
        // change still passes.
        QTRY_COMPARE(f.w().windowTitle(), dirty);
        // Saving clears the mark.
        f.dialogs->files = {f.path("farm.kibe")};
        QVERIFY2(f.w().quickSave(), what);
        QVERIFY2(!f.w().changes().isModified(), what);
        QCOMPARE(f.w().windowTitle(), clean);
        // Rewrites farm.kibe so the next round reopens the plain "Farm" book rather than the one
        // just saved with this round's change.
        writeBookFile(f.path("farm.kibe"), "Farm");
    }
}

// Builds twelve rows: three commands times four answers. The command goes on only after a save
// that succeeds or after Discard. Cancel, or a save that fails, leaves the book open.
void BookCommandsTest::unsavedChangesAreAskedAbout_data() {
    QTest::addColumn<int>("command"); // 0 close, 1 new, 2 open
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("goesOn");
    const char* commands[] = {"close", "new", "open"};
    for (int c = 0; c < 3; ++c) {
        QTest::addRow("%s, save", commands[c]) << c << int(QMessageBox::Save) << false << true;
        QTest::addRow("%s, don't save", commands[c]) << c << int(QMessageBox::Discard) << false << true;
        QTest::addRow("%s, cancel", commands[c]) << c << int(QMessageBox::Cancel) << false << false;
        QTest::addRow("%s, save fails", commands[c]) << c << int(QMessageBox::Save) << true << false;
    }
}

// The window is shown and exposed so that close() acts on a visible window and isVisible can then
// report the outcome.
void BookCommandsTest::unsavedChangesAreAskedAbout() {
    QFETCH(int, command);
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(bool, goesOn);
    Fixture f;
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    writeBookFile(f.path("farm.kibe"), "Farm");
    writeBookFile(f.path("other.kibe"), "Other");
    f.w().openBookFile(f.path("farm.kibe"));
    // This copy proves the file is untouched whenever the changes were not saved.
    const QByteArray before = readAll(f.path("farm.kibe"));
    f.find<QLineEdit>("txtautor")->setText(QStringLiteral("Ana"));
    f.dialogs->asked.clear();
    f.dialogs->buttons = {QMessageBox::StandardButton(answer)};
    // The save dialog of "Save": the book's own file, or a folder that does not exist.
    f.dialogs->files.clear();
    // Files are scripted in the order the dialogs are expected to appear: first the target of
    // Save, then, for Open, the book to open.
    if (answer == QMessageBox::Save)
        f.dialogs->files.push_back(saveFails ? f.path("gone/farm.kibe") : f.path("farm.kibe"));
    if (command == 2) f.dialogs->files.push_back(f.path("other.kibe"));
    bool closed = false;
    if (command == 0)
        closed = f.w().close();
    else if (command == 1)
        f.w().newBook();
    else
        f.w().openBook();

    // The first question must be the unsaved-changes one, with Save, Discard and Cancel buttons.
    const Asked& first = f.dialogs->asked.front();
    QCOMPARE(first.text,
             QStringLiteral("The book has changes that are not saved. Do you want to save them?"));
    QCOMPARE(first.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // No second question about the same loss.
    for (const Asked& a : f.dialogs->asked) {
        QVERIFY(a.text != QStringLiteral("Do you really want to exit?"));
        QVERIFY(a.text != QStringLiteral("This action will detele all pages, are you agree?"));
    }
    // Only a successful save puts "Ana" into farm.kibe. In every other row the file must keep its
    // exact earlier bytes.
    const bool saved = answer == QMessageBox::Save && !saveFails;
    QCOMPARE(readAll(f.path("farm.kibe")).contains("Ana"), saved);
    if (!saved) QCOMPARE(readAll(f.path("farm.kibe")), before);
    // Close returns true and hides the window only when the command goes on. New clears the author
    // field. Open replaces the title "Farm" with "Other".
    if (command == 0) {
        QCOMPARE(closed, goesOn);
        QCOMPARE(f.w().isVisible(), !goesOn);
    } else if (command == 1) {
        QCOMPARE(f.find<QLineEdit>("txtautor")->text(), goesOn ? QString() : QStringLiteral("Ana"));
    } else {
        QCOMPARE(f.find<QLineEdit>("txttitulo")->text(),
                 goesOn ? QStringLiteral("Other") : QStringLiteral("Farm"));
    }
    // When the command stops, the edit must still be in the book and still marked as unsaved.
    if (!goesOn) QVERIFY(f.w().changes().isModified()); // the work is still there, still unsaved
}

QTEST_MAIN(BookCommandsTest)
#include "tst_bookcommands.moc"
