// The two text editor windows on the page editors' HTML panes: what opens them, confirming, closing,
// the formatting controls and pasting from other programs. Expected HTML is written out by hand.
#include "GuiTestSupport.h"

#include "editor/PageEditor.h"
#include "editor/PanelButton.h"
#include "editor/TypeChooser.h"
#include "shared/HtmlView.h"
#include "tools/LineEditSpelling.h"
#include "tools/PlainTextEditor.h"
#include "tools/RichTextBox.h"
#include "tools/SpellCheck.h"
#include "tools/SpellChecker.h"
#include "tools/SpellHighlighter.h"
#include "tools/TextEditors.h"
#include "tools/VisualTextEditor.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

void clickOn(QWidget* w, QPoint at = {4, 4}) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// A new page of a type, chosen as the author does.
void choose(Fixture& f, int type) {
    f.w().runCommand(Command::NewPage);
    clickOn(f.w().findChild<PageEditor*>(QStringLiteral("pageEditor"))->chooser()->typeButton(type));
}

// A button of one editor window (the main window has buttons of the same names).
void press(QWidget* window, const char* button) {
    auto* b = window->findChild<QToolButton*>(QString::fromLatin1(button));
    QVERIFY2(b, button);
    b->click();
}

} // namespace

class TextEditorsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void everyTriggerOpensItsEditorOnItsPane();
    void visualEditorConfirmsAgainAndCloses();
    void typingWhereTheEditorOpensTakesTheTextsFormat();
    void formattingControls();
    void plainEditor();
    void pastingKeepsOnlyTheDialect();
    void boxRoundTrip();
    void misspeltWordsAreFound();
    void spellingInTheEditorsAndFields();
};

void TextEditorsTest::initTestCase() {
    // The author's word lists go to a folder of the test's own.
    QStandardPaths::setTestModeEnabled(true);
    for (const char* code : {"ENG", "ESP"})
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/tabrix/words-%1.txt").arg(QLatin1String(code)));
}

void TextEditorsTest::everyTriggerOpensItsEditorOnItsPane() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* navtexto = f.find<HtmlView>("navtexto");
    QVERIFY(navtexto);
    navtexto->setHtmlSource(QStringLiteral("<b>Sun</b>"));
    clickOn(navtexto->viewport());
    auto* visual = f.find<VisualTextEditor>("visualEditor");
    QVERIFY(visual && visual->isVisible() && visual->isModal());
    TextEditors& editors = TextEditors::of(navtexto);
    QCOMPARE(editors.currentPane(), navtexto);
    QCOMPARE(visual->box()->toPlainText(), QStringLiteral("Sun"));
    QVERIFY(visual->box()->runs().at(0).attributes.bold);
    press(visual, "closeButton");
    QVERIFY(!visual->isVisible());

    press(&f.w(), "editar");
    auto* plain = f.find<PlainTextEditor>("plainEditor");
    QVERIFY(plain && plain->isVisible());
    QCOMPARE(editors.currentPane(), navtexto);
    QCOMPARE(plain->textBox()->toPlainText(), QStringLiteral("<b>Sun</b>"));
    press(plain, "closeButton");
    QVERIFY(!plain->isVisible());

    choose(f, 15);
    auto* navmenu = f.find<HtmlView>("navmenu");
    navmenu->setHtmlSource(QStringLiteral("menu<br>text"));
    clickOn(navmenu->viewport());
    QVERIFY(visual->isVisible());
    QCOMPARE(editors.currentPane(), navmenu);
    QCOMPARE(visual->box()->toPlainText(), QStringLiteral("menu\ntext"));
    visual->reject();
    press(&f.w(), "SpeedButton98");
    QVERIFY(plain->isVisible());
    QCOMPARE(editors.currentPane(), navmenu);
    QCOMPARE(plain->textBox()->toPlainText(), QStringLiteral("menu\ntext"));
    plain->reject();

    // A drag across the pane selects text and opens nothing.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF at = type == QEvent::MouseButtonPress ? QPointF(2, 2) : QPointF(60, 2);
        QMouseEvent e(type, at, navmenu->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(navmenu->viewport(), &e);
    }
    QVERIFY(!visual->isVisible());
}

void TextEditorsTest::visualEditorConfirmsAgainAndCloses() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* pane = f.find<HtmlView>("navtexto");
    pane->setHtmlSource(QStringLiteral("<b>bold</b> a &lt; b"));
    clickOn(pane->viewport());
    auto* visual = f.find<VisualTextEditor>("visualEditor");
    RichTextBox* box = visual->box();
    QCOMPARE(box->toPlainText(), QStringLiteral("bold a < b"));
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, " & c");
    press(visual, "confirmButton");
    const QString first = QStringLiteral("<b>bold</b> a &lt; b &amp; c</font></p>");
    QCOMPARE(pane->htmlSource(), first);
    QVERIFY(visual->isVisible());

    // Confirming again replaces the pane once more: bold taken off the whole text.
    box->selectAll();
    press(visual, "boldButton");
    press(visual, "confirmButton");
    const QString second = QStringLiteral("bold a &lt; b &amp; c</font></p>");
    QCOMPARE(pane->htmlSource(), second);

    // Typing and closing without confirming leaves the pane as it was.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, " lost");
    press(visual, "closeButton");
    QCOMPARE(pane->htmlSource(), second);

    // The page stores what the pane holds.
    f.w().showSheet(sheet::Transit);
    QCOMPARE(f.w().book().text(1, 0), second.toStdU16String());

    // Reopening shows the confirmed text exactly; an empty pane shows an empty box, and confirming an
    // empty box empties the pane.
    f.w().showSheet(2 + 6);
    clickOn(pane->viewport());
    QCOMPARE(box->toPlainText(), QStringLiteral("bold a < b & c"));
    press(visual, "closeButton");
    pane->setHtmlSource(QString());
    clickOn(pane->viewport());
    QVERIFY(box->toPlainText().isEmpty());
    pane->setHtmlSource(QStringLiteral("stale"));
    press(visual, "confirmButton");
    QCOMPARE(pane->htmlSource(), QString());
    press(visual, "closeButton");
}

// The editor opens with the caret before the first character: the size list shows that character's
// size, and what is typed there takes its format, not the box's own font.
void TextEditorsTest::typingWhereTheEditorOpensTakesTheTextsFormat() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* pane = f.find<HtmlView>("navtexto");
    const QString heading = QStringLiteral("<font face=\"Verdana\" size=\"24\" color=\"#1F7A8C\"><b>");
    pane->setHtmlSource(heading + QStringLiteral("ello</font></p>"));
    clickOn(pane->viewport());
    auto* visual = f.find<VisualTextEditor>("visualEditor");
    QCOMPARE(visual->findChild<QComboBox*>(QStringLiteral("fontSize"))->currentText(), QStringLiteral("24"));
    QTest::keyClicks(visual->box(), QStringLiteral("H"));
    press(visual, "confirmButton");
    QCOMPARE(pane->htmlSource(), heading + QStringLiteral("Hello</b></font></p>"));
    press(visual, "closeButton");
}

void TextEditorsTest::formattingControls() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* pane = f.find<HtmlView>("navtexto");
    pane->setHtmlSource(QStringLiteral("word rest<br>next"));
    clickOn(pane->viewport());
    auto* visual = f.find<VisualTextEditor>("visualEditor");
    RichTextBox* box = visual->box();
    visual->chooseFont = [](QWidget*, const QFont&) { return std::optional<QString>("Courier New"); };
    visual->chooseColour = [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(255, 0, 0)); };
    QTextCursor c = box->textCursor();
    c.setPosition(0);
    c.setPosition(4, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    auto* sizes = f.find<QComboBox>("fontSize");
    sizes->setCurrentText(QStringLiteral("24"));
    emit sizes->textActivated(QStringLiteral("24"));
    press(visual, "fontButton");
    press(visual, "colourButton");
    press(visual, "italicButton");
    press(visual, "underlineButton");
    press(visual, "alignCentreButton");
    // The caret readout: inside the word its size, after it the size of the rest.
    c.setPosition(2);
    box->setTextCursor(c);
    QCOMPARE(sizes->currentText(), QStringLiteral("24"));
    c.setPosition(7);
    box->setTextCursor(c);
    QCOMPARE(sizes->currentText(), QStringLiteral("12"));
    c.setPosition(12);
    box->setTextCursor(c);
    press(visual, "alignRightButton");
    press(visual, "confirmButton");
    // The dialect's order: paragraph, then font, then style, each closing what it opened before.
    QCOMPARE(pane->htmlSource(),
             QStringLiteral(
                 "<p align=\"center\"><font face=\"Courier New\" size=\"24\" color=\"#FF0000\"><i><u>word"
                 "</font><font face=\"Arial\" size=\"12\" color=\"#000000\"></u></i> rest<br></p>"
                 "<p align=\"right\">next</font></p>"));
    // The view backgrounds are for looking only.
    press(visual, "creamBackground");
    QCOMPARE(box->palette().color(QPalette::Base), QColor(0, 128, 255));
    press(visual, "darkBackground");
    QCOMPARE(box->palette().color(QPalette::Base), QColor(51, 51, 51));
    press(visual, "confirmButton");
    QVERIFY(!pane->htmlSource().contains(QStringLiteral("333333")));
    visual->reject();
}

void TextEditorsTest::plainEditor() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* pane = f.find<HtmlView>("navtexto");
    auto* plain = [&] {
        pane->setHtmlSource(QStringLiteral("one<br>two"));
        press(&f.w(), "editar");
        return f.find<PlainTextEditor>("plainEditor");
    }();
    QCOMPARE(plain->textBox()->toPlainText(), QStringLiteral("one\ntwo"));
    plain->textBox()->setPlainText(QStringLiteral("one\n<b>two</b>"));
    press(plain, "confirmButton");
    QCOMPARE(pane->htmlSource(), QStringLiteral("<font size=\"12\">one<br><b>two</b></font>"));
    QVERIFY(plain->isVisible());
    // A text that mentions size anywhere goes in without the wrapper, tags as typed.
    plain->textBox()->setPlainText(QStringLiteral("<font size=\"20\">big</font>\n<i>x</i>"));
    press(plain, "confirmButton");
    QCOMPARE(pane->htmlSource(), QStringLiteral("<font size=\"20\">big</font><br><i>x</i>"));
    plain->textBox()->setPlainText(QStringLiteral("not kept"));
    press(plain, "closeButton");
    QCOMPARE(pane->htmlSource(), QStringLiteral("<font size=\"20\">big</font><br><i>x</i>"));
}

void TextEditorsTest::pastingKeepsOnlyTheDialect() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* pane = f.find<HtmlView>("navtexto");
    pane->setHtmlSource(QString());
    clickOn(pane->viewport());
    auto* visual = f.find<VisualTextEditor>("visualEditor");
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral(
        "<html><head><style>p { margin: 3em }</style><script>alert(1)</script></head><body>"
        "<h1 class=\"t\" style=\"font-family: Georgia\">Title</h1>"
        "<p style=\"text-align: center\">Go <a href=\"http://x.org/?a=1&amp;b=2\" target=\"_blank\">here</a> "
        "<img src=\"cat.png\" width=\"10\"> <span style=\"color: #00ff00; font-weight: "
        "bold\">green</span></p>"
        "<table border=1><tr><td>cell</td></tr></table><div onclick=\"evil()\">end</div></body></html>"));
    data->setText(QStringLiteral("plain"));
    QApplication::clipboard()->setMimeData(data);
    visual->box()->paste();
    press(visual, "confirmButton");
    const QString html = pane->htmlSource();
    const QStringList allowed = {"p", "font", "b", "i", "u", "br", "a", "img"};
    QRegularExpression tag(QStringLiteral("<\\s*/?\\s*([A-Za-z0-9]+)"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(1).toLower();
        QVERIFY2(allowed.contains(name), qPrintable(name + QStringLiteral(" in ") + html));
    }
    for (const char* gone : {"alert", "evil", "margin", "class", "style", "target", "onclick", "width"})
        QVERIFY2(!html.contains(QLatin1String(gone)),
                 qPrintable(QLatin1String(gone) + QStringLiteral(" in ") + html));
    for (const char* kept : {"Title", "cell", "end", "<a href=\"http://x.org/?a=1&amp;b=2\"  >here</a>",
                             "<img src=\"cat.png\"   >", "<p align=\"center\">", "color=\"#00FF00\"><b>green",
                             "face=\"Georgia\""})
        QVERIFY2(html.contains(QString::fromUtf8(kept)),
                 qPrintable(QString::fromUtf8(kept) + QStringLiteral(" not in ") + html));
    visual->reject();
}

namespace {

// The spans of a block that its highlighter underlines as misspelt.
QList<WordRange> waves(const QTextBlock& block) {
    QList<WordRange> out;
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            out.append({r.start, r.length});
    return out;
}

} // namespace

// Dialect texts as the editor writes them (a line feed formatted as the character before it) go through
// the box and come back byte for byte: typed markup characters, empty lines, a last line feed,
// alignments, fonts and styles, links and images.
void TextEditorsTest::boxRoundTrip() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* pane = f.find<HtmlView>("navtexto");
    auto* visual = [&] {
        clickOn(pane->viewport());
        return f.find<VisualTextEditor>("visualEditor");
    }();
    visual->reject();
    const QString texts[] = {
        QStringLiteral("a &lt;b&gt; &amp;amp; \"q\" 'x' \u00f1<br><br>end<br></font></p>"),
        QStringLiteral(
            "<p align=\"right\"><font face=\"Times New Roman\" size=\"30\" color=\"#102030\"><i>one<br></p>"
            "<p align=\"center\"><b>two<br></font><font face=\"Arial\" size=\"12\" "
            "color=\"#000000\"></b></i><u>three</u></font></p>"),
        QStringLiteral(
            "see <a href=\"http://x.org/?a=1&amp;b=2\"  >this</a> and <img src=\"cat.png\"   ></font></p>"),
        // Empty lines formatted otherwise than the line before them, two of them at the start of a run
        // that goes on after them, one a run of its own; then a last line aligned otherwise.
        QStringLiteral(
            "<font face=\"Arial\" size=\"30\" color=\"#000000\">one<br></font><font face=\"Verdana\" "
            "size=\"12\" color=\"#FF0000\"><br><br>two<br></font><font face=\"Arial\" size=\"30\" "
            "color=\"#000000\"><u><br><p align=\"center\"></font><font face=\"Verdana\" "
            "size=\"12\" color=\"#FF0000\"></u>three</font></p>"),
    };
    for (const QString& html : texts) {
        pane->setHtmlSource(html);
        clickOn(pane->viewport());
        press(visual, "confirmButton");
        QCOMPARE(pane->htmlSource(), html);
        visual->reject();
    }
}

void TextEditorsTest::misspeltWordsAreFound() {
    struct Case {
        const char* code;
        QString text;
        QList<WordRange> expected;
    };
    const Case cases[] = {
        {"ENG", QStringLiteral("The elefant is big"), {{4, 7}}},
        {"ENG", QStringLiteral("The elephant is big"), {}},
        {"ESP", QStringLiteral("El perro es grnade"), {{12, 6}}},
        {"ESP", QStringLiteral("El perro es grande y pequeño"), {}},
        {"GAL", QStringLiteral("A casa é grande"), {}},
        // Markup, addresses and words with digits are not words to check.
        {"ENG",
         QStringLiteral("<font face=\"Zqxv\">big</font> &nbsp; [[http://qzx.org/wqz][house]] {{zqx.png}} "
                        "www.qzxw.com m@qzx.org A4x"),
         {}},
        // Asturian has no dictionary: nothing is checked.
        {"AST", QStringLiteral("zzqx qqzx"), {}},
    };
    for (const Case& c : cases) {
        SpellChecker& checker = SpellChecker::forLanguage(QString::fromLatin1(c.code));
        QCOMPARE(checker.hasDictionary(), QByteArray(c.code) != "AST");
        // Dictionaries load on a thread of their own.
        QTRY_VERIFY_WITH_TIMEOUT(checker.ready() || !checker.hasDictionary(), 60000);
        QCOMPARE(misspeltWords(checker, c.text), c.expected);
    }
}

void TextEditorsTest::spellingInTheEditorsAndFields() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* pane = f.find<HtmlView>("navtexto");
    pane->setHtmlSource(QStringLiteral("The elefant ate a banana"));
    clickOn(pane->viewport());
    auto* visual = f.find<VisualTextEditor>("visualEditor");
    RichTextBox* box = visual->box();
    QCOMPARE(visual->findChild<QComboBox*>("spellingLanguage")->currentIndex(),
             5); // English, as the interface
    const QTextBlock block = box->document()->firstBlock();
    QTRY_COMPARE_WITH_TIMEOUT(waves(block), (QList<WordRange>{{4, 7}}), 60000);
    // The marks are no formatting of the text.
    press(visual, "confirmButton");
    QCOMPARE(pane->htmlSource(), QStringLiteral("The elefant ate a banana</font></p>"));

    // A suggestion from the right-click menu replaces the word.
    {
        QTextCursor at(block);
        at.setPosition(6);
        QMenu menu;
        box->extendContextMenu(&menu, at);
        QAction* elephant = nullptr;
        for (QAction* a : menu.actions())
            if (a->text() == QStringLiteral("elephant")) elephant = a;
        QVERIFY(elephant);
        QVERIFY(menu.findChild<QAction*>("spellAdd"));
        elephant->trigger();
        QCOMPARE(box->toPlainText(), QStringLiteral("The elephant ate a banana"));
        QVERIFY(waves(box->document()->firstBlock()).isEmpty());
    }

    // Another language from the list; Asturian says it checks nothing.
    auto* languages = visual->findChild<QComboBox*>("spellingLanguage");
    box->setPlainText(QStringLiteral("El perro es grnade"));
    emit languages->activated(0);
    QTRY_COMPARE_WITH_TIMEOUT(waves(box->document()->firstBlock()), (QList<WordRange>{{12, 6}}), 60000);
    QVERIFY(!visual->findChild<QLabel*>("spellingNote")->isVisibleTo(visual));
    emit languages->activated(8);
    QVERIFY(waves(box->document()->firstBlock()).isEmpty());
    auto* note = visual->findChild<QLabel*>("spellingNote");
    QVERIFY(note->isVisibleTo(visual));
    QCOMPARE(note->text(), QStringLiteral("No dictionary for this language: spelling is not checked."));
    visual->reject();

    // The page's text fields, in the interface language; a word added to the dictionary is marked no
    // more, here and in the next run (the author's list).
    auto* alt = f.find<QLineEdit>("altimtx");
    alt->setText(QStringLiteral("a smal cat"));
    auto* marks = alt->findChild<LineEditSpelling*>();
    QVERIFY(marks);
    QCOMPARE(marks->marked(), (QList<WordRange>{{2, 4}}));
    QMenu menu;
    addSpellingEntries(&menu, SpellChecker::forInterface(), alt->text(), 3, [](WordRange, const QString&) {});
    menu.findChild<QAction*>("spellAdd")->trigger();
    QVERIFY(marks->marked().isEmpty());
    QVERIFY(readAll(SpellChecker::forLanguage(QStringLiteral("ENG")).wordListPath()).contains("smal\n"));

    choose(f, 1);
    auto* question = f.find<QPlainTextEdit>("memult");
    question->setPlainText(QStringLiteral("Wich one is smal?"));
    QCOMPARE(waves(question->document()->firstBlock()), (QList<WordRange>{{0, 4}}));
    press(&f.w(), "editar");
    auto* plain = f.find<PlainTextEditor>("plainEditor");
    plain->textBox()->setPlainText(QStringLiteral("<font size=\"12\">A gren tree</font>"));
    QCOMPARE(waves(plain->textBox()->document()->firstBlock()), (QList<WordRange>{{18, 4}}));
    plain->reject();
}

QTEST_MAIN(TextEditorsTest)
#include "tst_texteditors.moc"
