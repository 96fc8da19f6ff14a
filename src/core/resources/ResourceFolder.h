#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The resources folder for what the author typed into the folder edit (`txtdirrec`): nothing for an
// empty text; a text with a "/" in it is the folder itself, a plain name lies in the book's folder.
// The result always ends in "/". The folder is not created.
std::optional<std::string> ResolveResourceFolder(std::string_view text, std::string_view bookFolder);

// Whether a file name matches one of the ";"-separated patterns of a list mask ("*.jpg;*.png").
// "*" stands for any run of characters and "?" for one; letters compare without regard to case, so
// "Photo 1.JPG" is an image.
bool MatchesMask(std::string_view name, std::string_view mask);

// The entries of a resource list: the names of the files of a folder that match a mask.
struct FolderListing {
    bool ok = true; // false when the folder exists but cannot be read
    std::vector<std::string> names;
};

// Lists the regular files (and links to them) of `folder` whose names match `mask`, hidden files (a
// leading ".") left out, sorted by name regardless of case (byte order between names that differ only
// in case). A folder that does not exist gives an empty, successful listing.
FolderListing ListResourceFiles(const std::string& folder, std::string_view mask);

// Copies `source` into `folder` under its own file name, replacing a file of that name; the copy gets
// a new date. Returns false when the copy fails (no such source, unwritable folder, or the source is
// that very file).
bool CopyIntoFolder(const std::string& source, const std::string& folder);

// The filter of the import dialog: every list mask in one entry.
std::string ImportFilter();

} // namespace tabrix
