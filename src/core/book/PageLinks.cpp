#include "book/PageLinks.h"

#include "pages/PageCatalogue.h"

#include <array>
#include <string_view>

namespace tabrix {

namespace {

// The "more" link under every page.
constexpr int kMoreLinkSlot = slot::MoreLink;

// The link targets of each type besides the "more" link: the three buttons of Links (9), the ten
// rows of the second Links (28) and the button of Template (38).
std::array<std::vector<int>, kPageTypeCount + 1> buildTable() {
    std::array<std::vector<int>, kPageTypeCount + 1> table;
    for (auto& slots : table)
        slots = {kMoreLinkSlot};
    table[9] = {5, 6, 7, kMoreLinkSlot};
    table[28] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kMoreLinkSlot};
    table[38] = {3, kMoreLinkSlot};
    return table;
}

// A jump written into formatted text: <a href="javascript:KIB.salto('3')">.
constexpr std::u16string_view kTextJump = u"KIB.salto('";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The page a target jumps to, or -1 when it is no plain page number (blanks around it are allowed,
// as the player trims them).
template <class Char> int jumpOf(std::basic_string_view<Char> target) {
    while (!target.empty() && isBlank(static_cast<char>(target.front())))
        target.remove_prefix(1);
    while (!target.empty() && isBlank(static_cast<char>(target.back())))
        target.remove_suffix(1);
    // Longer digit runs name no page of a book of at most 99 pages.
    if (target.empty() || target.size() > 3) return -1;
    int n = 0;
    for (Char c : target) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The number a jump to page n has now: n itself when the page did not move or is no page of the old
// numbering, 0 when it was removed.
int renumbered(int n, const std::vector<int>& newNumber) {
    if (n < 1 || n >= static_cast<int>(newNumber.size())) return n;
    return newNumber[n];
}

// Renumbers one target; true when it lost its page.
bool renumberTarget(std::string& target, const std::vector<int>& newNumber) {
    const int n = jumpOf(std::string_view(target));
    if (n < 0) return false;
    const int now = renumbered(n, newNumber);
    if (now == n) return false;
    target = now == 0 ? std::string() : std::to_string(now);
    return now == 0;
}

// Renumbers the jumps inside a formatted text; true when one of them lost its page.
bool renumberText(std::u16string& text, const std::vector<int>& newNumber) {
    bool emptied = false;
    size_t at = 0;
    while ((at = text.find(kTextJump, at)) != std::u16string::npos) {
        const size_t start = at + kTextJump.size();
        const size_t end = text.find(u'\'', start);
        if (end == std::u16string::npos) break;
        const int n = jumpOf(std::u16string_view(text).substr(start, end - start));
        const int now = n < 0 ? n : renumbered(n, newNumber);
        if (now != n) {
            std::u16string number;
            if (now > 0)
                for (char c : std::to_string(now))
                    number += static_cast<char16_t>(c);
            emptied = emptied || now == 0;
            text.replace(start, end - start, number);
        }
        at = start;
    }
    return emptied;
}

} // namespace

const std::vector<int>& linkTargetSlots(int type) {
    static const auto table = buildTable();
    if (type < 1 || type > kPageTypeCount) return table[0];
    return table[type];
}

std::vector<std::string> settingsLinkTargets(const BookSettings& settings) {
    std::vector<std::string> targets;
    for (const MenuLink& link : settings.liga)
        targets.push_back(link.target);
    targets.push_back(settings.final_);
    return targets;
}

void setSettingsLinkTargets(BookSettings& settings, const std::vector<std::string>& targets) {
    if (targets.size() != settings.liga.size() + 1) return;
    for (size_t i = 0; i < settings.liga.size(); ++i)
        settings.liga[i].target = targets[i];
    settings.final_ = targets.back();
}

std::vector<EmptiedLink> renumberPageLinks(Book& book, const std::vector<int>& newNumber) {
    std::vector<EmptiedLink> emptied;
    for (int page = 1; page <= book.PageCount && page <= kRecordCount; ++page) {
        for (int s : linkTargetSlots(book.pageType(page)))
            if (renumberTarget(book.at(page, s), newNumber)) emptied.push_back({page, s});
        for (int t = 0; t < kTextCount; ++t)
            if (renumberText(book.text(page, t), newNumber)) emptied.push_back({page, -1, t});
    }
    for (int i = 0; i < kMenuLinkCount; ++i)
        if (renumberTarget(book.settings.liga[i].target, newNumber)) emptied.push_back({0, -1, -1, i});
    if (renumberTarget(book.settings.final_, newNumber)) emptied.push_back({0, -1, -1, -1, true});
    return emptied;
}

} // namespace tabrix
