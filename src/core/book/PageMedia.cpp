#include "book/PageMedia.h"

#include "util/Paths.h"

#include <algorithm>

namespace tabrix {

namespace {

void addRange(std::vector<int>& out, int from, int to) {
    for (int k = from; k <= to; ++k)
        out.push_back(k);
}

} // namespace

std::vector<int> mediaSlotsOfPage(int type, const PageRecord& r) {
    std::vector<int> out;
    switch (type) {
    case 3:
        out = {5, 6};
        break;
    case 4:
        if (r[26] == "2") addRange(out, 18, 25);
        break;
    case 5:
        out = {6};
        break;
    case 6:
        out = {9, 10};
        break;
    case 7:
        addRange(out, 3, 10);
        break;
    case 8:
        addRange(out, 7, 9);
        break;
    case 9:
        out = {8};
        break;
    case 11:
        addRange(out, 1, 5);
        break;
    case 12:
        addRange(out, 1, 18);
        break;
    case 14:
        out = {1, 2, 3, 4, 5, 6, 10, 11, 12};
        break;
    case 15:
        addRange(out, 22, 27);
        break;
    case 16:
        if (!startsWith(r[1], "http")) out = {1};
        break;
    case 17:
        addRange(out, 1, 9);
        break;
    case 21:
        addRange(out, 1, 6);
        addRange(out, 13, 18);
        break;
    case 22:
        out = {1, 2, 3, 4, 5, 18, 19, 20, 21, 22};
        break;
    case 23:
        addRange(out, 1, 6);
        break;
    case 24:
        addRange(out, 19, 24);
        break;
    case 27:
        addRange(out, 1, 8);
        break;
    case 31:
        addRange(out, 19, 22);
        break;
    case 32:
        addRange(out, 1, 4);
        break;
    case 35:
        addRange(out, 1, 5);
        break;
    case 39:
        addRange(out, 1, 12);
        break;
    case 44:
        out = {1, 2, 3, 18, 19, 20};
        break;
    case 45:
        out = {9};
        break;
    case 48:
        out = {7, 8, 9, 10, 11, 19, 20, 21, 22, 23};
        break;
    case 50:
        out = {4, 5, 6, 10, 11, 12};
        break;
    case 51:
        out = {4, 5};
        break;
    default:
        break;
    }
    // Slot 14 is the page image, except on the two galleries, where it is an item's sound.
    out.push_back(slot::Image);
    out.push_back(slot::Sound);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace tabrix
