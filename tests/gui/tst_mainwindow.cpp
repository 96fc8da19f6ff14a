// The main window's shell: start-up state, component names, sheets, keyboard rule, close query,
// program folders.
#include "GuiTestSupport.h"

#include "app/SplashWindow.h"
#include "app/Version.h"

#include "editor/CharacterGrid.h"
#include "editor/PageEditor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

#include <unistd.h>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// A page panel that remembers what the window asked of it.
class RecordingPanel : public PagePanel {
  public:
    // Each loadPage and storePage call appends one entry in call order, so a test can compare the
    // whole sequence at once.
    std::vector<QString> calls;
    // Records the page number together with the text held in slot 1 of that page at the moment of
    // loading, so a later load shows whatever an earlier store wrote there.
    void loadPage(Book& book, int page) override {
        calls.push_back(QStringLiteral("load %1 %2").arg(page).arg(QString::fromStdString(book.at(page, 1))));
    }
    // Writes "stored" into slot 1 after recording the call, so a second load of the same page
    // reads "stored" only if the window stored the page before loading it again.
    void storePage(Book& book, int page) override {
        calls.push_back(QStringLiteral("store %1").arg(page));
        book.at(page, 1) = "stored";
    }
};

} // namespace

// Takes the addresses that the program hands to the desktop instead of opening them.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Every URL handed to open, in the order received; tests read its size and entries to count
    // and check what the program asked the desktop to open.
    QList<QUrl> opened;
  public slots:
    // Declared as a slot so QDesktopServices::setUrlHandler can reach it by the method name
    // "open".
    void open(const QUrl& url) { opened.push_back(url); }
};

// QtTest runs each private slot as one test; a slot ending in _data supplies the rows that QFETCH
// reads in the test of the same name.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void startsWithTheStartSheetAndTheBookCommandsDisabled();
    void everyShellComponentCarriesItsName();
    void pageTypeSheetsAreMadeWhenFirstShownAndStoredWhenLeft();
    void keyboardRule_data();
    void keyboardRule();
    void keysReachTheWindowOnceFromAFocusedControl();
    void pageKeysStayInTheFieldBeingTyped();
    void pageKeysActOnlyOutsideEveryEditingControlOfEveryPanel();
    void aFunctionKeyRunsItsCommandOnce();
    void shortcutsActWhileTheirButtonIsDisabled();
    void closeAsksFirst();
    void helpWithoutAHelpFileOffersTheWebSite();
    void helpPagesOfAnInstalledProgram();
    void tempFolderLivesWithTheWindow();
    void programFolders();
    void fileFiltersInQtNotation_data();
    void fileFiltersInQtNotation();
    void splashShowsTheVersion();
};

// A freshly built window must show the start sheet, keep the book buttons disabled while the new,
// open and close buttons work, and hide the header, navigation and page panels.
void MainWindowTest::startsWithTheStartSheetAndTheBookCommandsDisabled() {
    Fixture f;
    QCOMPARE(f.w().currentSheet(), sheet::Start);
    // The start sheet is the widget TabSheet3 inside the stacked widget tipaxinas, which holds
    // every sheet.
    QCOMPARE(qobject_cast<QStackedWidget*>(f.find("tipaxinas"))->currentWidget(), f.find("TabSheet3"));
    for (const char* name : {"bgardar", "btinserir", "bgardarcomo", "bconf", "bpaxinas"})
        QVERIFY2(!f.find(name)->isEnabled(), name);
    for (const char* name : {"SpeedButton135", "SpeedButton137", "SpeedButton133", "SpeedButton169"})
        QVERIFY2(f.find(name)->isEnabled(), name);
    for (const char* name : {"Panel1", "panelsonavega", "pcab", "ptxtpe", "proppax"})
        QVERIFY2(f.find(name)->isHidden(), name);
    // The window title and Label1 both come from kVersionText.
    QCOMPARE(f.w().windowTitle(), QString::fromUtf8(kVersionText));
    QCOMPARE(f.w().minimumSize(), QSize(790, 560));
    // CurrentPage 0 with PageCount 1 is the empty book a new window holds; later tests treat
    // CurrentPage 0 as "no page shown".
    QCOMPARE(int(f.w().book().CurrentPage), 0);
    QCOMPARE(int(f.w().book().PageCount), 1);
    QCOMPARE(f.find<QAbstractButton>("SpeedButton135")->text(), QStringLiteral("New"));
    QCOMPARE(f.find<QAbstractButton>("bgardar")->text(), QStringLiteral("SaveXML"));
    QCOMPARE(f.find<QLabel>("Label1")->text(), QString::fromUtf8(kVersionText));
    // No question may be raised while the window is built; dialogs records every question asked.
    QVERIFY(f.dialogs->asked.empty());
}

// Each listed name must belong to some child of the window; "Form1" is the window itself, so it is
// checked against the window's own objectName instead of being searched for.
void MainWindowTest::everyShellComponentCarriesItsName() {
    Fixture f;
    const char* names[] = {
        "Form1",          "Panel113",       "ToolBar2",      "SpeedButton135", "SpeedButton137",
        "bconf",          "bgardar",        "bgardarcomo",   "bpaxinas",       "btinserir",
        "SpeedButton133", "SpeedButton169", "Panel1",        "sprspl",         "Panel112",
        "titular",        "pcab",           "modelos",       "tipaxinas",      "ptxtpe",
        "panelsonavega",  "navega",         "ToolBar1",      "numpaxinap",     "grson",
        "SpeedButton13",  "SpeedButton167", "btclona",       "SpeedButton11",  "SpeedButton8",
        "SpeedButton9",   "SpeedButton10",  "SpeedButton12", "SpeedButton7",   "TabSheet3",
        "TabSheet22",     "paneltipos",     "TabSheet2",     "TabSheet30",     "TabSheet1",
        "TabSheet5",      "TabSheet44",     "Label36",       "Label1",         "Label44",
        "Label45",        "proppax",        "panelmenu"};
    // QVERIFY2 reports the missing name, so a renamed component is named in the failure.
    for (const char* name : names) {
        if (QByteArray(name) == "Form1")
            QCOMPARE(f.w().objectName(), QStringLiteral("Form1"));
        else
            QVERIFY2(f.find(name), name);
    }
    // The seven fixed sheets exist from the start, and sheetWidget(i) returns them in exactly this
    // order for indexes 0 to 6.
    const char* sheetNames[] = {"TabSheet3", "TabSheet22", "TabSheet2", "TabSheet30",
                                "TabSheet1", "TabSheet5",  "TabSheet44"};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(f.w().sheetWidget(i)->objectName(), QString::fromLatin1(sheetNames[i]));
    // Page-type sheets from sheet::FirstPageType up to sheet::Count are not built with the window,
    // so sheetWidget returns null for each of them.
    for (int i = sheet::FirstPageType; i < sheet::Count; ++i)
        QVERIFY(!f.w().sheetWidget(i));
    QCOMPARE(f.find("titular")->height(), 19);
}

// A factory registered for sheet 7 counts how often it runs, which shows the sheet is built once
// on first showing and reused afterwards.
void MainWindowTest::pageTypeSheetsAreMadeWhenFirstShownAndStoredWhenLeft() {
    Fixture f;
    int made = 0;
    RecordingPanel* panel = nullptr;
    // The lambda captures made and panel by reference, so the test sees the count and the created
    // panel after showSheet calls the factory.
    f.w().sheetRegistry().add(7, [&](QWidget* parent) {
        ++made;
        panel = new RecordingPanel;
        panel->setParent(parent);
        return panel;
    });
    // Page 1 gets slot 0 set to "1" and slot 1 to "question", the text the panel's first load must
    // report.
    Book& book = f.w().book();
    book.PageCount = 1;
    book.CurrentPage = 0;
    book.paxinanova(1);
    book.at(1, 0) = "1";
    book.at(1, 1) = "question";

    // Each showSheet call below emits sheetChanged once, with the old sheet first and the new
    // sheet second: Start to 7, 7 to Transit, Transit to 7, giving three signals.
    QSignalSpy changes(&f.w(), &MainWindow::sheetChanged);
    f.w().showSheet(7);
    QCOMPARE(made, 1);
    // Sheet 7 shows page type 1 and sheet 57 shows type 51: the sheet index is the page type plus
    // 6.
    QCOMPARE(int(f.w().currentPageType()), 1);
    QCOMPARE(qobject_cast<QStackedWidget*>(f.find("tipaxinas"))->currentWidget(), panel);
    // Leaving sheet 7 makes the window store page 1 through the panel; coming back reuses the same
    // panel, so made stays 1, and loads the page again, now reading "stored".
    f.w().showSheet(sheet::Transit);
    f.w().showSheet(7);
    QCOMPARE(made, 1);
    QCOMPARE(panel->calls, (std::vector<QString>{"load 1 question", "store 1", "load 1 stored"}));
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.at(0).at(0).toInt(), sheet::Start);
    QCOMPARE(changes.at(0).at(1).toInt(), 7);

    // Every type has its panel: the last one, type 51's, is also made when first shown.
    QVERIFY(!f.w().sheetWidget(57));
    // Sheet 57 has no registered factory in this test, yet it is still built on first showing and
    // placed in tipaxinas.
    f.w().showSheet(57);
    QCOMPARE(f.w().currentSheet(), 57);
    QCOMPARE(int(f.w().currentPageType()), 51);
    QVERIFY(f.w().sheetWidget(57));
    QCOMPARE(qobject_cast<QStackedWidget*>(f.find("tipaxinas"))->currentWidget(), f.w().sheetWidget(57));
}

// Each row becomes two data rows, one with the navigation panel shown and one with it hidden; keys
// that need navigation expect -1 when it is hidden. For example, PageUp gives Forward when shown
// and nothing when hidden, while F2 gives NewBook in both rows.
void MainWindowTest::keyboardRule_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("navigationShown");
    // The command column holds the Command value cast to int, so it can be compared directly with
    // what the handlers record.
    QTest::addColumn<int>("command"); // -1: nothing runs

    struct Row {
        const char* name;
        int key;
        int command;
        bool needsNavigation;
    };
    const Row rows[] = {
        {"F1", Qt::Key_F1, int(Command::Help), false},
        {"F2", Qt::Key_F2, int(Command::NewBook), false},
        {"F3", Qt::Key_F3, int(Command::Open), false},
        {"F4", Qt::Key_F4, int(Command::Save), false},
        {"F5", Qt::Key_F5, int(Command::Export), false},
        {"F6", Qt::Key_F6, int(Command::Preferences), false},
        {"F7", Qt::Key_F7, int(Command::Pages), false},
        {"F8", Qt::Key_F8, int(Command::NewPage), false},
        {"PageUp is next page", Qt::Key_PageUp, int(Command::Forward), true},
        {"PageDown is previous page", Qt::Key_PageDown, int(Command::Back), true},
        {"End", Qt::Key_End, int(Command::Last), true},
        {"Home", Qt::Key_Home, int(Command::First), true},
        {"F9", Qt::Key_F9, int(Command::Clone), true},
        {"F10", Qt::Key_F10, int(Command::DeletePage), true},
        {"F11", Qt::Key_F11, int(Command::PageList), true},
        {"F12", Qt::Key_F12, -1, false},
        {"A", Qt::Key_A, -1, false},
    };
    // QTest::addRow formats the row name, so a failure names both the key and the navigation
    // state.
    for (const Row& r : rows) {
        QTest::addRow("%s, navigation shown", r.name) << r.key << true << r.command;
        QTest::addRow("%s, navigation hidden", r.name)
            << r.key << false << (r.needsNavigation ? -1 : r.command);
    }
}

// A handler that records its own number is installed on every command from 0 through
// Command::Close, so any command a key runs shows up in ran.
void MainWindowTest::keyboardRule() {
    QFETCH(int, key);
    QFETCH(bool, navigationShown);
    QFETCH(int, command);
    Fixture f;
    std::vector<int> ran;
    for (int c = 0; c <= int(Command::Close); ++c)
        f.w().setCommandHandler(Command(c), [&ran, c] { ran.push_back(c); });
    // Visibility of panelsonavega alone decides whether the navigation keys act.
    f.find("panelsonavega")->setVisible(navigationShown);
    // The same key is tried with no modifier, with Shift, and with Ctrl+Alt; the expected result
    // is the same for each.
    for (Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}) {
        // ran is cleared before each click, so exactly one entry proves the command ran exactly
        // once for that click.
        ran.clear();
        QTest::keyClick(&f.w(), Qt::Key(key), mods);
        QCOMPARE(ran, command < 0 ? std::vector<int>{} : std::vector<int>{command});
    }
}

// The properties sheet is shown so the line edit txttitulo is visible and can take focus; F7
// pressed inside it must reach the window's Pages handler exactly once.
void MainWindowTest::keysReachTheWindowOnceFromAFocusedControl() {
    Fixture f;
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    f.w().showSheet(sheet::Properties);
    auto* title = f.find<QLineEdit>("txttitulo");
    title->setFocus();
    int runs = 0;
    f.w().setCommandHandler(Command::Pages, [&] { ++runs; });
    QTest::keyClick(title, Qt::Key_F7);
    QCOMPARE(runs, 1);
    // The key is not consumed: the edit still receives ordinary keys typed after it.
    QTest::keyClicks(title, "ab");
    // "ab" arriving intact shows that F7 inserted nothing into the edit.
    QCOMPARE(title->text(), QStringLiteral("ab"));
}

namespace {

// A shown window with a new book of three external-activity pages (a header, a memo), page 2 shown.
struct ThreePages : Fixture {
    // Found by the object name pageEditor; it creates pages and jumps between them.
    PageEditor* editor = nullptr;
    // The window is shown, exposed and activated so that key clicks and focus changes act as they
    // would for a user; three iniciatipo(16) calls add the three pages, then saltaapaxina(2) shows
    // the middle one.
    ThreePages() {
        w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        w().activateWindow();
        w().newBook();
        editor = w().findChild<PageEditor*>(QStringLiteral("pageEditor"));
        for (int i = 0; i < 3; ++i)
            editor->iniciatipo(16);
        editor->saltaapaxina(2);
    }
    // The book's current page number, which the tests compare after each key press.
    int page() { return w().book().CurrentPage; }
};

} // namespace

// In each field the test types "ab", then a page key, then "cd"; the page must stay 2 and the
// focus must stay in the field.
void MainWindowTest::pageKeysStayInTheFieldBeingTyped() {
    ThreePages f;
    QCOMPARE(f.page(), 2);
    // No page type has a table or a drop-down list yet: one of each on the shown page stands for them.
    QWidget* page = f.w().sheetWidget(f.w().currentSheet());
    // Both controls are parented on the shown page's sheet so they sit inside the page panel like
    // its own controls.
    auto* table = new QTableWidget(2, 2, page);
    auto* combo = new QComboBox(page);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    combo->setCurrentIndex(1);
    table->show();
    combo->show();
    const Qt::Key keys[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    struct Field {
        const char* name;
        QWidget* widget;
    };
    const Field fields[] = {
        {"header", f.find("txtcabe")}, {"memo", f.find("txexterna")}, {"combo box", combo}, {"table", table}};
    for (const Field& field : fields) {
        QVERIFY2(field.widget && field.widget->isVisible(), field.name);
        field.widget->setFocus();
        QTRY_VERIFY2(field.widget->hasFocus(), field.name);
        QWidget* typed = field.widget;
        // Keys for a table cell go to the editor that editItem opens, not to the table, so typed
        // becomes that editor once it holds the focus.
        if (field.widget == table) {
            table->setItem(0, 0, new QTableWidgetItem);
            table->setCurrentCell(0, 0);
            table->editItem(table->item(0, 0));
            QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget() != table);
            typed = QApplication::focusWidget();
        }
        for (Qt::Key key : keys) {
            QTest::keyClicks(typed, "ab");
            QTest::keyClick(typed, key);
            QTest::keyClicks(typed, "cd");
            QVERIFY2(f.page() == 2, field.name);
            QVERIFY2(QApplication::focusWidget() == typed, field.name);
        }
        // Return commits the cell editor's text into item (0, 0).
        if (field.widget == table) QTest::keyClick(typed, Qt::Key_Return); // the cell takes the text
    }
    // Four page keys, each followed by "cd", must leave four 'd' in the cell; QTRY waits because
    // the commit may land after the key event.
    QTRY_COMPARE(table->item(0, 0)->text().count(QLatin1Char('d')), 4);
    // What was typed stays on page 2 and reaches no other page.
    const QString header = f.find<QLineEdit>("txtcabe")->text();
    const QString memo = f.find<QPlainTextEdit>("txexterna")->toPlainText();
    // One "ab" per key gives four 'a' in the header, and likewise four 'c' in the memo, so no key
    // was lost or doubled.
    QCOMPARE(header.count(QLatin1Char('a')), 4);
    QCOMPARE(memo.count(QLatin1Char('c')), 4);
    // Jumping to page 1 stores page 2, so the book then holds the header in slot::Header and the
    // memo in slot 18.
    f.editor->saltaapaxina(1);
    QCOMPARE(QString::fromStdString(f.w().book().at(2, slot::Header)), header);
    QCOMPARE(QString::fromStdString(f.w().book().at(2, 18)), memo);
    // Pages 1 and 3 keep both slots empty, so the typing reached only page 2.
    for (int page : {1, 3}) {
        QCOMPARE(f.w().book().at(page, slot::Header), std::string());
        QCOMPARE(f.w().book().at(page, 18), std::string());
    }

    // Focus on a button: the page keys move through the book.
    f.find("SpeedButton13")->setFocus();
    // With a button focused, End goes to the last page (3), PageDown back one (2), Home to the
    // first (1) and PageUp forward (2): PageUp is next and PageDown is previous here.
    QTest::keyClick(f.find("SpeedButton13"), Qt::Key_End);
    QCOMPARE(f.page(), 3);
    QTest::keyClick(f.find("SpeedButton13"), Qt::Key_PageDown);
    QCOMPARE(f.page(), 2);
    QTest::keyClick(f.find("SpeedButton13"), Qt::Key_Home);
    QCOMPARE(f.page(), 1);
    QTest::keyClick(f.find("SpeedButton13"), Qt::Key_PageUp);
    QCOMPARE(f.page(), 2);
}

namespace {

// What a control does with the page keys, by its kind: "edits" when the keys move in it (text, lists,
// numbers, cells), "passes" when they are the window's (buttons, boxes, pictures, text that is only
// shown), "" for a kind this table does not know yet.
QString pageKeyRole(const QWidget* w) {
    // The order of tests matters: QAbstractItemView, QTextEdit and QPlainTextEdit all derive from
    // QAbstractScrollArea, so they must be matched before the scroll-area case that passes the
    // keys.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
        qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const CharacterGrid*>(w))
        return QStringLiteral("edits");
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->isReadOnly() ? QStringLiteral("passes") : QStringLiteral("edits");
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->isReadOnly() ? QStringLiteral("passes") : QStringLiteral("edits");
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
        qobject_cast<const QAbstractScrollArea*>(w))
        return QStringLiteral("passes");
    // An empty result makes the caller's QVERIFY2 fail, so any new kind of control must be given a
    // role here before the test passes.
    return {};
}

} // namespace

// A sample book of 51 pages is opened and each page is visited; on each page one control of every
// focusable kind is tried with the page keys.
void MainWindowTest::pageKeysActOnlyOutsideEveryEditingControlOfEveryPanel() {
    Fixture f;
    const QString book = copySample(f);
    QVERIFY(!book.isEmpty());
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    f.w().activateWindow();
    f.w().openBookFile(book);
    auto* editor = f.w().findChild<PageEditor*>(QStringLiteral("pageEditor"));
    Book& b = f.w().book();
    QCOMPARE(int(b.PageCount), 51);
    f.w().runCommand(Command::Pages);
    QSet<QString> kindsThatEdit;
    for (int page = 1; page <= 51; ++page) {
        editor->saltaapaxina(page);
        QCOMPARE(int(b.CurrentPage), page);
        // The sheet follows the page number: page 1 shows sheet::FirstPageType, and page 51 shows
        // FirstPageType + 50.
        QCOMPARE(f.w().currentSheet(), page + sheet::FirstPageType - 1);
        // One control of each kind the panel has (and, on the first page, those every page shares).
        QWidget* panel = f.w().sheetWidget(f.w().currentSheet());
        // Page 1 also adds the children of pcab, the header shared by every page, so those
        // controls are tried once.
        QList<QWidget*> controls = panel->findChildren<QWidget*>();
        if (page == 1)
            controls += f.w().findChild<QWidget*>(QStringLiteral("pcab"))->findChildren<QWidget*>();
        QSet<QString> seen;
        for (QWidget* w : controls) {
            // The check skips controls that are hidden, disabled or outside the tab order, those
            // that hand their focus to a proxy, and the inner widgets of combo boxes and spin
            // boxes, whose parent is tried instead.
            if (!w->isVisibleTo(&f.w()) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
                w->focusProxy() || qobject_cast<QComboBox*>(w->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue;
            // The kind is the class name; a read-only QTextEdit is counted as a separate kind
            // because it passes the keys instead of editing.
            const QString kind = QString::fromLatin1(w->metaObject()->className()) +
                                 (qobject_cast<QTextEdit*>(w) && static_cast<QTextEdit*>(w)->isReadOnly()
                                      ? QStringLiteral(" (read-only)")
                                      : QString());
            // Only the first control of each kind on a page is tried.
            if (seen.contains(kind)) continue;
            seen.insert(kind);
            const QString role = pageKeyRole(w);
            const QByteArray where =
                QStringLiteral("page %1, %2 %3").arg(page).arg(kind, w->objectName()).toUtf8();
            QVERIFY2(!role.isEmpty(), "a kind of control the page keys were never tried in: " + where);
            // The test jumps back to the page before each control, because a "passes" control
            // moved the book to another page.
            editor->saltaapaxina(page);
            w->setFocus();
            QTRY_VERIFY2(w->hasFocus(), where.constData());
            // In an editing control none of the four keys may change the page or move the focus.
            if (role == QStringLiteral("edits")) {
                kindsThatEdit.insert(QString::fromLatin1(w->metaObject()->className()));
                for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
                    QTest::keyClick(w, key);
                    QVERIFY2(int(b.CurrentPage) == page, where.constData());
                    QVERIFY2(QApplication::focusWidget() == w, where.constData());
                }
            } else {
                // For a passing control the key must move the book: Home from any page after the
                // first goes to page 1, and on page 1 End goes to page 51.
                QTest::keyClick(w, page > 1 ? Qt::Key_Home : Qt::Key_End);
                QVERIFY2(int(b.CurrentPage) == (page > 1 ? 1 : 51), where.constData());
            }
        }
    }
    // The grids of the symmetry and formula pages were among them.
    QVERIFY(kindsThatEdit.contains(QStringLiteral("tabrix::CharacterGrid")));

    // Typing after Home in a formula cell stays in the grid of that page.
    editor->saltaapaxina(49);
    // The formula grid datosformula on page 49: End then Home must put the cursor back at column 0
    // without leaving the page.
    auto* grid = f.w().findChild<CharacterGrid*>(QStringLiteral("datosformula"));
    QVERIFY(grid);
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_End);
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClicks(grid, "Z");
    QCOMPARE(int(b.CurrentPage), 49);
    QCOMPARE(grid->currentColumn(), 0);
    // The typed "Z" is expected at the start of slot 7 + current row of page 49.
    QVERIFY(QString::fromStdString(b.at(49, 7 + grid->currentRow())).startsWith(QLatin1Char('Z')));
}

// F10 pressed in the header must ask once and delete one page even though deleting the page moves
// the focus to the next page's header; a second Ok is queued so a repeated question would also be
// answered and show up in the count.
void MainWindowTest::aFunctionKeyRunsItsCommandOnce() {
    ThreePages f;
    auto* header = f.find<QLineEdit>("txtcabe");
    header->setFocus();
    QTRY_VERIFY(header->hasFocus());
    // F10 and OK: one question, one page gone, even though the focus moves to the next page's header.
    f.dialogs->buttons = {QMessageBox::Ok, QMessageBox::Ok};
    QTest::keyClick(header, Qt::Key_F10);
    QCOMPARE(f.dialogs->count("message"), 1);
    QCOMPARE(int(f.w().book().PageCount), 2);

    // F4: one save dialog.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f.w(), Qt::Key_F4);
    QCOMPARE(f.dialogs->count("save"), 1);
    // F9: one clone.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f.w(), Qt::Key_F9);
    // F9 clones one page, so the count goes from 2 back to 3, not higher.
    QCOMPARE(int(f.w().book().PageCount), 3);
}

// bconf is disabled, yet F6 still shows the properties sheet: the keys do not depend on their
// buttons being enabled.
void MainWindowTest::shortcutsActWhileTheirButtonIsDisabled() {
    Fixture f;
    QVERIFY(!f.find("bconf")->isEnabled());
    QTest::keyClick(&f.w(), Qt::Key_F6);
    QCOMPARE(f.w().currentSheet(), sheet::Properties);

    // F5 with no page shown does nothing; F7 goes back to the pages, which is the chooser while no
    // page exists; F8 the chooser.
    QTest::keyClick(&f.w(), Qt::Key_F5);
    QCOMPARE(f.w().currentSheet(), sheet::Properties);
    QTest::keyClick(&f.w(), Qt::Key_F7);
    QCOMPARE(f.w().currentSheet(), sheet::Chooser);
    f.w().showSheet(sheet::Properties);
    QTest::keyClick(&f.w(), Qt::Key_F8);
    QCOMPARE(f.w().currentSheet(), sheet::Chooser);

    // The chooser is not opened when the book is full.
    f.w().showSheet(sheet::Start);
    // With PageCount at 100 the book counts as full, so F8 leaves the start sheet in place.
    f.w().book().PageCount = 100;
    QTest::keyClick(&f.w(), Qt::Key_F8);
    QCOMPARE(f.w().currentSheet(), sheet::Start);

    // F5 with a page shown hides the navigation panel and shows the export sheet.
    f.w().book().PageCount = 1;
    // CurrentPage 1 counts as a page being shown, which F5 needs before it opens the export sheet.
    f.w().book().CurrentPage = 1;
    f.find("panelsonavega")->show();
    QTest::keyClick(&f.w(), Qt::Key_F5);
    QCOMPARE(f.w().currentSheet(), sheet::Export);
    QVERIFY(f.find("panelsonavega")->isHidden());
}

// A Cancel answer makes close() return false and the window stay visible; the question's text,
// title, icon and buttons are taken from the last record in dialogs.
void MainWindowTest::closeAsksFirst() {
    Fixture f;
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    f.dialogs->buttons = {QMessageBox::Cancel};
    QVERIFY(!f.w().close());
    QVERIFY(f.w().isVisible());
    const Asked& asked = f.dialogs->asked.back();
    QCOMPARE(asked.text, QStringLiteral("Do you really want to exit?"));
    QCOMPARE(asked.title, QStringLiteral("Tabrix"));
    QCOMPARE(asked.icon, QMessageBox::NoIcon);
    QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);

    // The close button of the toolbar goes through the same question.
    f.dialogs->buttons = {QMessageBox::Ok};
    // The toolbar button asks the same question again; answering Ok hides the window, and two
    // questions are now on record.
    f.find<QAbstractButton>("SpeedButton169")->click();
    QVERIFY(!f.w().isVisible());
    QCOMPARE(f.dialogs->count("message"), 2);
}

// The fixture has no help file, so F1 warns and offers the web site with Yes and No; answering No
// leaves nothing opened.
void MainWindowTest::helpWithoutAHelpFileOffersTheWebSite() {
    Fixture f;
    f.dialogs->buttons = {QMessageBox::No};
    QTest::keyClick(&f.w(), Qt::Key_F1);
    QCOMPARE(f.dialogs->count("message"), 1);
    const Asked& asked = f.dialogs->asked.back();
    QVERIFY(asked.text.contains(QStringLiteral("web site")));
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(asked.title, QStringLiteral("Tabrix"));
}

// The temporary folder bin/.tmpkib/ exists while the window lives and is removed, together with a
// file written into it, when window.reset() destroys the window.
void MainWindowTest::tempFolderLivesWithTheWindow() {
    QString temp;
    {
        Fixture f;
        temp = f.w().folders().TempFolder;
        QCOMPARE(temp, f.path("bin/.tmpkib/"));
        QVERIFY(QFileInfo(temp).isDir());
        QFile scratch(temp + QStringLiteral("preview.html"));
        QVERIFY(scratch.open(QIODevice::WriteOnly));
        scratch.close();
        f.window.reset();
        QVERIFY(!QFileInfo::exists(temp));
    }
}

// fix takes the program path, the home folder, the working folder and the system temporary folder;
// every folder it returns ends in a slash, as "/work" becoming "/work/" shows.
void MainWindowTest::programFolders() {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("bin"));

    // A writable program folder holds the temporary folder; the configuration stays beside the program.
    auto local = ProgramFolders::fix(dir.path() + QStringLiteral("/bin/tabrix"), QStringLiteral("/home/ana"),
                                     QStringLiteral("/work"), QStringLiteral("/tmp"));
    // The program folder is the executable's folder, and here the configuration shares it.
    QCOMPARE(local.ProgramFolder, dir.path() + QStringLiteral("/bin/"));
    QCOMPARE(local.ConfigFolder, local.ProgramFolder);
    QCOMPARE(local.WorkingFolder, QStringLiteral("/work/"));
    QCOMPARE(local.TempFolder, local.ProgramFolder + QStringLiteral(".tmpkib/"));

    // Under /usr/ the configuration lives in the home folder; a program folder that cannot hold the
    // temporary folder sends it to a folder of this user and this process.
    auto installed = ProgramFolders::fix(QStringLiteral("/nonexistent/usr/bin/tabrix"),
                                         QStringLiteral("/home/ana"), QStringLiteral("/work/"), dir.path());
    // A program path containing /usr/ puts the configuration under the home folder: the expected
    // value is the home string with "//" appended.
    QCOMPARE(installed.ProgramFolder, QStringLiteral("/nonexistent/usr/bin/"));
    QCOMPARE(installed.ConfigFolder, QStringLiteral("/home/ana//"));
    // The temporary folder becomes the system temporary folder plus "tabrix-" with the user id,
    // then the process id, so two users or two running copies never share one.
    QCOMPARE(installed.TempFolder,
             dir.path() +
                 QStringLiteral("/tabrix-%1/%2/").arg(qulonglong(getuid())).arg(qlonglong(getpid())));
    // createTempFolder and removeTempFolder make and delete exactly TempFolder.
    installed.createTempFolder();
    QVERIFY(QFileInfo(installed.TempFolder).isDir());
    installed.removeTempFolder();
    QVERIFY(!QFileInfo::exists(installed.TempFolder));

    // Even when it could write there (root, or a prefix of the user's own), an installed program keeps
    // its scratch files out of the program folder.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("usr/bin")));
    auto writable = ProgramFolders::fix(dir.path() + QStringLiteral("/usr/bin/tabrix"),
                                        QStringLiteral("/home/ana"), QStringLiteral("/work/"), dir.path());
    QCOMPARE(writable.ConfigFolder, QStringLiteral("/home/ana//"));
    // A writable path under usr/bin still gets the same temporary folder as the unwritable one,
    // since both use the same base folder and this process.
    QCOMPARE(writable.TempFolder, installed.TempFolder);
}

// The fixture's program lives in bin/, so the help page under share/tabrix/help/ is found beside
// bin/ and opened without any question.
void MainWindowTest::helpPagesOfAnInstalledProgram() {
    Fixture f;
    // Installed: the program in bin/, its help pages in share/tabrix/help/.
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("share/tabrix/help")));
    const QString page = f.path("share/tabrix/help/tabrix_en.htm");
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    UrlCatcher catcher;
    // File URLs go to catcher.open instead of the desktop; the handler is removed right after each
    // key press so it does not outlive the catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QTest::keyClick(&f.w(), Qt::Key_F1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(f.dialogs->count("message"), 0);
    QCOMPARE(catcher.opened.size(), 1);
    // Canonical paths are compared because the program may build the path through "..".
    QCOMPARE(QFileInfo(catcher.opened[0].toLocalFile()).canonicalFilePath(),
             QFileInfo(page).canonicalFilePath());

    // A page beside the program comes first.
    QFile beside(f.path("bin/tabrix_en.htm"));
    QVERIFY(beside.open(QIODevice::WriteOnly));
    beside.close();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QTest::keyClick(&f.w(), Qt::Key_F1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.opened.size(), 2);
    // Once bin/tabrix_en.htm exists, that path is opened instead of the shared one.
    QCOMPARE(catcher.opened[1].toLocalFile(), f.path("bin/tabrix_en.htm"));
}

// Filters are name|patterns pairs: ';' between patterns becomes a space, a "*.*" pattern becomes
// "*", pairs are joined with ";;", and a trailing name without patterns is dropped.
void MainWindowTest::fileFiltersInQtNotation_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("save") << "KIB|*.kibe;*.kib;*.xml|*.*|*.*"
                          << "KIB (*.kibe *.kib *.xml);;*.* (*)";
    QTest::newRow("open") << "Libros KIB|*.kibe;*.xml;*.kib"
                          << "Libros KIB (*.kibe *.xml *.kib)";
    QTest::newRow("dangling name") << "Images|*.png|Other"
                                   << "Images (*.png)";
}

void MainWindowTest::fileFiltersInQtNotation() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(qtFileFilter(filter), qt);
}

// The splash is 240 by 200 pixels, and its version label lbsplash sits at y 156 across the full
// width.
void MainWindowTest::splashShowsTheVersion() {
    SplashWindow splash;
    QCOMPARE(splash.size(), QSize(240, 200));
    QCOMPARE(splash.objectName(), QStringLiteral("frmsplash"));
    auto* label = splash.findChild<QLabel*>(QStringLiteral("lbsplash"));
    QVERIFY(label);
    QCOMPARE(label->text(), QString::fromUtf8(kVersionText));
    QCOMPARE(label->y(), 156);
    QCOMPARE(label->width(), 240);
}

// QTEST_MAIN supplies main; the moc include is needed because this file itself defines classes
// with Q_OBJECT.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
