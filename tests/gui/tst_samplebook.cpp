// The sample book with one page of every type, opened in the editor as a teacher opens it and stepped
// through page by page: every page shows its own type's panel, with what the book holds in its fields.
#include "GuiTestSupport.h"
#include "PanelBindingsTable.h"

#include "app/SheetRegistry.h"
#include "app/UnsavedChanges.h"
#include "book/Book.h"
#include "editor/PageEditor.h"
#include "editor/PageSnapshot.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

#include <map>
#include <set>

using namespace tabrix;
using namespace tabrix::test;

namespace {

PageEditor& editorOf(Fixture& f) {
    return *f.w().findChild<PageEditor*>(QStringLiteral("pageEditor"));
}

// The text a control shows, whatever kind of text control it is; a null string for other controls.
QString shownText(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return e->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    return {};
}

// What a few pages hold, read off `tabrix-cli dump` of the sample and written here by hand: the page,
// a control of its panel and the text it shows (a name edit shows the file's name).
struct Shown {
    int page;
    const char* control;
    const char* text;
};
const Shown kShown[] = {
    {1, "txtcabe", "Which animal can fly?"},
    {10, "txtcabe", "Look at the boat"},
    // The address the player frames is the page's text (the book attaches the activity's file).
    {16, "txexterna", "recursos/shells.html"},
    {24, "txtescolle1", "an apple"},
    {24, "txtescolle4", "a boat"},
    {25, "clockTime", "10:30"},
    {26, "txtsuma4", "24"},
    {26, "txtsuma3", "13"},
    {29, "txtcabe", "The sea"},
    {37, "txpira4", "star"},
    {38, "resplan", "star"},
    {38, "botonplantillatx", "Back to the start"},
    {40, "editfrac2", "4"},
    {40, "modofrac1", "+"},
    {43, "palabra_ortograf", "house"},
    {43, "otras_ortograf", "sz"},
    {45, "texto_dictado", "The boat sails on the blue sea."},
    {46, "relaciona3tx3", "tweet"},
    {47, "clasifica2catx1", "Fruit"},
    {47, "clasifica2catx3", "Toys"},
    {47, "clasifica2paltx1", "apple"},
    {47, "clasifica2detx2", "Animals"},
    {48, "frases2tx2", "The bird flies."},
    {50, "letrastx2", "dog"},
    {51, "cadros2txnumero", "6"},
    {51, "txtcabe", "Remember the pictures"},
};

// Buttons the book ticks (or leaves unticked) on a few pages.
struct Ticked {
    int page;
    const char* control;
    bool on;
};
const Ticked kTicked[] = {
    {24, "chescolle1", true},       {24, "chescolle2", false}, {24, "chescolle3", true},
    {25, "chhora1", true},          {25, "chhora2", false},    {26, "chopera1", true},
    {45, "chkerros_dictado", true}, {51, "cdr_visible", true}, {51, "chcadros2numeros", true},
};

} // namespace

class SampleBookTest : public QObject {
    Q_OBJECT
  private slots:
    void everyPageShowsItsPanelFilled();
    void walkingTheBookChangesNothing_data();
    void walkingTheBookChangesNothing();
};

void SampleBookTest::everyPageShowsItsPanelFilled() {
    Fixture f;
    const QString book = copySample(f);
    QVERIFY(!book.isEmpty());
    f.w().resize(1100, 760);
    f.w().show();
    f.w().openBookFile(book);
    QCOMPARE(int(f.w().book().PageCount), 51);

    std::map<int, std::vector<BoundSlot>> bound;
    for (const BoundSlot& b : handWrittenBindings())
        bound[b.type].push_back(b);

    PageEditor& editor = editorOf(f);
    // The opened book stands on page 1; the Pages command shows it.
    editor.bpaxinas();
    for (int page = 1; page <= 51; ++page) {
        if (page > 1) editor.forward();
        // Page n of the sample is of type n.
        QCOMPARE(int(f.w().book().CurrentPage), page);
        QCOMPARE(int(f.w().currentPageType()), page);
        QCOMPARE(f.w().currentSheet(), sheet::FirstPageType + page - 1);
        QWidget* panel = f.w().sheetWidget(f.w().currentSheet());
        QVERIFY(panel && panel->isVisible());

        // Every text the book holds in a text slot of the type shows in its edit, and at least one
        // text, picture or sound of the page shows.
        int filled = 0;
        for (const BoundSlot& b : bound[page]) {
            const QStringList names = QString::fromStdString(b.control).split(QLatin1Char('|'));
            // Type 26 fills only the operand edits of the chosen operation; the clock shows its time
            // from two slots (kShown).
            if (b.kind == Bound::Text && !f.w().book().at(page, b.slot).empty() && page != 26 && page != 25) {
                const std::string& stored = f.w().book().at(page, b.slot);
                const auto* edit = panel->findChild<QWidget*>(names.first());
                QVERIFY2(edit, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(names.first())));
                QCOMPARE(shownText(edit), QString::fromStdString(stored));
            }
            if (b.kind == Bound::Text || b.kind == Bound::Wide || b.kind == Bound::Image ||
                b.kind == Bound::Sound || b.kind == Bound::CommaList) {
                for (const QString& name : names)
                    if (const auto* w = panel->findChild<QWidget*>(name); w && !shownText(w).isEmpty()) {
                        ++filled;
                        break;
                    }
            }
        }
        if (!bound[page].empty() && page != 36 && page != 49) // 36 and 49 hold only grids
            QVERIFY2(filled > 0, qPrintable(QStringLiteral("page %1 shows nothing").arg(page)));

        for (const Shown& s : kShown)
            if (s.page == page) {
                const auto* w = f.w().findChild<QWidget*>(QString::fromLatin1(s.control));
                QVERIFY2(w, s.control);
                QVERIFY2(w->isVisible(), s.control);
                QCOMPARE(shownText(w), QString::fromUtf8(s.text));
            }
        for (const Ticked& t : kTicked)
            if (t.page == page) {
                const auto* b = panel->findChild<QAbstractButton*>(QString::fromLatin1(t.control));
                QVERIFY2(b, t.control);
                QCOMPARE(b->isChecked(), t.on);
            }
    }
}

void SampleBookTest::walkingTheBookChangesNothing_data() {
    QTest::addColumn<QString>("sample");
    QTest::newRow("every type") << QStringLiteral("everything");
    QTest::newRow("animals") << QStringLiteral("animals");
}

// A teacher who only looks leaves the book as it was opened: stepping through every page with the page
// keys stores each panel without an edit, and no panel may store what the book file would keep
// otherwise than it was read (the window title would show "*").
void SampleBookTest::walkingTheBookChangesNothing() {
    QFETCH(QString, sample);
    Fixture f;
    const QString book = copySample(f, sample);
    QVERIFY(!book.isEmpty());
    f.w().resize(1100, 760);
    f.w().show();
    f.w().openBookFile(book);
    QVERIFY(!f.w().windowTitle().contains(QLatin1Char('*')));
    const int count = f.w().book().PageCount;
    QVERIFY(count > 1);
    const PageSnapshot opened = PageSnapshot::of(f.w().book());

    PageEditor& editor = editorOf(f);
    editor.bpaxinas();
    QTRY_COMPARE(int(f.w().book().CurrentPage), 1);
    // The page keys act on the window when no text field has the focus.
    QWidget* button = f.find("SpeedButton13");
    button->setFocus();
    // Each page is checked as it is left, and put back as it was read, so that a failure names every
    // page that changes and the slots it changed.
    QStringList wrong;
    for (int page = 1; page <= count; ++page) {
        QTRY_COMPARE(int(f.w().book().CurrentPage), page);
        if (f.w().changes().isModified()) {
            const PageSnapshot now = PageSnapshot::of(f.w().book());
            const PageRecord& was = opened.records[page - 1];
            const PageRecord& is = now.records[page - 1];
            QString diff;
            for (int s = 0; s < kSlotCount; ++s)
                if (was[s] != is[s])
                    diff += QStringLiteral(" %1: '%2' -> '%3'")
                                .arg(s)
                                .arg(QString::fromStdString(was[s]), QString::fromStdString(is[s]));
            if (opened.texts[page - 1] != now.texts[page - 1]) diff += QStringLiteral(" texts");
            wrong
                << QStringLiteral("page %1 (type %2):%3").arg(page).arg(QString::fromStdString(was[0]), diff);
            // Put the page back and step on without storing it again.
            f.w().showSheet(sheet::Transit);
            opened.applyTo(f.w().book());
            if (page == count) break;
            f.w().book().CurrentPage = page + 1;
            editor.bpaxinas();
            continue;
        }
        if (page < count) QTest::keyClick(button, Qt::Key_PageUp);
    }
    for (int page = count; page > 1; --page)
        QTest::keyClick(button, Qt::Key_PageDown);
    QTRY_COMPARE(int(f.w().book().CurrentPage), 1);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QVERIFY(!f.w().changes().isModified());
    QTRY_VERIFY2(!f.w().windowTitle().contains(QLatin1Char('*')), qPrintable(f.w().windowTitle()));
}

QTEST_MAIN(SampleBookTest)
#include "tst_samplebook.moc"
