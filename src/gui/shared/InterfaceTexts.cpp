/*
 * Holds the one program-wide language setting, reads interface texts and program captions through
 * it, and converts them to QString.
 */
#include "shared/InterfaceTexts.h"

#include "i18n/LanguageSetting.h"
#include "i18n/ProgramCaptions.h"

#include <QFileInfo>

namespace tabrix {

LanguageSetting& interfaceLanguage() {
    static LanguageSetting setting;
    return setting;
}

QString interfaceText(int n) {
    return QString::fromStdString(interfaceLanguage().text(n));
}

QString bookNotCorrectText(const QString& path) {
    return programText("book_not_correct").arg(QFileInfo(path).fileName());
}

QString programText(std::string_view key) {
    const std::string_view text = programCaption(key, interfaceLanguage().languageIndex());
    // A string_view need not end in a null, so its length is passed explicitly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace tabrix
