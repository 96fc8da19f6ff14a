/*
 * Holds one language setting for the whole process, made on first use, and reads interface texts
 * from it as QStrings.
 */
#include "app/InterfaceTexts.h"

#include "i18n/LanguageSetting.h"

namespace tabrix {

LanguageSetting& interfaceLanguage() {
    static LanguageSetting setting;
    return setting;
}

QString interfaceText(int n) {
    return QString::fromStdString(interfaceLanguage().text(n));
}

} // namespace tabrix
