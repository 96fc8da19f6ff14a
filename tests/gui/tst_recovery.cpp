// Autosave and recovery: copies only of changed books, kept apart per running program, removed by a
// save or a clean end, offered back after the program was killed.
#include "GuiTestSupport.h"

#include "app/AutoSave.h"
#include "book/BookWriter.h"
#include "shared/UnsavedChanges.h"
#include "shared/Version.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>

using namespace tabrix;
using namespace tabrix::test;

namespace {

void writeBookFile(const QString& path, const std::string& title) {
    Book book;
    book.inicializar(5);
    book.settings.titulo = title;
    QVERIFY(gardalocal(book, path.toStdString()).ok());
}

// The program that gets killed: opens the book, edits it, waits for its copy, says so, and waits.
int runChild(const QString& bookFile) {
    Fixture f;
    f.w().openBookFile(bookFile);
    f.find<QLineEdit>("author")->setText(QStringLiteral("Edited before the kill"));
    const QString copy = f.w().autoSave().recoveryFile();
    // The child only waits for its own timer's copy; the test itself waits on the child's output.
    QTest::qWaitFor([&copy] { return QFile::exists(copy); }, 30000);
    std::printf("ready %s\n", qPrintable(copy));
    std::fflush(stdout);
    return QCoreApplication::exec(); // until the test kills it
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void copiesOnlyChangedBooksAndAKeptSaveRemovesThem();
    void aKilledProgramsWorkIsOfferedBack();

  private:
    QTemporaryDir data_;
};

void RecoveryTest::init() {
    // A data folder of the test's own, shared with the program it starts.
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    QDir(AutoSave::folder()).removeRecursively();
}

void RecoveryTest::copiesOnlyChangedBooksAndAKeptSaveRemovesThem() {
    QString copy;
    {
        Fixture f;
        QVERIFY(AutoSave::folder().startsWith(data_.path()));
        QCOMPARE(f.w().autoSave().interval(), 2 * 60 * 1000);
        writeBookFile(f.path("farm.kibe"), "Farm");
        f.w().openBookFile(f.path("farm.kibe"));
        copy = f.w().autoSave().recoveryFile();
        QVERIFY(copy.contains(QString::number(QCoreApplication::applicationPid())));
        QVERIFY(!f.w().autoSave().saveCopy()); // nothing changed
        QVERIFY(!QFile::exists(copy));

        f.find<QLineEdit>("author")->setText(QStringLiteral("Ana"));
        QVERIFY(f.w().autoSave().saveCopy());
        QVERIFY(readAll(copy).contains("Ana"));
        QCOMPARE(readAll(f.path("farm.kibe")).contains("Ana"), false); // never over the book
        QVERIFY(!f.w().autoSave().saveCopy());                         // the copy holds it already

        // A save makes the copy useless.
        f.dialogs->files = {f.path("farm.kibe")};
        QVERIFY(f.w().quickSave());
        QVERIFY(!QFile::exists(copy));

        f.find<QLineEdit>("author")->setText(QStringLiteral("Ana and Xan"));
        QVERIFY(f.w().autoSave().saveCopy());
        QVERIFY(QFile::exists(copy));
        f.dialogs->buttons = {QMessageBox::Discard, QMessageBox::Ok};
        QVERIFY(f.w().close());
    }
    // A clean end leaves nothing behind.
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(QDir(AutoSave::folder()).entryList(QDir::Files), QStringList());
}

void RecoveryTest::aKilledProgramsWorkIsOfferedBack() {
    QTemporaryDir books;
    const QString bookFile = books.filePath(QStringLiteral("farm.kibe"));
    writeBookFile(bookFile, "Farm");
    const QByteArray saved = readAll(bookFile);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TABRIX_RECOVERY_CHILD"), bookFile);
    env.insert(QStringLiteral("TABRIX_AUTOSAVE_MS"), QStringLiteral("100"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    while (!said.contains('\n') && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    QVERIFY2(said.startsWith("ready "), said.constData());
    const QString childCopy = QString::fromLocal8Bit(said.mid(6).trimmed());
    QVERIFY(QFile::exists(childCopy));

    // Another program running at the same time has its own file and leaves the other one alone.
    {
        Fixture other;
        QVERIFY(other.w().autoSave().recoveryFile() != childCopy);
        QVERIFY(!other.w().offerRecovery());
        QCOMPARE(other.dialogs->count("message"), 0);
    }
    QVERIFY(QFile::exists(childCopy));

    child.kill(); // SIGKILL: no clean end
    QVERIFY(child.waitForFinished());
    QVERIFY(QFile::exists(childCopy));
    QCOMPARE(readAll(bookFile), saved);

    Fixture f;
    f.dialogs->buttons = {QMessageBox::Yes};
    QVERIFY(f.w().offerRecovery());
    const Asked& offer = f.dialogs->asked.front();
    QVERIFY2(offer.text.contains(QStringLiteral("\"farm\"")), qPrintable(offer.text));
    QVERIFY(offer.buttons.testFlag(QMessageBox::Yes) && offer.buttons.testFlag(QMessageBox::No));
    QCOMPARE(f.find<QLineEdit>("author")->text(), QStringLiteral("Edited before the kill"));
    QCOMPARE(f.find<QLineEdit>("bookTitle")->text(), QStringLiteral("Farm"));
    QVERIFY(f.w().changes().isModified());
    QCOMPARE(f.w().windowTitle(), QString::fromUtf8(kVersionText) + QStringLiteral("      [ *farm ]"));
    // The copy is this program's now, until the book is saved; the save goes to the book's file.
    QVERIFY(!QFile::exists(childCopy));
    QVERIFY(QFile::exists(f.w().autoSave().recoveryFile()));
    f.dialogs->files = {};
    f.w().quickSave();
    QCOMPARE(f.dialogs->asked.back().kind, QStringLiteral("save"));
    QCOMPARE(f.dialogs->asked.back().text, bookFile);
    f.dialogs->files = {bookFile};
    QVERIFY(f.w().quickSave());
    QVERIFY(readAll(bookFile).contains("Edited before the kill"));
    QVERIFY(!QFile::exists(f.w().autoSave().recoveryFile()));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString childBook = qEnvironmentVariable("TABRIX_RECOVERY_CHILD");
    if (!childBook.isEmpty()) return runChild(childBook);
    RecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
