/*
 * Resolves, lists and fills a book's resource folders. ResolveResourceFolder turns the folder text
 * the author typed into a path. ListResourceFiles reads that folder and keeps the names that
 * MatchesMask accepts; MatchesMask splits a mask at ";" and tests each glob with matchPattern.
 * CopyIntoFolder brings a file into a folder, and ImportFilter joins the four list masks for the
 * import dialog.
 */
#include "resources/ResourceFolder.h"

#include "resources/FileKind.h"
#include "util/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tabrix {

namespace fs = std::filesystem;

std::optional<std::string> ResolveResourceFolder(std::string_view text, std::string_view bookFolder) {
    if (text.empty()) return std::nullopt;
    // Example: "media" with the book folder "/books/a/" gives "/books/a/media/", while
    // "/srv/media" is kept and becomes "/srv/media/". A plain name is appended straight to
    // bookFolder.
    std::string folder = text.find('/') != std::string_view::npos
                             ? std::string(text)
                             : std::string(bookFolder) + std::string(text);
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Glob match with "*" and "?", iterative with one backtrack point (linear in practice, no recursion).
bool matchPattern(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        // A literal or "?" advances both positions. A "*" records where it stood and where the
        // name was. On a later mismatch, the star takes one more character and matching restarts
        // just after it. Example: for "a.jpg" against "*.jpg", "." fails at "a", the star takes
        // "a", and then ".jpg" matches.
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest of the name.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
    size_t start = 0;
    // The "<=" lets the pattern after the final ";" be tested. Empty patterns, from ";;" or from
    // an empty mask, are skipped, so an empty mask matches nothing.
    while (start <= mask.size()) {
        size_t end = mask.find(';', start);
        if (end == std::string_view::npos) end = mask.size();
        const std::string_view pattern = mask.substr(start, end - start);
        if (!pattern.empty() && matchPattern(name, pattern)) return true;
        start = end + 1;
    }
    return false;
}

FolderListing ListResourceFiles(const std::string& folder, std::string_view mask) {
    FolderListing listing;
    std::error_code ec;
    // A missing folder, or one whose type cannot be read, gives the default listing: ok and empty.
    if (folder.empty() || !fs::is_directory(folder, ec)) return listing;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        listing.ok = false;
        return listing;
    }
    // Using increment with an error_code, instead of ++, keeps iteration errors from throwing.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue; // follows links; a dangling one is left out
        std::string name = it->path().filename().string();
        if (name.starts_with('.') || !MatchesMask(name, mask)) continue;
        listing.names.push_back(std::move(name));
    }
    if (ec) {
        // A folder that goes away or turns unreadable halfway gives what was read, reported as a failure.
        listing.ok = false;
    }
    // Names sort without regard to case first, with byte order as the tie-break. For example,
    // "b.png", "B.png" and "a.png" sort as "a.png", "B.png", "b.png".
    std::sort(listing.names.begin(), listing.names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = asciiLower(a), lb = asciiLower(b);
        return la != lb ? la < lb : a < b;
    });
    return listing;
}

bool CopyIntoFolder(const std::string& source, const std::string& folder) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return false;
    const fs::path target = fs::path(folder) / fs::path(source).filename();
    // Copying a file onto itself is refused before copy_file is called.
    if (fs::exists(target, ec) && fs::equivalent(source, target, ec)) return false;
    // A failure is caught from either the return value or ec.
    return fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec) && !ec;
}

std::string ImportFilter() {
    std::string filter = "IMG/AUDIO/VID/TXT|";
    filter += kImageMask;
    filter += ';';
    filter += kSoundMask;
    filter += ';';
    filter += kAnimationMask;
    filter += ';';
    filter += kTextMask;
    return filter;
}

} // namespace tabrix
