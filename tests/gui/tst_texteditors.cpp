// The two text editor windows on the page editors' HTML panes: what opens them, confirming, closing,
// the formatting controls and pasting from other programs. Expected HTML is written out by hand.
#include "GuiTestSupport.h"

#include "editor/HtmlView.h"
#include "editor/PageEditor.h"
#include "editor/PanelButton.h"
#include "editor/TypeChooser.h"
#include "tools/RichTextBox.h"
#include "tools/TextEditors.h"
#include "tools/Tfeditor1.h"
#include "tools/Tfeditortexto.h"

#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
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
    void everyTriggerOpensItsEditorOnItsPane();
    void visualEditorConfirmsAgainAndCloses();
    void formattingControls();
    void plainEditor();
    void pastingKeepsOnlyTheDialect();
};

void TextEditorsTest::everyTriggerOpensItsEditorOnItsPane() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* navtexto = f.find<HtmlView>("navtexto");
    QVERIFY(navtexto);
    navtexto->setHtmlSource(QStringLiteral("<b>Sun</b>"));
    clickOn(navtexto->viewport());
    auto* visual = f.find<Tfeditor1>("feditor1");
    QVERIFY(visual && visual->isVisible() && visual->isModal());
    TextEditors& editors = TextEditors::of(navtexto);
    QCOMPARE(editors.currentPane(), navtexto);
    QCOMPARE(visual->box()->toPlainText(), QStringLiteral("Sun"));
    QVERIFY(visual->box()->runs().at(0).attributes.bold);
    press(visual, "SpeedButton6");
    QVERIFY(!visual->isVisible());

    press(&f.w(), "editar");
    auto* plain = f.find<Tfeditortexto>("feditortexto");
    QVERIFY(plain && plain->isVisible());
    QCOMPARE(editors.currentPane(), navtexto);
    QCOMPARE(plain->editortexto()->toPlainText(), QStringLiteral("<b>Sun</b>"));
    press(plain, "SpeedButton6");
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
    QCOMPARE(plain->editortexto()->toPlainText(), QStringLiteral("menu\ntext"));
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
    auto* visual = f.find<Tfeditor1>("feditor1");
    RichTextBox* box = visual->box();
    QCOMPARE(box->toPlainText(), QStringLiteral("bold a < b"));
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, " & c");
    press(visual, "SpeedButton5");
    const QString first = QStringLiteral("<b>bold</b> a &lt; b &amp; c</font></p>");
    QCOMPARE(pane->htmlSource(), first);
    QVERIFY(visual->isVisible());

    // Confirming again replaces the pane once more: bold taken off the whole text.
    box->selectAll();
    press(visual, "SpeedButton1");
    press(visual, "SpeedButton5");
    const QString second = QStringLiteral("bold a &lt; b &amp; c</font></p>");
    QCOMPARE(pane->htmlSource(), second);

    // Typing and closing without confirming leaves the pane as it was.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, " lost");
    press(visual, "SpeedButton6");
    QCOMPARE(pane->htmlSource(), second);

    // The page stores what the pane holds.
    f.w().showSheet(sheet::Transit);
    QCOMPARE(f.w().book().text(1, 0), second.toStdU16String());

    // Reopening shows the confirmed text exactly; an empty pane shows an empty box, and confirming an
    // empty box empties the pane.
    f.w().showSheet(2 + 6);
    clickOn(pane->viewport());
    QCOMPARE(box->toPlainText(), QStringLiteral("bold a < b & c"));
    press(visual, "SpeedButton6");
    pane->setHtmlSource(QString());
    clickOn(pane->viewport());
    QVERIFY(box->toPlainText().isEmpty());
    pane->setHtmlSource(QStringLiteral("stale"));
    press(visual, "SpeedButton5");
    QCOMPARE(pane->htmlSource(), QString());
    press(visual, "SpeedButton6");
}

void TextEditorsTest::formattingControls() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* pane = f.find<HtmlView>("navtexto");
    pane->setHtmlSource(QStringLiteral("word rest<br>next"));
    clickOn(pane->viewport());
    auto* visual = f.find<Tfeditor1>("feditor1");
    RichTextBox* box = visual->box();
    visual->chooseFont = [](QWidget*, const QFont&) { return std::optional<QString>("Courier New"); };
    visual->chooseColour = [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(255, 0, 0)); };
    QTextCursor c = box->textCursor();
    c.setPosition(0);
    c.setPosition(4, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    auto* sizes = f.find<QComboBox>("cbtamano");
    sizes->setCurrentText(QStringLiteral("24"));
    emit sizes->textActivated(QStringLiteral("24"));
    press(visual, "SpeedButton11");
    press(visual, "SpeedButton8");
    press(visual, "SpeedButton2");
    press(visual, "SpeedButton3");
    press(visual, "SpeedButton10");
    // The caret readout: inside the word its size, after it the size of the rest.
    c.setPosition(2);
    box->setTextCursor(c);
    QCOMPARE(sizes->currentText(), QStringLiteral("24"));
    c.setPosition(7);
    box->setTextCursor(c);
    QCOMPARE(sizes->currentText(), QStringLiteral("12"));
    c.setPosition(12);
    box->setTextCursor(c);
    press(visual, "SpeedButton9");
    press(visual, "SpeedButton5");
    // The dialect's order: paragraph, then font, then style, each closing what it opened before.
    QCOMPARE(pane->htmlSource(),
             QStringLiteral(
                 "<p align=\"center\"><font face=\"Courier New\" size=\"24\" color=\"#FF0000\"><i><u>word"
                 "</font><font face=\"Arial\" size=\"12\" color=\"#000000\"></u></i> rest<br></p>"
                 "<p align=\"right\">next</font></p>"));
    // The view backgrounds are for looking only.
    press(visual, "btblanco1");
    QCOMPARE(box->palette().color(QPalette::Base), QColor(0, 128, 255));
    press(visual, "btblanco2");
    QCOMPARE(box->palette().color(QPalette::Base), QColor(51, 51, 51));
    press(visual, "SpeedButton5");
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
        return f.find<Tfeditortexto>("feditortexto");
    }();
    QCOMPARE(plain->editortexto()->toPlainText(), QStringLiteral("one\ntwo"));
    plain->editortexto()->setPlainText(QStringLiteral("one\n<b>two</b>"));
    press(plain, "SpeedButton5");
    QCOMPARE(pane->htmlSource(), QStringLiteral("<font size=\"12\">one<br><b>two</b></font>"));
    QVERIFY(plain->isVisible());
    // A text that mentions size anywhere goes in without the wrapper, tags as typed.
    plain->editortexto()->setPlainText(QStringLiteral("<font size=\"20\">big</font>\n<i>x</i>"));
    press(plain, "SpeedButton5");
    QCOMPARE(pane->htmlSource(), QStringLiteral("<font size=\"20\">big</font><br><i>x</i>"));
    plain->editortexto()->setPlainText(QStringLiteral("not kept"));
    press(plain, "SpeedButton6");
    QCOMPARE(pane->htmlSource(), QStringLiteral("<font size=\"20\">big</font><br><i>x</i>"));
}

void TextEditorsTest::pastingKeepsOnlyTheDialect() {
    Fixture f;
    f.w().newBook();
    choose(f, 2);
    auto* pane = f.find<HtmlView>("navtexto");
    pane->setHtmlSource(QString());
    clickOn(pane->viewport());
    auto* visual = f.find<Tfeditor1>("feditor1");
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
    press(visual, "SpeedButton5");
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

QTEST_MAIN(TextEditorsTest)
#include "tst_texteditors.moc"
