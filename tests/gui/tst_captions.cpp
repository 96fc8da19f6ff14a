// Captions follow a change of the interface language everywhere: the program's own captions, the page
// panels built before the change, the shared page controls and the title bar, without touching what
// the author typed.
#include "GuiTestSupport.h"

#include "editor/PageEditor.h"
#include "editor/PanelButton.h"
#include "editor/TypeChooser.h"
#include "i18n/Languages.h"
#include "shared/InterfaceCaptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tabrix;
using namespace tabrix::test;

namespace {

// Creates a page of a type as the author does: new page, then the type's button in the chooser.
void newPageOfType(Fixture& f, int type) {
    f.w().runCommand(Command::NewPage);
    auto* editor = f.w().findChild<PageEditor*>(QStringLiteral("pageEditor"));
    PanelButton* button = editor->chooser()->typeButton(type);
    for (auto kind : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(kind, QPointF(4, 4), button->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      kind == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &e);
    }
}

QString text(Fixture& f, const char* name) {
    return f.find<QAbstractButton>(name)->text();
}

QString labelOf(Fixture& f, const char* edit) {
    QLabel* l = editLabel(f.find(edit));
    return l ? l->text() : QStringLiteral("<no label>");
}

// A book with an image-and-text page shown, its panel built in English.
void bookOnAnImageTextPage(Fixture& f) {
    f.w().newBook();
    newPageOfType(f, 2);
    QCOMPARE(f.w().currentSheet(), 2 + 6);
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
  private slots:
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void typedTextSurvivesAChangeOfLanguage();
};

void CaptionsTest::captionsFollowTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");
    // autoson, autoimx, snfd, titular, chooser button of type 2, quitar_Image3 hint, btproppax hint,
    // txtcabe placeholder, binfor, chdereita, tipolibro label, txcaracter label, desordenpax
    QTest::newRow("English") << "ENG"
                             << QStringList{"Automatic",    "Automatic size", "Background", "Image & text",
                                            "Image & text", "Delete",         "Page",       "Head text ",
                                            "Report",       "Right",          "Kind",       "Characters",
                                            "Random"};
    QTest::newRow("Galician") << "GAL" << QStringList{"Automático",    "Tamaño automático",
                                                      "Fondo",         "Imaxe e texto",
                                                      "Imaxe e texto", "Borrar",
                                                      "Páxina",        "Texto de cabeceira ",
                                                      "Informe",       "Dereita",
                                                      "Tipo",          "Caracteres",
                                                      "Aleatorio"};
    QTest::newRow("French") << "FRA"
                            << QStringList{"Automatique",    "Taille automatique", "Fond", "Image et texte",
                                           "Image et texte", "Supprimer",          "Page", "Texte d'en-tête ",
                                           "Rapport",        "À droite",           "Type", "Caractères",
                                           "Aléatoire"};
}

void CaptionsTest::captionsFollowTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    Fixture f;
    bookOnAnImageTextPage(f);
    // The properties sheet exists before the change too.
    f.w().showSheet(sheet::Properties);
    f.w().showSheet(2 + 6);
    // Through the menu, as the user picks a language.
    f.w()
        .findChild<QAction*>(
            QString::fromLatin1(languageInfo(languageIndexOfCode(code.toStdString())).menuItem.data()))
        ->trigger();
    auto* editor = f.w().findChild<PageEditor*>(QStringLiteral("pageEditor"));
    const QStringList shown = {
        text(f, "autoPlayPageSound"),
        text(f, "autoimx"),
        text(f, "snfd"),
        f.find<QLabel>("titleBar")->text(),
        editor->chooser()->typeButton(2)->text(),
        f.find("remove_Image3")->toolTip(),
        f.find("pagePropertiesButton")->toolTip(),
        f.find<QLineEdit>("pageHeaderText")->placeholderText(),
        text(f, "reportButton"),
        text(f, "menuOnRight"),
        labelOf(f, "bookMode"),
        labelOf(f, "specialCharacters"),
        text(f, "shufflePages"),
    };
    QCOMPARE(shown, expected);
}

void CaptionsTest::typedTextSurvivesAChangeOfLanguage() {
    Fixture f;
    bookOnAnImageTextPage(f);
    Book& b = f.w().book();
    QTest::keyClicks(f.find<QLineEdit>("pageHeaderText"), QStringLiteral("On the farm"));
    QTest::keyClicks(f.find<QLineEdit>("altimtx"), QStringLiteral("a cow"));
    f.find<QCheckBox>("autoimx")->setChecked(true);
    // Nothing is stored yet: the page still holds what the load wrote.
    QVERIFY(b.at(1, 33).empty());

    f.w().setLanguage(languageIndexOfCode("DEU"));
    QCOMPARE(text(f, "autoPlayPageSound"), QStringLiteral("Automatisch"));
    QCOMPARE(f.w().currentSheet(), 2 + 6);
    QCOMPARE(f.find<QLineEdit>("pageHeaderText")->text(), QStringLiteral("On the farm"));
    QCOMPARE(f.find<QLineEdit>("altimtx")->text(), QStringLiteral("a cow"));
    QVERIFY(f.find<QCheckBox>("autoimx")->isChecked());

    // Leaving the page stores what was typed.
    f.w().showSheet(sheet::Transit);
    QCOMPARE(b.at(1, slot::Header), std::string("On the farm"));
    QCOMPARE(b.at(1, 33), std::string("a cow"));
    QCOMPARE(b.at(1, 15), std::string("1"));
}

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
