/*
 * Gathers the media one export copies into a sorted set of references, from the book-wide settings
 * and from each page's media slots. Empty references are dropped on entry, and repeats collapse
 * into one.
 */
#include "publish/ExportFileList.h"

#include "book/PageMedia.h"
#include "util/Paths.h"

namespace tabrix::publish {

void ExportFileList::copiarec(std::string_view reference) {
    if (reference.empty() || fileNameOf(reference).empty()) return;
    // The transparent comparator finds a reference without copying it, so only a new one is turned
    // into a string.
    if (refs_.find(reference) == refs_.end()) refs_.emplace(reference);
}

void collectBookMedia(const BookSettings& st, ExportFileList& list) {
    list.copiarec(st.logo);
    list.copiarec(st.imaxefondo);
    list.copiarec(st.imbarra);
    list.copiarec(st.aspectosup);
    list.copiarec(st.aspectoinf);
    if (!st.axuda.empty()) list.copiarec(st.axuda);
    list.copiarec(st.benson);
    list.copiarec(st.malson);
    list.copiarec(st.sonido);
}

void collectPageMedia(const Book& book, int page, ExportFileList& list) {
    const PageRecord& r = book.record(page);
    // A page whose type slot is empty holds nothing to publish.
    if (r[slot::Type].empty()) return;
    // The page image and sound, then the type's own media slots.
    for (int s : mediaSlotsOfPage(book.pageType(page), r))
        list.copiarec(r[s]);
}

} // namespace tabrix::publish
