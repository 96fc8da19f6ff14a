/*
 * Maps the program's language index to Qt's own translation files and installs the first one that
 * loads. qtTranslationNames gives the candidate names in order, and followInterfaceLanguage takes
 * away the translator it installed on the call before, then tries each candidate as a qtbase_ file
 * in Qt's translations folder. The installed translator is kept in a function-local static, so
 * each call replaces the one before.
 */
#include "app/QtTranslations.h"

#include "i18n/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tabrix {

QStringList qtTranslationNames(int languageIndex) {
    const std::string_view code = languageCode(languageIndex);
    // Galician, Basque and Asturian have no Qt translation of their own; Spanish is the one their
    // readers know. Valencian reads Catalan.
    if (code == "ESP") return {"es"};
    if (code == "GAL") return {"gl", "es"};
    if (code == "CAT" || code == "VAL") return {"ca"};
    if (code == "EUS") return {"eu", "es"};
    if (code == "POR") return {"pt_PT", "pt", "pt_BR"};
    if (code == "BRA") return {"pt_BR", "pt"};
    if (code == "FRA") return {"fr"};
    if (code == "ITA") return {"it"};
    if (code == "AST") return {"ast", "es"};
    if (code == "DEU") return {"de"};
    // Any other code gives an empty list, so nothing is installed and an empty name comes back.
    return {};
}

QString followInterfaceLanguage(int languageIndex) {
    static QTranslator* installed = nullptr;
    auto* app = QCoreApplication::instance();
    if (!app) return {};
    // The old translator goes first, so a language with no match leaves Qt in English, not in the
    // language before.
    if (installed) {
        app->removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : qtTranslationNames(languageIndex)) {
        auto* t = new QTranslator(app);
        // For the "BRA" code this tries qtbase_pt_BR, then qtbase_pt; each file that fails to load
        // is deleted before the next try.
        if (t->load(QStringLiteral("qtbase_") + name, folder)) {
            app->installTranslator(t);
            installed = t;
            return name;
        }
        delete t;
    }
    return {};
}

} // namespace tabrix
