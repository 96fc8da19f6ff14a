/*
 * Repoints the media references of a book whose files have moved. A Relinker, built on the
 * resources folder, is applied to each settings field, each attachment and each media slot of
 * every page that has a type. It rewrites a reference in place when a file of the same name exists
 * in that folder. References it cannot resolve are collected and returned once the walk ends.
 */
#include "book/MovedMedia.h"

#include "book/PageMedia.h"
#include "util/Paths.h"

#include <algorithm>

namespace tabrix {

namespace {

class Relinker {
  public:
    // The trailing slash lets the folder and a bare file name join into a path; an empty folder
    // stays empty and turns the lookup off.
    explicit Relinker(std::string folder) : folder_(std::move(folder)) {
        if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
    }

    void operator()(std::string& ref) {
        // Empty references, web addresses and files that still exist are left as they are and
        // never reported missing.
        if (ref.empty() || startsWith(ref, "http") || fileExists(ref)) return;
        const std::string_view name = fileNameOf(ref);
        if (!name.empty() && !folder_.empty()) {
            std::string there = folder_ + std::string(name);
            if (fileExists(there)) {
                ref = std::move(there);
                return;
            }
        }
        // The linear search keeps each missing reference once, in first-met order; two pages
        // naming the same absent "a.png" add it once.
        if (std::find(missing_.begin(), missing_.end(), ref) == missing_.end()) missing_.push_back(ref);
    }

    // Callable only on an rvalue, so the list is moved out after the walk.
    std::vector<std::string> missing() && { return std::move(missing_); }

  private:
    std::string folder_;
    std::vector<std::string> missing_;
};

// The skin fields hold a flag ("0", "2") unless they name a picture.
bool namesAFile(const std::string& value) {
    return value.find('.') != std::string::npos || value.find('/') != std::string::npos;
}

} // namespace

std::string resourceFolderBesideTheBook(const std::string& storedFolder, const std::string& bookFolder) {
    std::string_view stored = storedFolder;
    // Trailing slashes go first, so "old/res/" yields the name "res" rather than an empty one.
    while (!stored.empty() && stored.back() == '/')
        stored.remove_suffix(1);
    const std::string_view name = fileNameOf(stored);
    if (name.empty() || bookFolder.empty()) return {};
    std::string beside = bookFolder + std::string(name) + "/";
    return folderExists(beside) ? beside : std::string();
}

std::vector<std::string> findMovedMedia(Book& book) {
    BookSettings& st = book.settings;
    // A stored folder that does not exist gives an empty one, so only the existence check runs.
    Relinker relink(folderExists(st.recursos) ? st.recursos : std::string());
    for (std::string* ref : {&st.logo, &st.imaxefondo, &st.imbarra, &st.benson, &st.malson, &st.sonido})
        relink(*ref);
    for (std::string* ref : {&st.aspectosup, &st.aspectoinf})
        if (namesAFile(*ref)) relink(*ref);
    if (!st.axuda.empty()) relink(st.axuda);
    for (std::string& a : st.adxuntos)
        relink(a);
    const int last = std::min<int>(book.PageCount, kMaxPages);
    for (int page = 1; page <= last; ++page) {
        PageRecord& r = book.record(page);
        if (r[slot::Type].empty()) continue;
        for (int s : mediaSlotsOfPage(book.pageType(page), r))
            relink(r[s]);
    }
    return std::move(relink).missing();
}

} // namespace tabrix
