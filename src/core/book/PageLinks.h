#pragma once
// Where a book keeps the numbers of its own pages. A link target that is a plain number ("3") is a jump
// to that page in the published book; "0" is the cover, "+1" and "-1" are relative and anything else is
// an address. The page list operations (PageList.h) renumber these targets so that a link keeps
// pointing at the page it was made for.

#include "book/Book.h"

#include <string>
#include <vector>

namespace tabrix {

// The slots of a page of `type` that hold link targets, the "more" link of every page included.
const std::vector<int>& linkTargetSlots(int type);

// The link targets of the book settings in a fixed order: the fourteen menu links, then the final
// link. What an undo of a page operation gives back besides the pages.
std::vector<std::string> settingsLinkTargets(const BookSettings& settings);
// Puts back what settingsLinkTargets gave; a list of another length changes nothing.
void setSettingsLinkTargets(BookSettings& settings, const std::vector<std::string>& targets);

// One place that held a jump to a page which is gone.
struct EmptiedLink {
    int page = 0;      // the page holding it (its number after the operation); 0: the book settings
    int slot = -1;     // its slot on that page, or -1
    int text = -1;     // the wide text T0..T5 whose formatted text holds it as a link, or -1
    int menuLink = -1; // the book menu entry 0..13 it is the target of, or -1
    bool finalLink = false;
    bool operator==(const EmptiedLink&) const = default;
};

// Renumbers every jump to a page held by pages 1..PageCount and by the settings. newNumber[n] is the
// number now of the page that was page n (n from 1 to newNumber.size() - 1), 0 when that page was
// removed: a jump to it becomes empty and is listed in the result. A target that names no page of the
// old numbering (the cover, a number past its last page, a relative jump, an address) stays as it is.
std::vector<EmptiedLink> renumberPageLinks(Book& book, const std::vector<int>& newNumber);

} // namespace tabrix
