// The book-properties sheet: its binding table, the controls' kinds, and a book that goes through the
// sheet and back to the same file.
#include "GuiTestSupport.h"

#include "app/BookPropertiesSheet.h"
#include "book/BookReader.h"
#include "book/BookWriter.h"
#include "shared/ColorSwatch.h"
#include "shared/MediaNameEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QToolButton>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// A book in which every setting differs from a new book's value.
Book everySettingSet(const QString& folder) {
    Book b;
    const std::string f = folder.toStdString() + "/";
    BookSettings& s = b.settings;
    b.bookName = "full";
    s.tag = "tag one";
    s.recursos = f;
    s.licencia = "CC BY-SA";
    s.adxuntos = {f + "notes.txt", f + "sheet.htm"};
    s.modo = "2";
    s.corfondo = "a1b2c3";
    s.corbanda = "FF0000";
    s.chbanda = true;
    s.cornavega = "00ff00";
    s.chbarra = true;
    s.cormensaxes = "123456";
    s.cortexto = "ABCDEF";
    s.titulo = "Title & <more>";
    s.subtitulo = "Subtítulo";
    s.autor = "Ana \"Author\"";
    s.iden = "ID-7";
    s.logo = f + "logo.png";
    s.saltologo = "https://example.org";
    s.imaxefondo = f + "back.jpg";
    s.fondox = "12";
    s.fondoy = "34";
    s.trpf = "56";
    s.imbarra = f + "bar.png";
    s.aspectosup = f + "up.png";
    s.aspectoinf = f + "down.png";
    s.chskin1 = true;
    s.chskin2 = true;
    s.axuda = "https://example.org/help";
    s.pel = true;
    s.informe = true;
    s.botonson = true;
    s.maximizar = true;
    s.desordenar = true;
    s.sonido = f + "music.mp3";
    s.sonvol = "70";
    s.chkrepiteson = true;
    s.correcto = "Well done";
    s.benson = f + "good.mp3";
    s.chkben = false;
    s.incorrecto = "Try again";
    s.malson = f + "bad.ogg";
    s.chkmal = false;
    s.caracteres = "ñçá";
    s.chhorizontal = true;
    s.chdereita = false;
    for (int i = 0; i < kMenuLinkCount; ++i)
        s.liga[i] = {"menu " + std::to_string(i), "https://example.org/" + std::to_string(i)};
    s.final_ = "https://example.org/end";
    return b;
}

} // namespace

class PropertiesSheetTest : public QObject {
    Q_OBJECT
  private slots:
    void everyRowHasItsControlOfTheRightKind();
    void menuLinkEditsSitAtTheirPlaces();
    void loadAndStoreRoundTripEverySetting();
    void mediaEditsShowTheNameAndKeepTheReference();
    void colourSwatchesPickThroughTheDialog();
    void leavingTheSheetStoresIt();
    void aBookGoesThroughTheSheetToTheSameBytes();
};

void PropertiesSheetTest::everyRowHasItsControlOfTheRightKind() {
    ScriptedDialogs dialogs;
    BookPropertiesSheet sheet(dialogs);
    QSet<QString> seen;
    for (const auto& row : BookPropertiesSheet::bindings()) {
        const QString name = QString::fromLatin1(row.control);
        QVERIFY2(!seen.contains(name), row.control);
        seen.insert(name);
        QWidget* w = sheet.findChild<QWidget*>(name);
        QVERIFY2(w, row.control);
        QCOMPARE(sheet.findChildren<QWidget*>(name).size(), 1);
        switch (row.kind) {
        case BindingKind::Text:
            QVERIFY2(qobject_cast<QLineEdit*>(w), row.control);
            break;
        case BindingKind::Flag:
            QVERIFY2(qobject_cast<QCheckBox*>(w), row.control);
            break;
        case BindingKind::Colour:
            QVERIFY2(qobject_cast<ColorSwatch*>(w), row.control);
            break;
        case BindingKind::Media:
            QVERIFY2(qobject_cast<MediaNameEdit*>(w), row.control);
            break;
        case BindingKind::List:
            QVERIFY2(qobject_cast<QListWidget*>(w), row.control);
            break;
        default:
            QFAIL(row.control);
        }
    }
    // Every setting but the language number (written, never edited), the menu links, the licence and
    // the attachments (both on the export sheet), the book name, and the 14 pairs of the book menu.
    QCOMPARE(int(BookPropertiesSheet::bindings().size()), 44 + 1 + 2 * kMenuLinkCount);
}

void PropertiesSheetTest::menuLinkEditsSitAtTheirPlaces() {
    ScriptedDialogs dialogs;
    BookPropertiesSheet sheet(dialogs);
    auto* panel = sheet.findChild<QWidget*>(QStringLiteral("menuPanel"));
    QVERIFY(panel);
    for (int i = 0; i < kMenuLinkCount; ++i) {
        auto* text = panel->findChild<QLineEdit*>(QStringLiteral("menuText%1").arg(i));
        auto* target = panel->findChild<QLineEdit*>(QStringLiteral("menuLink%1").arg(i));
        QVERIFY(text && target);
        QCOMPARE(text->geometry(), QRect(10, 30 + 28 * i, 90, text->height()));
        QCOMPARE(target->geometry(), QRect(110, 30 + 28 * i, 190, target->height()));
    }
}

void PropertiesSheetTest::loadAndStoreRoundTripEverySetting() {
    ScriptedDialogs dialogs;
    BookPropertiesSheet sheet(dialogs);
    const Book full = everySettingSet(QStringLiteral("/books/res"));
    sheet.load(full);
    Book back;
    // The licence and the attachments live on the export sheet.
    back.settings.licencia = full.settings.licencia;
    back.settings.adxuntos = full.settings.adxuntos;
    sheet.store(back);
    QCOMPARE(back.bookName, full.bookName);
    QVERIFY(back.settings.idioma == full.settings.idioma);
    QVERIFY(back.settings == full.settings);

    // And back to a new book's values: nothing of the full book stays on the sheet.
    Book fresh;
    fresh.inicializar(0);
    sheet.load(fresh);
    Book again = full;
    again.settings.licencia = fresh.settings.licencia;
    again.settings.adxuntos = fresh.settings.adxuntos;
    sheet.store(again);
    QVERIFY(again.settings == fresh.settings);
    QCOMPARE(again.bookName, std::string());
}

void PropertiesSheetTest::mediaEditsShowTheNameAndKeepTheReference() {
    ScriptedDialogs dialogs;
    BookPropertiesSheet sheet(dialogs);
    Book book = everySettingSet(QStringLiteral("/books/res"));
    sheet.load(book);
    QCOMPARE(sheet.findChild<MediaNameEdit*>(QStringLiteral("helpFile"))->text(),
             QStringLiteral("https://example.org/help"));
    auto* logo = sheet.findChild<MediaNameEdit*>(QStringLiteral("logoFile"));
    QCOMPARE(logo->text(), QStringLiteral("logo.png"));
    QVERIFY(logo->isReadOnly());
    sheet.findChild<QToolButton*>(QStringLiteral("remove_logoFile"))->click();
    QCOMPARE(logo->text(), QString());
    sheet.store(book);
    QCOMPARE(book.settings.logo, std::string());
    QCOMPARE(book.settings.imbarra, std::string("/books/res/bar.png"));

    // The help entry also takes a typed web address.
    auto* help = sheet.findChild<MediaNameEdit*>(QStringLiteral("helpFile"));
    help->selectAll();
    QTest::keyClicks(help, "https://example.org/new");
    QCOMPARE(help->text(), QStringLiteral("https://example.org/new"));
    sheet.store(book);
    QCOMPARE(book.settings.axuda, std::string("https://example.org/new"));
}

void PropertiesSheetTest::colourSwatchesPickThroughTheDialog() {
    ScriptedDialogs dialogs;
    BookPropertiesSheet sheet(dialogs);
    Book book;
    book.inicializar(5);
    book.settings.corfondo = "a1b2c3"; // lower case as a hand-written file may have it
    sheet.load(book);
    auto* swatch = sheet.findChild<ColorSwatch*>(QStringLiteral("backgroundColour"));
    QCOMPARE(swatch->colour(), QColor(0xa1, 0xb2, 0xc3));

    dialogs.colours = {std::nullopt};
    swatch->click();
    sheet.store(book);
    QCOMPARE(book.settings.corfondo, std::string("a1b2c3"));

    dialogs.colours = {QColor(0x12, 0xab, 0x04)};
    swatch->click();
    sheet.store(book);
    QCOMPARE(book.settings.corfondo, std::string("12AB04"));
    QCOMPARE(dialogs.count("colour"), 2);
}

void PropertiesSheetTest::leavingTheSheetStoresIt() {
    Fixture f;
    f.w().newBook();
    f.find<QLineEdit>("author")->setText(QStringLiteral("Xoán"));
    f.find<QCheckBox>("maximiseButton")->setChecked(true);
    f.find<QLineEdit>("menuLink13")->setText(QStringLiteral("last.htm"));
    f.w().showSheet(sheet::Start);
    QCOMPARE(f.w().book().settings.autor, std::string("Xoán"));
    QVERIFY(f.w().book().settings.maximizar);
    QCOMPARE(f.w().book().settings.liga[13].target, std::string("last.htm"));

    // Entering loads what the book holds, also when the book changed meanwhile.
    f.w().book().settings.autor = "Other";
    f.w().showSheet(sheet::Properties);
    QCOMPARE(f.find<QLineEdit>("author")->text(), QStringLiteral("Other"));
}

void PropertiesSheetTest::aBookGoesThroughTheSheetToTheSameBytes() {
    Fixture f;
    const QString res = f.path("res");
    QDir().mkpath(res);
    Book full = everySettingSet(res);
    full.settings.idioma = 5; // the player language of the English interface, which the save records
    // A message switch that is off is not written (a file cannot say it), so it reads back on.
    full.settings.chkben = full.settings.chkmal = true;
    const QString original = f.path("full.kibe");
    QVERIFY(gardalocal(full, original.toStdString()).ok());

    f.w().openBookFile(original);
    // The media the settings name are not on disk: one message lists them, and the book opens.
    QCOMPARE(f.dialogs->count("message"), 1);
    QVERIFY(f.dialogs->asked.back().text.contains(QStringLiteral("resources folder")));
    QCOMPARE(f.w().currentSheet(), sheet::Properties);
    QCOMPARE(f.find<QLineEdit>("bookTitle")->text(), QStringLiteral("Title & <more>"));

    // Saved under another name from the sheet: the same bytes.
    f.dialogs->files = {f.path("again.kibe")};
    f.w().saveAs();
    QCOMPARE(f.dialogs->count("message"), 1);
    const QByteArray before = readAll(original);
    const QByteArray after = readAll(f.path("again.kibe"));
    QVERIFY(!before.isEmpty());
    QCOMPARE(after.split('\n'), before.split('\n')); // line by line, so a failure names the line
    QCOMPARE(after, before);
}

QTEST_MAIN(PropertiesSheetTest)
#include "tst_properties.moc"
