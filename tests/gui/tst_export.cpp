// The export sheet: its field rules, the folder questions, the publish run with its files and
// messages, the two previews, the attachments and licence it carries for the book.
#include "GuiTestSupport.h"

#include "publish/AttachmentList.h"
#include "publish/ExportSheet.h"
#include "publish/PublishSheets.h"
#include "resources/ResourceSelection.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <zip.h>

using namespace tabrix;
using namespace tabrix::test;

namespace {

const QString kSample = QStringLiteral(TABRIX_DATA "/samples/animals/animals.kibe");

// The names inside a zip file.
QStringList zipEntries(const QString& path) {
    QStringList names;
    int err = 0;
    zip_t* z = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &err);
    if (!z) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        names << QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
    zip_close(z);
    return names;
}

// A window with the sample book open and the export sheet shown; previews are recorded, not opened.
struct ExportFixture : Fixture {
    std::vector<QUrl> opened;
    ExportFixture() {
        w().findChild<PublishSheets*>()->setUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        w().openBookFile(kSample);
        w().runCommand(Command::Export);
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    QCheckBox* box(const char* name) { return find<QCheckBox>(name); }
    // Types a text into an edit and leaves it with Return, as a person finishing the entry.
    void type(const char* name, const QString& text) {
        QLineEdit* e = edit(name);
        e->selectAll();
        e->del();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    void publish() { find<QPushButton>("SpeedButton83")->click(); }
    QString titular() { return find<QLabel>("titular")->text(); }
};

} // namespace

class ExportSheetTest : public QObject {
    Q_OBJECT
  private slots:
    void theSheetOpensOnlyWithAPageAndTakesTheBooksNames();
    void fieldRules();
    void switchesCoverTheirOptions();
    void folderQuestionsAnsweredOkAndCancel();
    void aBookWithoutNameAsksForATitle();
    void publishWritesThePageTheBookAndThePackage();
    void aTargetThatCannotBeWrittenShows123();
    void previewOfTheLastExport();
    void previewOfTheOpenBook();
    void attachmentsAndLicenceBelongToTheBook();
    void aNewBookEmptiesTheNames();
    void publishingWithTheDefaultsNeverTouchesTheBook();
    void mediaThatCouldNotBeCopiedAreListed();
};

void ExportSheetTest::theSheetOpensOnlyWithAPageAndTakesTheBooksNames() {
    {
        Fixture f;
        f.w().newBook(); // no page yet
        f.w().runCommand(Command::Export);
        QCOMPARE(f.w().currentSheet(), sheet::Properties);
    }
    ExportFixture f;
    QCOMPARE(f.w().currentSheet(), sheet::Export);
    QCOMPARE(f.titular(), QStringLiteral("Export"));
    QVERIFY(f.find("panelsonavega")->isHidden());
    QCOMPARE(f.edit("nlibro")->text(), QStringLiteral("animals.kib"));
    QCOMPARE(f.edit("txthtml")->text(), QStringLiteral("animals.html"));
    QCOMPARE(f.edit("nalmacen")->text(), QStringLiteral("recursos")); // the book's own folder name
    // A folder of its own beside the book, not the book's folder.
    QCOMPARE(f.edit("donde")->text(), QStringLiteral(TABRIX_DATA "/samples/animals/animals_web/"));
    QCOMPARE(f.edit("txtlicencia")->text(), QStringLiteral("CC BY-SA 4.0"));
    QCOMPARE(f.edit("txdimx")->text(), QStringLiteral("100%"));
    QVERIFY(f.box("sihtml")->isChecked());
    QVERIFY(!f.box("empa")->isChecked());
    QCOMPARE(f.find<QProgressBar>("progresoexporta")->value(), 0);
    QVERIFY(!f.find("progresoexporta")->isHidden());
    QVERIFY(f.find("imaxebenexporta")->isHidden());
    // One set of these controls in the whole window.
    for (const char* name : {"txtlicencia", "adxuntos", "btadxuntosad", "btadxuntosbr", "txdimx", "txdimy"})
        QCOMPARE(f.w().findChildren<QWidget*>(QString::fromLatin1(name)).size(), 1);
    QVERIFY(f.find("dirax")->isHidden());
}

void ExportSheetTest::fieldRules() {
    ExportFixture f;
    // The F5 key reaches the same sheet.
    f.w().showSheet(sheet::Properties);
    f.w().book().CurrentPage = 1;
    QVERIFY(f.w().formKeyDown(Qt::Key_F5));
    QCOMPARE(f.w().currentSheet(), sheet::Export);

    struct Case {
        const char* edit;
        QString typed;
        const char* checked;
        QString expected;
    };
    const Case cases[] = {
        {"nlibro", QStringLiteral("Farm"), "nlibro", QStringLiteral("Farm.kib")},   // ".kib" appended
        {"nlibro", QStringLiteral("Farm"), "txthtml", QStringLiteral("Farm.html")}, // the page follows
        {"nlibro", QStringLiteral("farm.xml"), "nlibro", QStringLiteral("farm.xml")},
        {"nlibro", QStringLiteral("farm.xml"), "txthtml", QStringLiteral("farm.html")},
        {"txthtml", QStringLiteral("index"), "txthtml", QStringLiteral("index.html")},
        {"txthtml", QStringLiteral("index.htm"), "txthtml", QStringLiteral("index.htm")},
    };
    for (const Case& c : cases) {
        f.type(c.edit, c.typed);
        QCOMPARE(f.edit(c.checked)->text(), c.expected);
    }

    // The zip name follows the book file when packing is switched on, and is ".zip" whatever is typed.
    f.type("nlibro", QStringLiteral("Farm"));
    f.box("empa")->click();
    QCOMPARE(f.edit("txtempa")->text(), QStringLiteral("Farm.zip"));
    f.type("txtempa", QStringLiteral("package.tar"));
    QCOMPARE(f.edit("txtempa")->text(), QStringLiteral("package.zip"));
    f.type("txtempa", QStringLiteral("bundle"));
    QCOMPARE(f.edit("txtempa")->text(), QStringLiteral("bundle.zip"));
    f.box("empa")->click();
    QCOMPARE(f.edit("txtempa")->text(), QString());

    // A book without a name takes the one typed here.
    f.w().book().bookName.clear();
    f.type("nlibro", QStringLiteral("Granxa"));
    QCOMPARE(f.w().book().bookName, std::string("Granxa"));
    QVERIFY(f.w().windowTitle().endsWith(QStringLiteral("[ Granxa ]")));
}

void ExportSheetTest::switchesCoverTheirOptions() {
    ExportFixture f;
    auto* panel2 = f.find("Panel2");
    auto* pltempa = f.find("pltempa");
    auto* preview = f.find<QPushButton>("SpeedButton164");
    QVERIFY(panel2->isHidden());
    QVERIFY(!pltempa->isHidden());
    QVERIFY(!f.edit("txtempa")->isEnabled());
    QVERIFY(preview->isEnabled());
    f.box("sihtml")->click();
    QVERIFY(!panel2->isHidden());
    QVERIFY(!preview->isEnabled());
    QVERIFY(!f.edit("txthtml")->isEnabled());
    f.box("empa")->click();
    QVERIFY(pltempa->isHidden());
    QVERIFY(f.edit("txtempa")->isEnabled());
    f.box("sihtml")->click();
    QVERIFY(panel2->isHidden());
    QVERIFY(preview->isEnabled());
    // The covers fill what they cover.
    f.w().resize(1000, 740);
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    QCOMPARE(pltempa->geometry(), pltempa->parentWidget()->rect());
}

void ExportSheetTest::folderQuestionsAnsweredOkAndCancel() {
    ExportFixture f;
    const QString target = f.path("out/site");
    QDir().mkpath(f.path("out"));
    f.edit("donde")->setText(target);
    f.edit("nalmacen")->setText(QStringLiteral("media"));

    // Cancel on the target folder: nothing made, nothing said after.
    f.dialogs->buttons = {QMessageBox::Cancel};
    f.publish();
    QCOMPARE(f.dialogs->count("message"), 1);
    QCOMPARE(f.dialogs->asked.back().text,
             QStringLiteral("The target folder does not exist, do you want to create one?"));
    QCOMPARE(f.dialogs->asked.back().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(!QFileInfo::exists(target));

    // OK on the target, Cancel on the resources folder: the target exists, no book is written.
    f.dialogs->buttons = {QMessageBox::Ok, QMessageBox::Cancel};
    f.publish();
    QCOMPARE(f.dialogs->count("message"), 3);
    QCOMPARE(f.dialogs->asked.back().text,
             QStringLiteral("The resources folder does not exist, do you want to create one?"));
    QVERIFY(QFileInfo(target).isDir());
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/media")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/animals.kib")));
    QCOMPARE(f.titular(), QStringLiteral("Export"));

    // OK on both: the export runs.
    f.dialogs->buttons = {QMessageBox::Ok};
    f.publish();
    QCOMPARE(f.dialogs->count("message"), 4);
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/media/vaca.png")));
    QCOMPARE(f.titular(), QStringLiteral("FINALIZED OPERATION"));
    QCOMPARE(f.edit("donde")->text(), target + QLatin1Char('/'));

    // A target whose parent is missing cannot be made (one level only): a warning, and no export.
    f.edit("donde")->setText(f.path("nowhere/deeper"));
    f.dialogs->buttons = {QMessageBox::Ok};
    f.publish();
    QCOMPARE(f.dialogs->asked.back().text, QStringLiteral("Impossible to create the target folder"));
    QCOMPARE(f.dialogs->asked.back().icon, QMessageBox::Warning);
}

void ExportSheetTest::aBookWithoutNameAsksForATitle() {
    ExportFixture f;
    f.edit("donde")->setText(f.dir.path());
    f.w().book().bookName.clear();
    f.type("nlibro", QString());
    f.publish();
    QCOMPARE(f.dialogs->count("message"), 1);
    QCOMPARE(f.dialogs->asked.back().text, QStringLiteral("Write a title for the book"));
    QCOMPARE(f.dialogs->asked.back().icon, QMessageBox::NoIcon);
    QVERIFY(QDir(f.dir.path()).entryList({QStringLiteral("*.kib")}).isEmpty());
}

void ExportSheetTest::publishWritesThePageTheBookAndThePackage() {
    ExportFixture f;
    const QString target = f.path("site");
    QDir().mkpath(target);
    f.edit("donde")->setText(target);
    f.edit("nalmacen")->setText(QStringLiteral("media"));
    f.type("nlibro", QStringLiteral("Farm Animals"));
    f.box("empa")->click();
    f.box("chscorm")->click();
    QSignalSpy progress(f.find<QProgressBar>("progresoexporta"), &QProgressBar::valueChanged);
    f.dialogs->buttons = {QMessageBox::Ok};
    f.publish();

    QCOMPARE(f.titular(), QStringLiteral("FINALIZED OPERATION"));
    QCOMPARE(f.dialogs->count("message"), 1); // the resources folder question only
    // Names are sanitised and lower-cased, and the sheet shows them so.
    QCOMPARE(f.edit("nlibro")->text(), QStringLiteral("farm_animals.kib"));
    QCOMPARE(f.edit("txthtml")->text(), QStringLiteral("farm_animals.html"));
    QCOMPARE(f.edit("txtempa")->text(), QStringLiteral("farm_animals.zip"));
    const QByteArray page = readAll(target + QStringLiteral("/farm_animals.html"));
    QVERIFY(page.contains("Farm animals"));
    QVERIFY(page.contains("scormkib.js"));
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/sckib/kib.js")));
    const QByteArray bookFile = readAll(target + QStringLiteral("/farm_animals.kib"));
    QVERIFY(bookFile.contains("<kib version=\"4.1\">"));
    QVERIFY(bookFile.contains("CC BY-SA 4.0"));
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/media/gato.png")));
    const QStringList entries = zipEntries(target + QStringLiteral("/farm_animals.zip"));
    for (const char* name : {"media/gato.png", "farm_animals.html", "sckib/kib.js", "scormkib.js", "imsmanifest.xml"})
        QVERIFY2(entries.contains(QString::fromLatin1(name)), name);
    // A platform hands the package to students: no book file, no template.
    for (const char* name : {"farm_animals.kib", "html.tlm"})
        QVERIFY2(!entries.contains(QString::fromLatin1(name)), name);

    // Progress went to the end; the bar gave way to the finished picture.
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().first().toInt(), 100);
    QVERIFY(f.find("progresoexporta")->isHidden());
    QVERIFY(!f.find("imaxebenexporta")->isHidden());
    QVERIFY(f.find<ExportSheet>("TabSheet5")->htmlExported());

    // Without packing no zip, and without the web page none either.
    QVERIFY(QFile::remove(target + QStringLiteral("/farm_animals.zip")));
    QVERIFY(QFile::remove(target + QStringLiteral("/farm_animals.html")));
    f.box("empa")->click();
    f.box("sihtml")->click();
    f.publish();
    QCOMPARE(f.titular(), QStringLiteral("FINALIZED OPERATION"));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/farm_animals.zip")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/farm_animals.html")));
}

void ExportSheetTest::aTargetThatCannotBeWrittenShows123() {
    ExportFixture f;
    const QString target = f.path("site");
    // A folder standing where the book file should go: the book cannot be written, whoever runs this.
    QDir().mkpath(target + QStringLiteral("/animals.kib"));
    f.edit("donde")->setText(target);
    f.edit("nalmacen")->clear();
    f.publish();
    QCOMPARE(f.titular(), QStringLiteral("ERROR: IMPOSSIBLE TO CREATE THE BOOK"));
    QVERIFY(!f.find<QLabel>("titular")->toolTip().isEmpty()); // what went wrong, for whoever looks
    QCOMPARE(f.dialogs->count("message"), 0);
    QVERIFY(f.find("progresoexporta")->isHidden());
    QVERIFY(!f.find("imaxebenexporta")->isHidden());
    // The media and the page still went out.
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/vaca.png")));
}

void ExportSheetTest::previewOfTheLastExport() {
    ExportFixture f;
    auto* preview = f.find<QPushButton>("SpeedButton164");
    preview->click();
    QCOMPARE(f.dialogs->asked.back().text, QStringLiteral("To see the book you must export to HTML format."));
    QVERIFY(f.opened.empty());

    const QString target = f.path("site");
    QDir().mkpath(target + QStringLiteral("/recursos"));
    f.edit("donde")->setText(target);
    f.publish();
    preview->click();
    QCOMPARE(f.opened.size(), size_t(1));
    QCOMPARE(f.opened[0], QUrl::fromLocalFile(target + QStringLiteral("/animals.html")));

    QVERIFY(QFile::remove(target + QStringLiteral("/animals.html")));
    preview->click();
    QCOMPARE(f.dialogs->asked.back().text, QStringLiteral("Impossible to show the book."));
    QCOMPARE(f.opened.size(), size_t(1));

    // Leaving the sheet forgets the export. Publishing again asks before replacing the book file.
    f.dialogs->buttons = {QMessageBox::Ok};
    f.publish();
    QVERIFY(f.dialogs->asked.back().text.startsWith(QStringLiteral("These files already exist")));
    QVERIFY(f.dialogs->asked.back().text.contains(target + QStringLiteral("/animals.kib")));
    f.w().showSheet(sheet::Properties);
    f.w().runCommand(Command::Export);
    preview->click();
    QCOMPARE(f.dialogs->asked.back().text, QStringLiteral("To see the book you must export to HTML format."));
    QCOMPARE(f.dialogs->count("message"), 4);
}

void ExportSheetTest::previewOfTheOpenBook() {
    ExportFixture f;
    f.w().showSheet(sheet::Properties);
    auto* btmirar = f.find<QToolButton>("btmirar");
    QVERIFY(btmirar);
    QCOMPARE(btmirar->toolTip(), QStringLiteral("Preview "));
    QVERIFY(f.find("pcab")->isAncestorOf(btmirar));
    const QString page = f.w().folders().TempFolder + QStringLiteral("temp_kib.html");
    for (int round = 0; round < 2; ++round) { // a second preview writes over the first
        // Typed on the shown sheet: the preview stores it into the book first.
        f.find<QLineEdit>("txttitulo")->setText(round == 0 ? "First look" : "Second look");
        btmirar->click();
        QCOMPARE(f.opened.size(), size_t(round + 1));
        QCOMPARE(f.opened.back(), QUrl::fromLocalFile(page));
        QVERIFY(readAll(page).contains(round == 0 ? "First look" : "Second look"));
    }
    // Media keep their full paths in a preview.
    QVERIFY(readAll(page).contains(TABRIX_DATA "/samples/animals/recursos/"));
    QVERIFY(QFileInfo::exists(f.w().folders().TempFolder + QStringLiteral("sckib/kib.js")));
    QCOMPARE(f.w().currentSheet(), sheet::Properties);
    QCOMPARE(f.dialogs->count("message"), 0);
}

void ExportSheetTest::attachmentsAndLicenceBelongToTheBook() {
    ExportFixture f;
    const QString notes = f.path("notes.txt");
    const QString sheetFile = f.path("sheet.htm");
    for (const QString& p : {notes, sheetFile}) {
        QFile file(p);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    auto* list = f.find<AttachmentList>("adxuntos");
    f.dialogs->files = {notes, notes, QString()};
    for (int i = 0; i < 3; ++i)
        f.find<QToolButton>("btadxuntosad")->click();
    QCOMPARE(list->paths(), QStringList{notes}); // listed once; a cancelled dialog adds nothing

    // A file dragged from a resource list.
    QMimeData data;
    data.setData(QString::fromLatin1(kResourceMimeType), sheetFile.toUtf8());
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    QCOMPARE(list->paths(), (QStringList{notes, sheetFile}));
    // Something else dragged in is refused.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent other(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &other);
    QVERIFY(!other.isAccepted());

    f.edit("txtlicencia")->setText(QStringLiteral("CC0"));
    f.w().showSheet(sheet::Properties);
    QCOMPARE(f.w().book().settings.licencia, std::string("CC0"));
    QCOMPARE(f.w().book().settings.adxuntos,
             (std::vector<std::string>{notes.toStdString(), sheetFile.toStdString()}));

    f.w().runCommand(Command::Export);
    list->item(0)->setSelected(true);
    f.find<QToolButton>("btadxuntosbr")->click();
    QCOMPARE(list->paths(), QStringList{sheetFile});
    // Saving passes through another sheet: the book file keeps what the export sheet shows.
    f.dialogs->files = {f.path("saved.kibe")};
    f.w().saveAs();
    const QByteArray saved = readAll(f.path("saved.kibe"));
    QVERIFY(saved.contains("<licencia>CC0</licencia>"));
    QVERIFY(saved.contains("sheet.htm"));
    QVERIFY(!saved.contains("notes.txt"));
}

void ExportSheetTest::aNewBookEmptiesTheNames() {
    ExportFixture f;
    f.box("empa")->click();
    f.box("sihtml")->click();
    f.edit("edlomes")->setText(QStringLiteral("/x/lom.xml"));
    f.dialogs->buttons = {QMessageBox::Yes}; // a page was shown: the new book asks first
    f.w().newBook();
    QCOMPARE(f.dialogs->count("message"), 1);
    for (const char* name : {"nlibro", "donde", "nalmacen", "txthtml", "txtempa", "edlomes"})
        QVERIFY2(f.edit(name)->text().isEmpty(), name);
    QVERIFY(f.box("sihtml")->isChecked());
    QVERIFY(!f.box("empa")->isChecked());
    QCOMPARE(f.find<AttachmentList>("adxuntos")->count(), 0);

    // The new book, never saved, is not published beside the book open before it.
    f.w().book().paxinanova(1);
    f.w().book().at(1, 0) = "29";
    f.w().runCommand(Command::Export);
    QCOMPARE(f.w().currentSheet(), sheet::Export);
    QCOMPARE(f.edit("donde")->text(), f.w().folders().WorkingFolder + QStringLiteral("book_web/"));
}

void ExportSheetTest::publishingWithTheDefaultsNeverTouchesTheBook() {
    for (const char* ext : {".kib", ".kibe", ".xml"}) {
        Fixture f;
        const QString folder = f.path(QStringLiteral("lesson%1").arg(QLatin1String(ext).mid(1)));
        QDir().mkpath(folder);
        const QString bookFile = folder + QStringLiteral("/lesson") + QLatin1String(ext);
        f.w().newBook();
        f.find<QLineEdit>("txttitulo")->setText(QStringLiteral("Lesson"));
        f.w().book().paxinanova(1);
        f.w().book().at(1, 0) = "29";
        f.dialogs->files = {bookFile};
        f.w().saveAs();
        const QByteArray saved = readAll(bookFile);
        QVERIFY(!saved.isEmpty());
        // The name the sheet takes is the book's: a person leaving it as it is publishes beside the book.
        f.find<QLineEdit>("txtlibro")->setText(QStringLiteral("lesson"));
        f.w().runCommand(Command::Export);
        QCOMPARE(f.find<QLineEdit>("donde")->text(), folder + QStringLiteral("/lesson_web/"));
        f.dialogs->buttons = {QMessageBox::Ok};
        f.find<QPushButton>("SpeedButton83")->click();
        QVERIFY2(f.dialogs->asked.back().text.contains(QStringLiteral("target folder does not exist")),
                 qPrintable(f.dialogs->asked.back().text));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/lesson_web/lesson.html")));
        QCOMPARE(readAll(bookFile), saved);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("lesson") + QLatin1String(ext), QStringLiteral("lesson_web")}));

        // Naming the book's own file in its own folder is refused, and says why.
        f.find<QLineEdit>("donde")->setText(folder);
        f.find<QLineEdit>("nlibro")->setText(QStringLiteral("lesson") + QLatin1String(ext));
        const int asked = f.dialogs->count("message");
        f.find<QPushButton>("SpeedButton83")->click();
        QCOMPARE(f.dialogs->count("message"), asked + 1);
        QVERIFY(f.dialogs->asked.back().text.contains(QStringLiteral("would overwrite the book file")));
        QVERIFY(f.dialogs->asked.back().text.contains(bookFile));
        QCOMPARE(readAll(bookFile), saved);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/html.tlm")));
    }
}

void ExportSheetTest::mediaThatCouldNotBeCopiedAreListed() {
    ExportFixture f;
    Book& book = f.w().book();
    const std::string gone = f.path("gone.png").toStdString();
    QDir().mkpath(f.path("folder.png"));
    book.at(1, slot::Image) = gone;
    book.at(2, slot::Image) = f.path("folder.png").toStdString();
    const QString target = f.path("site");
    f.edit("donde")->setText(target);
    f.dialogs->buttons = {QMessageBox::Ok, QMessageBox::Ok};
    f.publish();
    QCOMPARE(f.titular(), QStringLiteral("FINALIZED OPERATION"));
    const Asked& told = f.dialogs->asked.back();
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY(told.text.contains(QStringLiteral("could not be copied")));
    QVERIFY(told.text.contains(QString::fromStdString(gone)));
    QVERIFY(told.text.contains(f.path("folder.png")));
    QVERIFY(!told.text.contains(QStringLiteral("vaca.png"))); // what was copied is not listed
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/recursos/vaca.png")));
}

QTEST_MAIN(ExportSheetTest)
#include "tst_export.moc"
