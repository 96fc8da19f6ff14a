/*
 * Holds text-only path helpers that split on '/' and '.' without touching the filesystem, plus two
 * existence checks based on stat. The helpers that return a view point into their argument, so
 * that text must outlive the result.
 */
#include "util/Paths.h"

#include <sys/stat.h>

namespace tabrix {

std::string_view fileNameOf(std::string_view path) {
    auto p = path.rfind('/');
    return p == std::string_view::npos ? path : path.substr(p + 1);
}

std::string_view folderOf(std::string_view path) {
    auto p = path.rfind('/');
    return p == std::string_view::npos ? std::string_view{} : path.substr(0, p + 1);
}

std::string_view extensionOf(std::string_view path) {
    std::string_view name = fileNameOf(path);
    auto p = name.rfind('.');
    // The dot is searched in the file name only. "a.b/c" gives "", "x.tar.gz" gives ".gz", and
    // ".profile" gives ".profile" as a whole.
    return p == std::string_view::npos ? std::string_view{} : name.substr(p);
}

std::string_view baseNameOf(std::string_view path) {
    std::string_view name = fileNameOf(path);
    // For example, "d/x.tar.gz" gives the name "x.tar.gz"; dropping ".gz" leaves "x.tar".
    return name.substr(0, name.size() - extensionOf(name).size());
}

std::string changeExtension(std::string_view path, std::string_view ext) {
    // For example, ("a/b.txt", ".md") gives "a/b.md", and "a/b" gains ".md" to become "a/b.md".
    std::string out(path.substr(0, path.size() - extensionOf(path).size()));
    out += ext;
    return out;
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position without advancing, so the text is returned
    // unchanged.
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        // The search resumes after the match, so matches never overlap and inserted text is never
        // scanned again: ("aaa", "aa", "b") gives "ba".
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as a file.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace tabrix
