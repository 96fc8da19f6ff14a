// Every page panel fits the page area of the window at its smallest size, in English and in German (the
// longest captions): the teacher never scrolls sideways to reach a control, and no control stands past
// the right edge of what is shown.
#include "GuiTestSupport.h"

#include "app/SheetRegistry.h"
#include "editor/PageEditor.h"
#include "i18n/Languages.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// What a scroll area inside the panel holds is reached with that area's own bars.
bool insideScrollArea(const QWidget* w, const QWidget* panel) {
    for (const QWidget* p = w->parentWidget(); p && p != panel; p = p->parentWidget())
        if (p->objectName() == QLatin1String("qt_scrollarea_viewport")) return true;
    return false;
}

// How far the shown panel runs past the page area's right edge: what its layout asks for at least, and
// any visible control placed beyond the edge (a panel whose parts are placed by hand asks for nothing).
int overflowOf(QScrollArea* area, QWidget* panel) {
    const int room = area->viewport()->width();
    int widest = panel->minimumSizeHint().width();
    const auto children = panel->findChildren<QWidget*>();
    for (const QWidget* w : children)
        if (w->isVisibleTo(panel) && !insideScrollArea(w, panel))
            widest = std::max(widest, w->mapTo(panel, QPoint(w->width(), 0)).x());
    return std::max({0, widest - room, area->horizontalScrollBar()->maximum()});
}

// The controls of the row below the page (page buttons, undo, the page's sound) that are squeezed
// below their smallest size or stand past the window's edge.
QStringList squeezedBelowThePage(MainWindow& w) {
    QStringList squeezed;
    const auto controls =
        w.findChild<QWidget*>(QStringLiteral("navigation"))->findChildren<QAbstractButton*>();
    for (const QAbstractButton* b : controls)
        if (b->isVisible() && (b->width() < b->minimumSizeHint().width() ||
                               b->mapTo(&w, QPoint(b->width(), 0)).x() > w.width()))
            squeezed << (b->objectName().isEmpty() ? b->text() : b->objectName());
    return squeezed;
}

} // namespace

class PanelFitTest : public QObject {
    Q_OBJECT
  private slots:
    void everyPanelFits_data();
    void everyPanelFits();
};

void PanelFitTest::everyPanelFits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const char* code : {"ENG", "DEU"}) {
        QTest::newRow(QByteArray(code).append(" smallest").constData())
            << QString::fromLatin1(code) << QSize();
        QTest::newRow(QByteArray(code).append(" 1100x760").constData())
            << QString::fromLatin1(code) << QSize(1100, 760);
    }
}

void PanelFitTest::everyPanelFits() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    Fixture f;
    const QString book = copySample(f);
    QVERIFY(!book.isEmpty());
    f.w().setLanguage(languageIndexOfCode(language.toStdString()));
    const QSize wanted = size.isValid() ? size : f.w().minimumSize();
    QVERIFY(!wanted.isEmpty());
    f.w().resize(wanted);
    f.w().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
    f.w().openBookFile(book);
    QCOMPARE(int(f.w().book().PageCount), 51);
    // The window keeps the size asked for: nothing else in it (the resource lists, the buttons) forces
    // it wider, so the page area is what a teacher has at this size.
    QTRY_COMPARE(f.w().size(), wanted);

    auto* area = f.find<QScrollArea>("sheetScroll");
    QVERIFY(area);
    auto& editor = *f.find<PageEditor>("pageEditor");
    editor.showPagesSheet();
    // The resource lists stand beside the page area and take their share of the width.
    QWidget* resources = f.find("resourcesArea");
    QTRY_VERIFY(resources->isVisible() && f.find("sheetColumn")->x() >= resources->width());
    QStringList wide;
    for (int page = 1; page <= 51; ++page) {
        if (page > 1) editor.forward();
        QTRY_COMPARE(int(f.w().book().CurrentPage), page);
        QWidget* panel = f.w().sheetWidget(sheet::FirstPageType + page - 1);
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        // The scroll area lays its page out after the events of the switch.
        QTRY_COMPARE(area->widget()->width(),
                     std::max(area->viewport()->width(), area->widget()->minimumSizeHint().width()));
        if (const int over = overflowOf(area, panel); over > 0)
            wide << QStringLiteral("type %1 (%2 px too wide)").arg(page).arg(over);
    }
    QTRY_VERIFY2(squeezedBelowThePage(f.w()).isEmpty(),
                 qPrintable(squeezedBelowThePage(f.w()).join(QLatin1Char(' '))));
    QVERIFY2(wide.isEmpty(), qPrintable(QStringLiteral("\n") + wide.join(QLatin1Char('\n'))));
}

QTEST_MAIN(PanelFitTest)
#include "tst_panelfit.moc"
