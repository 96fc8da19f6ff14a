#pragma once
// Which slots of a page hold media references (file names of the resources folder or web addresses).

#include "book/Book.h"

#include <vector>

namespace tabrix {

// The media slots of a page of the given type, in increasing order: the page image (14) and sound
// (36) of every page, then the type's own. Some depend on the record: a WordSearch (4) names media in
// slots 18..25 only in sound mode (slot 26 "2"), an ExternalActivity (16) names a file in slot 1 only
// when it is no web address.
std::vector<int> mediaSlotsOfPage(int type, const PageRecord& record);

struct MediaSlot;
// Whether a media slot of the catalogue names a medium on this page (see MediaWhen).
bool namesMedium(const MediaSlot& media, const PageRecord& record);

} // namespace tabrix
