#include "pages/PageTitles.h"

#include "pages/PageCatalogue.h"

#include <algorithm>
#include <cctype>

namespace tabrix {

std::vector<int> splitNumbers(std::string_view literal) {
    std::vector<int> numbers;
    int value = 0;
    bool any = false;
    for (char c : literal) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            any = true;
        } else if (c == ',') {
            if (any) numbers.push_back(value);
            value = 0;
            any = false;
        }
    }
    if (any) numbers.push_back(value);
    return numbers;
}

std::vector<int> categoryTags(int category) {
    // The lists as the chooser was designed; type 11 is in none of them.
    static constexpr std::string_view kLists[] = {
        "1,4,8,11,14,15,19,20,26,27,29,37,41,47",
        "0,3,5,7,9,12,17,18,19,21,23,28,29,33,36,37,41,42,43,44,45,46,47,48,49",
        "2,3,4,6,11,13,15,16,20,21,22,23,26,31,34,37,38,43,49,29,19,50",
        "24,25,30,32,39,40,48,50",
        "2,3,16,18,35,38,50",
    };
    if (category < 0 || category >= kCategoryAll) return {};
    return splitNumbers(kLists[category]);
}

bool chooserNameLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

std::string chooserName(int type, const TextLookup& text) {
    static const std::vector<int> entries = splitNumbers(kChooserNameEntries);
    if (type < 1 || type > kPageTypeCount) return {};
    return text(entries[type - 1]);
}

std::vector<int> chooserOrder(const TextLookup& text) {
    std::vector<std::pair<std::string, int>> named;
    for (int type = 1; type <= kPageTypeCount; ++type)
        named.emplace_back(chooserName(type, text), type);
    // Stable, so two types of the same name keep their type order.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& x, const auto& y) { return chooserNameLess(x.first, y.first); });
    std::vector<int> order;
    for (const auto& [name, type] : named)
        order.push_back(type);
    return order;
}

std::string pageTitle(int type, const TextLookup& text) {
    switch (type) {
    case 8:
        return text(85);
    case 9:
        return text(29);
    case 33:
        return text(151) + " 2";
    case 35:
        return text(171) + " " + text(33);
    case 36:
        return text(175);
    case 39:
        return text(10) + "2";
    case 51:
        return text(217);
    default:
        return chooserName(type, text);
    }
}

} // namespace tabrix
