/*
 * Implements the Book's few operations on its fixed record table: reading a page's type as a
 * number, opening room for new pages after the current one, and clearing the model for a new book
 * with a settings reset.
 */
#include "book/Book.h"

#include <charconv>

namespace tabrix {

// Settings return to their defaults except the two skin flags, which survive; `recursos` and
// `idioma` then take the given values.
void BookSettings::reset(const std::string& defaultResourceFolder, int languageIndex) {
    const bool skin1 = chskin1, skin2 = chskin2;
    *this = BookSettings{};
    chskin1 = skin1;
    chskin2 = skin2;
    recursos = defaultResourceFolder;
    idioma = languageIndex;
}

int Book::pageType(int page) const {
    const std::string& s = records_[page][slot::Type];
    int value = 0;
    // The whole string must be a number: "", "12a" and " 3" all give 0.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size()) return 0;
    return value;
}

bool Book::paxinanova(int n) {
    // Moves records PageCount down to CurrentPage+1 up by n, last first, so none is overwritten
    // before it moves. With PageCount 5, CurrentPage 2 and n 2, records 5..3 go to 7..5,
    // CurrentPage becomes 3, PageCount 7, and records 3 and 4 are emptied.
    if (n <= 0 || PageCount + n >= 100) return false;
    for (int k = PageCount; k >= CurrentPage + 1; --k) {
        records_[k + n] = std::move(records_[k]);
        texts_[k + n] = std::move(texts_[k]);
    }
    CurrentPage = static_cast<uint8_t>(CurrentPage + 1);
    PageCount = static_cast<uint8_t>(PageCount + n);
    for (int k = CurrentPage; k < CurrentPage + n; ++k) {
        for (auto& s : records_[k])
            s.clear();
        for (auto& t : texts_[k])
            t.clear();
    }
    return true;
}

void Book::inicializar(int languageIndex) {
    PageCount = 0;
    CurrentPage = 0;
    for (int page = 1; page <= 100; ++page)
        for (int s = 1; s < kSlotCount; ++s)
            records_[page][s].clear();
    bookName.clear();
    filePath.clear();
    relativeResourceFolder.clear();
    settings.reset(DefaultResourceFolder, languageIndex);
}

} // namespace tabrix
