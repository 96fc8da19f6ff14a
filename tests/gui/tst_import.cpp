// The import sheet: pages of another book go in after the page shown, with the range the file
// proposes or the one typed; refused ranges and unreadable files say why and change nothing.
#include "GuiTestSupport.h"

#include "i18n/Languages.h"

#include "book/BookWriter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    // PageCount is a byte, so the page counts passed here must stay below 256; the tests use at
    // most 97.
    b.PageCount = static_cast<uint8_t>(pages);
    for (int k = 1; k <= pages; ++k) {
        // Every page gets the same type, which lets pagesThreeToFiveAfterPageTwoOfTen check that
        // an imported page keeps it.
        b.at(k, slot::Type) = "1";
        b.at(k, slot::Header) = prefix + std::to_string(k);
    }
    // A failed save returns an empty path, so the test fails later when that path is opened or
    // chosen rather than here.
    const SaveResult r = gardalocal(b, path.toStdString());
    return r.ok() ? path : QString();
}

// The steps run in a fixed order: write both books, open this one, set the shown page, then run
// Import so the sheet opens with that page as the point of insertion.
struct ImportFixture : Fixture {
    QString other;
    // This book has `pages` pages headed A1.., the other book 6 headed B1..; page `current` is shown.
    explicit ImportFixture(int pages = 10, int current = 2) {
        const QString mine = writeBook(path(QStringLiteral("mine.kibe")), pages, "A");
        other = writeBook(path(QStringLiteral("other.kibe")), 6, "B");
        w().openBookFile(mine);
        // This is set after the book is opened, so it applies to the loaded book. Imported pages
        // go in right after this page.
        w().book().CurrentPage = static_cast<uint8_t>(current);
        w().runCommand(Command::Import);
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    QPushButton* importButton() { return find<QPushButton>("importPagesButton"); }
    // The scripted dialogs answer the next file question with `file`. An empty string acts as a
    // cancelled dialog.
    void choose(const QString& file) {
        dialogs->files = {file};
        find<QToolButton>("chooseImportBook")->click();
    }
    void setRange(const QString& first, const QString& last) {
        edit("importFrom")->setText(first);
        edit("importTo")->setText(last);
    }
    // Headers are collected from page 1 to PageCount, so one comparison checks both the order and
    // the count.
    QStringList headers() {
        QStringList h;
        for (int k = 1; k <= w().book().PageCount; ++k)
            h << QString::fromStdString(w().book().at(k, slot::Header));
        return h;
    }
};

} // namespace

class ImportSheetTest : public QObject {
    Q_OBJECT
  private slots:
    void theSheetNeedsAPageAndStartsEmpty();
    void choosingABookProposesItsRange();
    void pagesThreeToFiveAfterPageTwoOfTen();
    void refusedRangesSayWhyAndChangeNothing();
    void anUnreadableFileGetsTheOpenMessage();
    void aFullBookTakesWhatFits();
};

void ImportSheetTest::theSheetNeedsAPageAndStartsEmpty() {
    {
        // The Import command on a freshly made book leaves the properties sheet shown, so the
        // import sheet does not open there.
        Fixture f;
        f.w().newBook();
        f.w().runCommand(Command::Import);
        QCOMPARE(f.w().currentSheet(), sheet::Properties);
    }
    ImportFixture f;
    QCOMPARE(f.w().currentSheet(), sheet::Import);
    QCOMPARE(f.find<QLabel>("titleBar")->text(), QStringLiteral("Import"));
    QCOMPARE(f.find<QPushButton>("importPagesButton")->text(), QStringLiteral("Import"));
    for (const char* name : {"importBookFile", "importFrom", "importTo"})
        QVERIFY2(f.edit(name)->text().isEmpty(), name);
    QVERIFY(!f.importButton()->isEnabled());

    // Coming back after a choice starts empty again.
    f.choose(f.other);
    QVERIFY(f.importButton()->isEnabled());
    // Leaving for another sheet and running Import again must clear the file field and disable the
    // button.
    f.w().showSheet(sheet::Properties);
    f.w().runCommand(Command::Import);
    QVERIFY(f.edit("importBookFile")->text().isEmpty());
    QVERIFY(!f.importButton()->isEnabled());
}

void ImportSheetTest::choosingABookProposesItsRange() {
    ImportFixture f;
    f.choose(f.other);
    QCOMPARE(f.dialogs->asked.back().filter, QStringLiteral("Libros KIB|*.kibe;*.xml;*.kib"));
    QCOMPARE(f.edit("importBookFile")->text(), f.other);
    QCOMPARE(f.edit("importFrom")->text(), QStringLiteral("1"));
    QCOMPARE(f.edit("importTo")->text(), QStringLiteral("6"));
    QVERIFY(f.importButton()->isEnabled());
    // A cancelled dialog keeps the choice.
    f.choose(QString());
    QCOMPARE(f.edit("importBookFile")->text(), f.other);
}

void ImportSheetTest::pagesThreeToFiveAfterPageTwoOfTen() {
    // Worked case: the book has 10 pages and page 2 is shown. B3..B5 take positions 3 to 5,
    // A3..A10 move to 6..13, the count becomes 10+3=13, and page 3, the first imported one,
    // becomes current.
    ImportFixture f(10, 2);
    f.choose(f.other);
    f.setRange(QStringLiteral("3"), QStringLiteral("5"));
    f.importButton()->click();
    QCOMPARE(f.dialogs->count("message"), 0);
    QCOMPARE(int(f.w().book().PageCount), 13);
    QCOMPARE(f.headers(),
             (QStringList{"A1", "A2", "B3", "B4", "B5", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}));
    QCOMPARE(int(f.w().book().CurrentPage), 3);
    QCOMPARE(f.w().book().at(3, slot::Type), std::string("1"));
    // The page list follows, and the jump list holds the 13 pages with the first imported one chosen.
    QCOMPARE(f.w().currentSheet(), sheet::PageOrder);
    auto* jump = f.find<QComboBox>("pageJump");
    QCOMPARE(jump->count(), 13);
    QCOMPARE(jump->currentText(), QStringLiteral("3"));
    // The book keeps its own name.
    QCOMPARE(f.w().book().bookName, std::string("mine"));
}

void ImportSheetTest::refusedRangesSayWhyAndChangeNothing() {
    ImportFixture f;
    f.choose(f.other);
    struct Case {
        QString first, last, message;
    };
    // Each case fails one check: order, a missing value, not a number, below 1, or outside the
    // other book. The other book has 6 pages, so 8 to 12 is out of range.
    const Case cases[] = {
        {"5", "3", "No pages imported: the first page comes after the last one."},
        {"", "3", "No pages imported: give the first and the last page."},
        {"two", "3", "No pages imported: the first and the last page must be numbers."},
        {"0", "3", "No pages imported: the first page must be 1 or more."},
        {"8", "12", "No pages imported: the book has no pages from 8 to 12."},
    };
    // Each refused click must add exactly one message. The running count catches a missing message
    // or a second one.
    int messages = 0;
    for (const Case& c : cases) {
        f.setRange(c.first, c.last);
        f.importButton()->click();
        QCOMPARE(f.dialogs->count("message"), ++messages);
        QCOMPARE(f.dialogs->asked.back().text, c.message);
        QCOMPARE(f.dialogs->asked.back().icon, QMessageBox::Warning);
        // After every refusal the page count, the shown page and the sheet must be as before.
        QCOMPARE(int(f.w().book().PageCount), 10);
        QCOMPARE(int(f.w().book().CurrentPage), 2);
        QCOMPARE(f.w().currentSheet(), sheet::Import);
    }
    // In the interface language the author chose.
    f.w().applyLanguage(1); // Galego
    // The same refusals, checked again in the Galician texts, including the page numbers placed
    // inside the sentence.
    f.setRange(QStringLiteral("5"), QStringLiteral("3"));
    f.importButton()->click();
    QCOMPARE(f.dialogs->asked.back().text,
             QStringLiteral("Non se importou ningunha páxina: a primeira páxina vai despois da última."));
    f.setRange(QStringLiteral("8"), QStringLiteral("12"));
    f.importButton()->click();
    QCOMPARE(f.dialogs->asked.back().text,
             QStringLiteral("Non se importou ningunha páxina: o libro non ten páxinas da 8 á 12."));
}

void ImportSheetTest::anUnreadableFileGetsTheOpenMessage() {
    ImportFixture f;
    const QString broken = f.path("broken.kibe");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The XML stops inside open elements, so the file cannot be read as a book even though its
    // header looks right.
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kib version=\"5.6.3\"><config><libro>");
    file.close();
    f.choose(broken);
    QCOMPARE(f.dialogs->asked.back().text,
             QStringLiteral("The file :: broken.kibe :: is not correct. Check its syntax"));
    QCOMPARE(f.dialogs->asked.back().icon, QMessageBox::Critical);
    QVERIFY(!f.importButton()->isEnabled());
    QCOMPARE(int(f.w().book().PageCount), 10);

    // A file that went bad between the choice and the import: the same message, the book unchanged.
    f.choose(f.other);
    // The chosen file is replaced with the broken one, so reading it at import time fails after
    // the choice had worked.
    QVERIFY(QFile::remove(f.other));
    QVERIFY(QFile::copy(broken, f.other));
    f.importButton()->click();
    QCOMPARE(f.dialogs->asked.back().text,
             QStringLiteral("The file :: other.kibe :: is not correct. Check its syntax"));
    QCOMPARE(int(f.w().book().PageCount), 10);
    QCOMPARE(f.headers().first(), QStringLiteral("A1"));
    // The message follows the interface language.
    f.w().setLanguage(languageIndexOfCode("DEU"));
    f.choose(broken);
    QCOMPARE(f.dialogs->asked.back().text,
             QStringLiteral("Die Datei :: broken.kibe :: ist nicht korrekt. Pr\u00fcfen Sie ihre Syntax"));
}

void ImportSheetTest::aFullBookTakesWhatFits() {
    // Worked case: 97 pages with page 97 shown. Pages 1 to 6 are proposed, but the count asserted
    // below stops at 99, so only B1 and B2 go in after A97, and the last-page field is rewritten
    // to 2.
    ImportFixture f(97, 97);
    f.choose(f.other);
    f.importButton()->click(); // pages 1 to 6 proposed, room for 2
    QCOMPARE(f.dialogs->count("message"), 0);
    QCOMPARE(int(f.w().book().PageCount), 99);
    QCOMPARE(f.headers().mid(96), (QStringList{"A97", "B1", "B2"}));
    QCOMPARE(f.edit("importTo")->text(), QStringLiteral("2"));
}

// QTEST_MAIN creates the application and runs each private slot of ImportSheetTest as a test.
QTEST_MAIN(ImportSheetTest)
#include "tst_import.moc"
