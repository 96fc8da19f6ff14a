/*
 * Combines the page catalogue with a caller-supplied lookup of interface texts. From these it
 * derives the chooser names, the order in which the chooser lists the types, the types each
 * category button highlights, and the editor's title for a type. Every function reads the texts
 * through `text`, so the results follow whatever language that lookup serves.
 */
#include "pages/PageTitles.h"

#include "pages/PageCatalogue.h"

#include <algorithm>
#include <cctype>

namespace tabrix {

// Characters other than digits and commas are skipped, and empty fields add nothing. For example,
// "12a3" gives {123} and "1,,2" gives {1, 2}.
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

// Category c selects bit 1 << c. For example, Games (4) matches types 3, 4, 17, 19, 36, 39 and 51,
// and returns the tags 2, 3, 16, 18, 35, 38 and 50.
std::vector<int> categoryTags(int category) {
    std::vector<int> tags;
    if (category < 0 || category >= kCategoryAll) return tags;
    for (const PageTypeInfo& info : pageCatalogue())
        if (info.categories & (1 << category)) tags.push_back(info.type - 1);
    return tags;
}

// std::tolower folds only ASCII letters under the default C locale. When one name is a prefix of
// the other, the shorter sorts first, so "Menu" comes before "Menus".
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
    const PageTypeInfo* info = pageTypeInfo(type);
    return info ? text(info->textEntry) : std::string();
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

// "{151} 2" gives text 151 followed by " 2", and "{10}2" gives text 10 followed by "2". Only the
// first number inside the braces is used. A "{" with no closing "}" is copied as written, and "{}"
// adds nothing.
std::string pageTitle(int type, const TextLookup& text) {
    const PageTypeInfo* info = pageTypeInfo(type);
    if (!info) return {};
    if (info->title.empty()) return text(info->textEntry);
    // "{n}" is interface text n; everything else stands as written.
    std::string out;
    const std::string_view pattern = info->title;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += pattern[i];
            continue;
        }
        const std::vector<int> entry = splitNumbers(pattern.substr(i + 1, close - i - 1));
        if (!entry.empty()) out += text(entry.front());
        i = close;
    }
    return out;
}

} // namespace tabrix
