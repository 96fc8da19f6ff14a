/*
 * Lists which slots of a page hold media, combining the catalogue's per-type media slots, filtered
 * by record content, with the image and sound slots of every page.
 */
#include "book/PageMedia.h"

#include "pages/PageCatalogue.h"
#include "util/Paths.h"

#include <algorithm>

namespace tabrix {

bool namesMedium(const MediaSlot& media, const PageRecord& r) {
    switch (media.when) {
    case MediaWhen::PictureClues:
        // A WordSearch names media only in sound mode.
        return r[26] == "2";
    case MediaWhen::NoWebAddress:
        // The "http" prefix also covers "https" addresses.
        return !startsWith(r[media.slot], "http");
    case MediaWhen::Always:
    case MediaWhen::NotEdited:
        return true;
    }
    return true;
}

std::vector<int> mediaSlotsOfPage(int type, const PageRecord& r) {
    std::vector<int> out;
    if (const PageTypeInfo* info = pageTypeInfo(type))
        for (const MediaSlot& media : info->media)
            if (namesMedium(media, r)) out.push_back(media.slot);
    // Slot 14 is the page image, except on the two galleries, where it is an item's sound.
    out.push_back(slot::Image);
    // The type's list may already name slot 14 or 36, so sorting and removing duplicates keeps
    // each slot once.
    out.push_back(slot::Sound);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace tabrix
