#include "publish/ExportFileList.h"

#include "util/Paths.h"

namespace tabrix::publish {

void ExportFileList::copiarec(std::string_view reference) {
    if (reference.empty() || fileNameOf(reference).empty()) return;
    if (refs_.find(reference) == refs_.end()) refs_.emplace(reference);
}

namespace {

void range(std::vector<int>& out, int from, int to) {
    for (int s = from; s <= to; ++s)
        out.push_back(s);
}

} // namespace

std::vector<int> pageMediaSlots(int pageType, const PageRecord& record) {
    std::vector<int> s;
    switch (pageType) {
    case 3:
        s = {6, 5};
        break;
    case 4:
        // Statements are pictures only in picture mode; otherwise they are plain texts.
        if (record[26] == "2") range(s, 18, 25);
        break;
    case 5:
        s = {6};
        break;
    case 6:
        s = {9, 10};
        break;
    case 7:
        range(s, 3, 10);
        break;
    case 8:
        s = {7, 8, 9};
        break;
    case 9:
        s = {8};
        break;
    case 11:
        range(s, 1, 5);
        break;
    case 12:
        range(s, 1, 18);
        break;
    case 14:
        s = {1, 2, 3, 4, 5, 6, 10, 11, 12};
        break;
    case 15:
        range(s, 22, 27);
        break;
    case 16:
        // A web activity is referenced, not shipped.
        if (!startsWith(record[1], "http")) s = {1};
        break;
    case 17:
        range(s, 1, 9);
        break;
    case 21:
        range(s, 1, 6);
        range(s, 13, 18);
        break;
    case 22:
        range(s, 1, 5);
        range(s, 18, 22);
        break;
    case 23:
        range(s, 1, 6);
        break;
    case 24:
        range(s, 19, 24);
        break;
    case 27:
        range(s, 1, 8);
        break;
    case 31:
        range(s, 19, 22);
        break;
    case 32:
        range(s, 1, 4);
        break;
    case 35:
        range(s, 1, 5);
        break;
    case 39:
        range(s, 1, 12);
        break;
    case 44:
        s = {1, 2, 3, 18, 19, 20};
        break;
    case 45:
        s = {9};
        break;
    case 48:
        range(s, 7, 11);
        range(s, 19, 23);
        break;
    case 50:
        s = {4, 5, 6, 10, 11, 12};
        break;
    case 51:
        s = {4, 5};
        break;
    default:
        break;
    }
    return s;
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
    if (r[slot::Type].empty()) return;
    list.copiarec(r[slot::Image]);
    list.copiarec(r[slot::Sound]);
    for (int s : pageMediaSlots(book.pageType(page), r))
        list.copiarec(r[s]);
}

} // namespace tabrix::publish
