#pragma once
// Loading a page into the resolved rows of its panel, and storing them back (see Binding.h).
#include "shared/Binding.h"

#include <functional>

namespace tabrix {

class Book;

// Loads the rows into their controls; media rows are shown through `showMedia`. Writes the defaults
// the rows name into the page.
void loadPageRows(const BoundRows& rows, Book& book, int page,
                  const std::function<void(const BoundRow&)>& showMedia);
// Stores the rows' controls into the page; media rows and LoadOnly rows are skipped. A row whose control
// the author left as the load showed it keeps a slot that was read empty.
void storePageRows(const BoundRows& rows, Book& book, int page);
// Empties the controls of the formatted texts once their page is stored and the panel hidden: a
// hidden panel would otherwise keep a long page text laid out, for every type shown once.
void releasePageRows(const BoundRows& rows);

} // namespace tabrix
