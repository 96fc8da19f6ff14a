// The interface language through the window: which language a start chooses, the menu `popm` and the
// list `comboidiomas`, the captions written into the components, and the help command's file lookup.
#include "GuiTestSupport.h"

#include "app/LanguageSwitcher.h"
#include "i18n/LanguageSetting.h"
#include "i18n/Languages.h"
#include "shared/InterfaceCaptions.h"
#include "shared/InterfaceTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>
#include <QUrl>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// A window whose program folder (and so its configuration folder) holds the given files; a null
// content means the file is absent.
struct LanguageFixture {
    QTemporaryDir dir;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> window;

    LanguageFixture(const QByteArray& cfg = {}, const QByteArray& lingua = {},
                    const QStringList& programFiles = {}) {
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        if (!cfg.isNull()) writeFile(bin(QStringLiteral("tabrix.cfg")), cfg);
        if (!lingua.isNull()) writeFile(bin(QStringLiteral("lingua.lng")), lingua);
        for (const QString& name : programFiles)
            writeFile(bin(name), "help");
        auto folders =
            ProgramFolders::fix(bin(QStringLiteral("tabrix")), dir.path(), dir.path(), QDir::tempPath());
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        window = std::make_unique<MainWindow>(folders, std::move(d));
    }
    QString bin(const QString& name) const { return dir.path() + QStringLiteral("/bin/") + name; }
    MainWindow& w() { return *window; }
    template <class T = QWidget> T* find(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* name) const { return find<QAbstractButton>(name)->text(); }
    QString labelOf(const char* edit) const {
        QLabel* l = editLabel(find(edit));
        return l ? l->text() : QStringLiteral("<no label>");
    }
    QComboBox* combo() const { return find<QComboBox>("languageList"); }
    QMenu* menu() const { return find<QMenu>("languageMenu"); }
    QAction* item(const char* name) const { return menu()->findChild<QAction*>(QString::fromLatin1(name)); }
    // The menu item shown as chosen, or "" when none is.
    QString checkedItem() const {
        for (QAction* a : menu()->actions())
            if (a->isChecked()) return a->objectName();
        return {};
    }
};

// lingua.lng of n lines: a heading, then "L<k>" for entry k on line k + 2.
QByteArray lingua(int lines) {
    QByteArray bytes = "my own language\n";
    for (int line = 2; line <= lines; ++line)
        bytes += "L" + QByteArray::number(line - 2) + "\n";
    return bytes;
}

// Catches what the program hands to the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

// A page panel with components the caption table names and one it does not.
class CaptionPanel : public PagePanel {
  public:
    CaptionPanel() {
        auto* form = new QFormLayout(this);
        for (const char* name : {"labelcadros2", "labelcadros2c"}) {
            auto* l = new QLabel(QStringLiteral("designed"), this);
            l->setObjectName(QString::fromLatin1(name));
            form->addRow(l);
        }
        // A panel whose caption is a label inside it.
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("backgroundCanvas"));
        new QLabel(QStringLiteral("designed"), panel);
        form->addRow(panel);
        for (const char* name : {"chalea7", "chalea9", "chalea11"}) {
            auto* c = new QCheckBox(QStringLiteral("designed"), this);
            c->setObjectName(QString::fromLatin1(name));
            form->addRow(c);
        }
        auto* own = new QLabel(QStringLiteral("kept as designed"), this);
        own->setObjectName(QStringLiteral("Label999"));
        form->addRow(own);
    }
    void loadPage(Book&, int) override {}
    void storePage(Book&, int) override {}
};

constexpr int kPanelSheet = sheet::FirstPageType + 29; // page type 30

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT
  private slots:
    void languageChosenAtStart_data();
    void languageChosenAtStart();
    void linguaFileGivesTheTexts();
    void choosingFrenchIsSavedAndRecordedInBooks();
    void captionsInTwoLanguages_data();
    void captionsInTwoLanguages();
    void aChangeReachesEveryCaptionAtOnce();
    void sheetsMadeLaterTakeTheTable();
    void menuAndListStayInStep();
    void unwritableConfigurationStillChangesTheLanguage();
    void versionItemShowsTheStartSheet();
    void helpLookup_data();
    void helpLookup();
    void helpFilesAreNamedByTheirLanguage();
    void qtsOwnDialogsFollowTheLanguage();
};

void LanguagesTest::languageChosenAtStart_data() {
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QByteArray>("lingua");
    QTest::addColumn<QString>("open"); // caption of SpeedButton137, entry 0
    QTest::addColumn<int>("listed");   // item shown by comboidiomas
    QTest::addColumn<QString>("checked");

    const QByteArray none;
    QTest::newRow("no files: Spanish") << none << none << "Abrir" << 0 << "Espaol1";
    QTest::newRow("ENG") << QByteArray("ENG\n") << none << "Open" << 5 << "English1";
    QTest::newRow("GAL without a line end") << QByteArray("GAL") << none << "Abrir" << 1 << "Galego1";
    QTest::newRow("FRA with CRLF") << QByteArray("FRA\r\n") << none << "Ouvrir" << 6 << "Franais1";
    QTest::newRow("lower case") << QByteArray("eng\n") << none << "Abrir" << 0 << "Espaol1";
    QTest::newRow("trailing space") << QByteArray("ENG \n") << none << "Abrir" << 0 << "Espaol1";
    QTest::newRow("two lines") << QByteArray("ENG\nGAL\n") << none << "Abrir" << 0 << "Espaol1";
    QTest::newRow("empty file") << QByteArray("") << none << "Abrir" << 0 << "Espaol1";
    QTest::newRow("unknown code") << QByteArray("XYZ\n") << none << "Abrir" << 0 << "Espaol1";
    QTest::newRow("cfg wins over lingua.lng")
        << QByteArray("ENG\n") << lingua(300) << "Open" << 5 << "English1";
    QTest::newRow("bad cfg still wins over lingua.lng")
        << QByteArray("eng\n") << lingua(300) << "Abrir" << 0 << "Espaol1";
}

void LanguagesTest::languageChosenAtStart() {
    QFETCH(QByteArray, cfg);
    QFETCH(QByteArray, lingua);
    QFETCH(QString, open);
    QFETCH(int, listed);
    QFETCH(QString, checked);
    LanguageFixture f(cfg, lingua);
    QCOMPARE(f.text("openButton"), open);
    QCOMPARE(f.text("saveButton"), interfaceText(entries::Save) + QStringLiteral("XML"));
    QCOMPARE(f.combo()->count(), 12);
    QCOMPARE(f.combo()->currentIndex(), listed);
    QCOMPARE(f.checkedItem(), checked);
    // Starting never writes the configuration.
    QCOMPARE(QFileInfo::exists(f.bin(QStringLiteral("tabrix.cfg"))), !cfg.isNull());
    if (!cfg.isNull()) QCOMPARE(readAll(f.bin(QStringLiteral("tabrix.cfg"))), cfg);
    QVERIFY(f.dialogs->asked.empty());
}

void LanguagesTest::linguaFileGivesTheTexts() {
    interfaceLanguage() = LanguageSetting(); // a fresh start: every entry empty
    LanguageFixture f({}, lingua(300));
    // Line k + 2 is entry k; lines past entry 218 are not read, and 219 and 220 stay empty.
    QCOMPARE(f.text("openButton"), QStringLiteral("L0"));
    QCOMPARE(f.text("newBookButton"), QStringLiteral("L1"));
    QCOMPARE(f.text("saveButton"), QStringLiteral("L2XML"));
    QCOMPARE(f.find<QLabel>("programDescription")->text(), QStringLiteral("L130"));
    QCOMPARE(f.labelOf("bookName"), QStringLiteral("L38"));
    QCOMPARE(interfaceText(entries::Attachments), QStringLiteral("L218"));
    QCOMPARE(interfaceText(entries::Licence), QString());
    QCOMPARE(interfaceText(entries::HelpPageName), QString());
    QCOMPARE(interfaceLanguage().languageIndex(), kLinguaIndex);
    QCOMPARE(interfaceLanguage().playerLanguage(), 0);
    // The list keeps showing the first name and no menu item is marked.
    QCOMPARE(f.combo()->currentIndex(), 0);
    QCOMPARE(f.combo()->currentText(), QStringLiteral("Español"));
    QCOMPARE(f.checkedItem(), QString());

    // A short file leaves the entries it does not give as they were.
    LanguageFixture shortFile({}, "heading\nonly entry 0\n");
    QCOMPARE(shortFile.text("openButton"), QStringLiteral("only entry 0"));
    QCOMPARE(shortFile.text("newBookButton"), QStringLiteral("L1"));
}

void LanguagesTest::choosingFrenchIsSavedAndRecordedInBooks() {
    LanguageFixture f; // Spanish: nothing in the folder
    f.item("Franais1")->trigger();
    QCOMPARE(f.text("openButton"), QStringLiteral("Ouvrir"));
    QCOMPARE(readAll(f.bin(QStringLiteral("tabrix.cfg"))), QByteArray("FRA\n"));
    QCOMPARE(f.combo()->currentIndex(), 6);
    QCOMPARE(interfaceLanguage().playerLanguage(), 5);
    // The player has no French: the published book speaks English.
    QCOMPARE(interfaceLanguage().playerLanguageCode(), std::string_view("ENG"));

    f.w().newBook();
    f.dialogs->files = {f.bin(QStringLiteral("french.kibe"))};
    f.w().saveAs();
    QVERIFY(readAll(f.bin(QStringLiteral("french.kibe"))).contains("<idioma>5</idioma>"));

    // The next start reads the choice back.
    f.window.reset();
    auto folders =
        ProgramFolders::fix(f.bin(QStringLiteral("tabrix")), f.dir.path(), f.dir.path(), QDir::tempPath());
    MainWindow again(folders, std::make_unique<ScriptedDialogs>());
    QCOMPARE(again.findChild<QAbstractButton*>(QStringLiteral("openButton"))->text(),
             QStringLiteral("Ouvrir"));
}

void LanguagesTest::captionsInTwoLanguages_data() {
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QStringList>("expected");
    // SpeedButton135, bgardar, SpeedButton9 hint, SpeedButton13 hint, Label36, txtlibro label,
    // txtdirrec label, axuda label, GroupBox1, pel, btinserir, precur (a panel), ALIMAXES
    QTest::newRow("English")
        << QByteArray("ENG\n")
        << QStringList{
               "New",        "SaveXML",          "Back",      "SaveXML", "Multimedia Interactive Books",
               "Book Title", "Resources folder", "Help file", "Colors",  "Skin",
               "Import",     "   Resources",     "  Images"};
    QTest::newRow("Galician") << QByteArray("GAL\n")
                              << QStringList{"Novo",
                                             "GardarXML",
                                             "Atrás",
                                             "GardarXML",
                                             "Libros Interactivos Multimedia",
                                             "Título do libro",
                                             "Cartafol de recursos",
                                             "Arquivo de axuda",
                                             "Cores",
                                             "Aspecto",
                                             "Importar",
                                             "   Recursos",
                                             "  Imaxes"};
}

void LanguagesTest::captionsInTwoLanguages() {
    QFETCH(QByteArray, cfg);
    QFETCH(QStringList, expected);
    LanguageFixture f(cfg);
    const QStringList shown = {
        f.text("newBookButton"),
        f.text("saveButton"),
        f.find("backButton")->toolTip(),
        f.find("quickSaveButton")->toolTip(),
        f.find<QLabel>("programDescription")->text(),
        f.labelOf("bookName"),
        f.labelOf("resourceFolder"), // its field is a layout with the chooser button
        f.labelOf("helpFile"),       // its field is a row widget with the remove button
        f.find<QGroupBox>("coloursGroup")->title(),
        f.text("mask"),
        f.text("importButton"),
        f.find("resourcesCaption")->findChild<QLabel*>()->text(),
        f.text("imagesHeader"),
    };
    QCOMPARE(shown, expected);
}

void LanguagesTest::aChangeReachesEveryCaptionAtOnce() {
    LanguageFixture f("ENG\n");
    // What each component shows in English, to be compared after the change.
    QMap<QString, QString> before;
    // Texts without a small letter are symbols ("...", a cross) or values (a colour's hex digits).
    const auto snapshot = [&f] {
        QMap<QString, QString> shown;
        const auto keep = [&shown](const QString& key, const QString& text) {
            static const QRegularExpression word(QStringLiteral("[a-z]")),
                hex(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
            if (text.contains(word) && !text.contains(hex)) shown[key] = text;
        };
        // The shell, the start sheet, the properties sheet, and whatever the caption table names
        // elsewhere; the other areas retitle their own components when the language changes.
        QSet<QString> named;
        for (const CaptionRow& row : captionTable())
            named.insert(QString::fromLatin1(row.component));
        QList<QWidget*> widgets;
        for (QWidget* w : f.w().findChildren<QWidget*>())
            if (named.contains(w->objectName())) widgets << w;
        for (const char* root : {"toolBar", "navigation", "startSheet", "propertiesSheet"})
            widgets << f.find(root)->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            if (w->objectName().isEmpty()) continue;
            if (auto* b = qobject_cast<QAbstractButton*>(w)) keep(w->objectName(), b->text());
            if (auto* l = qobject_cast<QLabel*>(w)) keep(w->objectName(), l->text());
            if (auto* g = qobject_cast<QGroupBox*>(w)) keep(w->objectName(), g->title());
            keep(w->objectName() + QStringLiteral("/hint"), w->toolTip());
        }
        return shown;
    };
    before = snapshot();

    // The chooser and the panels hear of the change before the shell's captions are rewritten.
    QString captionWhenSignalled;
    int signalled = 0;
    connect(&f.w(), &MainWindow::languageChanged, &f.w(), [&] {
        ++signalled;
        captionWhenSignalled = f.text("openButton");
    });

    QTest::keyClick(f.combo(), Qt::Key_Home); // English -> Español, as the user picks it
    QCOMPARE(f.combo()->currentIndex(), 0);
    QCOMPARE(signalled, 1);
    QCOMPARE(captionWhenSignalled, QStringLiteral("Open"));
    QCOMPARE(readAll(f.bin(QStringLiteral("tabrix.cfg"))), QByteArray("ESP\n"));

    // Every caption taken from an interface text now shows the Spanish one. What stays is what no
    // interface text names: the version, the credit, the program's name, and the one caption of the
    // properties sheet that Spanish spells as English does ("Horizontal").
    const QMap<QString, QString> after = snapshot();
    QStringList unchanged;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) == it.value() && !it.value().isEmpty()) unchanged << it.key();
    unchanged.sort();
    // Compared as one text, so that a failure lists the names.
    QCOMPARE(unchanged.join(QStringLiteral(", ")),
             QStringLiteral("copyright, horizontalMenu, programName, versionLabel"));
    // The Spanish table has no translator credit.
    QCOMPARE(f.find<QLabel>("translationCredit")->text(), QString());
    QCOMPARE(f.labelOf("bookTitle"), QStringLiteral("Título"));
}

void LanguagesTest::sheetsMadeLaterTakeTheTable() {
    LanguageFixture f("ENG\n");
    f.w().sheetRegistry().add(kPanelSheet, [](QWidget*) { return new CaptionPanel; });
    f.w().setLanguage(1); // Galician, before the panel exists
    f.w().showSheet(kPanelSheet);
    auto label = [&f](const char* name) { return f.find<QLabel>(name)->text(); };
    const auto panelCaption = [&f] { return f.find("backgroundCanvas")->findChild<QLabel*>()->text(); };
    QCOMPARE(panelCaption(), QStringLiteral("    ") + interfaceText(entries::Background));
    QCOMPARE(label("labelcadros2"), QStringLiteral("Imaxe  1"));
    QCOMPARE(label("labelcadros2c"), QStringLiteral("Imaxe  2"));
    QCOMPARE(f.text("chalea7"), QStringLiteral("Suma  levando"));
    QCOMPARE(f.text("chalea9"), QStringLiteral("División  exacta"));
    QCOMPARE(f.text("chalea11"), QStringLiteral("División  exacta"));
    QCOMPARE(label("Label999"), QStringLiteral("kept as designed"));

    // An existing panel follows the next change at once.
    f.w().setLanguage(5);
    QCOMPARE(panelCaption(), QStringLiteral("    Background"));
    QCOMPARE(f.text("chalea7"), QStringLiteral("Add  carrying"));
    QCOMPARE(label("Label999"), QStringLiteral("kept as designed"));
}

void LanguagesTest::menuAndListStayInStep() {
    LanguageFixture f("ENG\n");
    QStringList names, items;
    for (QAction* a : f.menu()->actions())
        if (!a->isSeparator()) items << a->objectName();
    for (int i = 0; i < f.combo()->count(); ++i)
        names << f.combo()->itemText(i);
    QCOMPARE(items,
             QStringList({"Espaol1", "Galego1", "Catal1", "Euskara1", "Portugus1", "English1", "Franais1",
                          "Italiano1", "Asturianu1", "Deusche1", "Po1", "Valenci1", "versionItem"}));
    QCOMPARE(names, QStringList({"Español", "Galego", "Català", "Euskara", "Português", "English", "Français",
                                 "Italiano", "Asturianu", "Deutsch", "Português-Brasil", "Valencià"}));
    QCOMPARE(f.item("Po1")->text(), QStringLiteral("Português_Brasil"));

    // Each menu item picks its own language; the list follows, and the other way round.
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto& info = languageInfo(i);
        f.item(info.menuItem.data())->trigger();
        QCOMPARE(f.combo()->currentIndex(), i);
        QCOMPARE(f.checkedItem(), QString::fromLatin1(info.menuItem.data()));
        QCOMPARE(readAll(f.bin(QStringLiteral("tabrix.cfg"))), QByteArray(info.code.data(), 3) + "\n");
        QCOMPARE(interfaceText(entries::HelpPageName), QString::fromLatin1(info.helpStem.data()));
    }
    f.combo()->setCurrentIndex(2);
    emit f.combo()->activated(2);
    QCOMPARE(f.checkedItem(), QStringLiteral("Catal1"));
    QCOMPARE(readAll(f.bin(QStringLiteral("tabrix.cfg"))), QByteArray("CAT\n"));

    // The menu opens from the toolbar and the title bar.
    for (const char* bar : {"toolBar", "titleBar"}) {
        QWidget* w = f.find(bar);
        QCOMPARE(w->contextMenuPolicy(), Qt::CustomContextMenu);
        emit w->customContextMenuRequested(QPoint(5, 5));
        QTRY_VERIFY(f.menu()->isVisible());
        f.menu()->hide();
    }
}

void LanguagesTest::unwritableConfigurationStillChangesTheLanguage() {
    LanguageFixture f;
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(f.bin(QStringLiteral("tabrix.cfg"))));
    f.w().setLanguage(5);
    QCOMPARE(f.text("openButton"), QStringLiteral("Open"));
    QCOMPARE(f.combo()->currentIndex(), 5);
    QVERIFY(f.dialogs->asked.empty());
    // Out-of-range choices change nothing.
    f.w().setLanguage(12);
    f.w().setLanguage(-1);
    QCOMPARE(f.text("openButton"), QStringLiteral("Open"));
    QCOMPARE(f.combo()->currentIndex(), 5);
}

void LanguagesTest::versionItemShowsTheStartSheet() {
    LanguageFixture f("ENG\n");
    f.w().openBookFile(QStringLiteral(TABRIX_DATA "/samples/animals/animals.kibe"));
    QCOMPARE(f.w().currentSheet(), sheet::Properties);
    f.find<QLabel>("titleBar")->setText(QStringLiteral("Page 1"));
    f.find<QLineEdit>("bookTitle")->setText(QStringLiteral("Changed before leaving"));
    QAction* version = f.item("versionItem");
    QCOMPARE(version->text(), f.w().findChild<QLabel*>(QStringLiteral("versionLabel"))->text());
    version->trigger();
    QCOMPARE(f.w().currentSheet(), sheet::Start);
    QCOMPARE(f.find<QLabel>("titleBar")->text(), QString());
    QVERIFY(f.find("navigation")->isHidden());
    // The sheet left was stored; the book stays loaded.
    QCOMPARE(f.w().book().settings.titulo, std::string("Changed before leaving"));
    QVERIFY(f.w().book().PageCount > 1);
}

void LanguagesTest::helpLookup_data() {
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QStringList>("files"); // in the program folder
    QTest::addColumn<int>("answer");        // to the web-site question
    QTest::addColumn<QString>("opened");    // file name or address handed to the desktop
    const int none = QMessageBox::NoButton;
    QTest::newRow("English page") << QByteArray("ENG\n") << QStringList{"tabrix_en.htm", "tabrix_en.pdf"}
                                  << none << "tabrix_en.htm";
    QTest::newRow("English pdf only")
        << QByteArray("ENG\n") << QStringList{"tabrix_en.pdf", "tabrix_es.htm"} << none << "tabrix_en.pdf";
    QTest::newRow("Galician") << QByteArray("GAL\n") << QStringList{"tabrix_en.htm", "tabrix_gz.htm"} << none
                              << "tabrix_gz.htm";
    QTest::newRow("Brazilian uses the Portuguese file")
        << QByteArray("BRA\n") << QStringList{"tabrix_pt.htm"} << none << "tabrix_pt.htm";
    QTest::newRow("missing, yes") << QByteArray("ENG\n") << QStringList{"tabrix_es.htm"}
                                  << int(QMessageBox::Yes) << "https://www.tabrix.org";
    QTest::newRow("missing, no") << QByteArray("ENG\n") << QStringList{} << int(QMessageBox::No) << "";
    QTest::newRow("Spanish missing") << QByteArray("ESP\n") << QStringList{"tabrix_en.htm"}
                                     << int(QMessageBox::No) << "";
}

void LanguagesTest::helpLookup() {
    QFETCH(QByteArray, cfg);
    QFETCH(QStringList, files);
    QFETCH(int, answer);
    QFETCH(QString, opened);
    LanguageFixture f(cfg, {}, files);
    UrlRecorder desktop;
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "open");
    if (answer != QMessageBox::NoButton) f.dialogs->buttons = {QMessageBox::StandardButton(answer)};

    QTest::keyClick(&f.w(), Qt::Key_F1);

    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    if (answer == QMessageBox::NoButton) {
        QVERIFY(f.dialogs->asked.empty());
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened[0], QUrl::fromLocalFile(f.bin(opened)));
        return;
    }
    QCOMPARE(f.dialogs->count("message"), 1);
    const Asked& asked = f.dialogs->asked.back();
    QCOMPARE(asked.text, interfaceText(entries::NoHelpFileQuestion));
    QCOMPARE(asked.title, QStringLiteral("Tabrix"));
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(desktop.opened.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty()) QCOMPARE(desktop.opened[0], QUrl(opened));
}

void LanguagesTest::helpFilesAreNamedByTheirLanguage() {
    // Each shipped help page is found by the help command of some language, and the three main ones exist.
    QSet<QString> stems;
    for (int i = 0; i < kLanguageCount; ++i)
        stems.insert(QString::fromLatin1(languageInfo(i).helpStem.data()));
    const QStringList pages = QDir(QStringLiteral(TABRIX_DATA "/help")).entryList({"*.htm"}, QDir::Files);
    for (const QString& page : pages)
        QVERIFY2(stems.contains(QFileInfo(page).completeBaseName()), qPrintable(page));
    for (const char* needed : {"tabrix_en.htm", "tabrix_es.htm", "tabrix_gz.htm"}) {
        QVERIFY2(pages.contains(QString::fromLatin1(needed)), needed);
        const QByteArray html = readAll(QStringLiteral(TABRIX_DATA "/help/") + QString::fromLatin1(needed));
        QVERIFY(html.contains("<meta charset=\"utf-8\">"));
        QVERIFY(html.contains("SCORM"));
    }
}

void LanguagesTest::qtsOwnDialogsFollowTheLanguage() {
    // The buttons of Qt's message boxes and dialogs: German where Qt has it, Spanish for Galician, which
    // Qt has not, and Qt's own English back again.
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(translations + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's translations (qt6-translations-l10n) are not installed");
    Fixture f;
    auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    f.w().setLanguage(languageIndexOfCode("DEU"));
    QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
    f.w().setLanguage(languageIndexOfCode("GAL"));
    QCOMPARE(cancel(), QStringLiteral("Cancelar"));
    f.w().setLanguage(languageIndexOfCode("ENG"));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
