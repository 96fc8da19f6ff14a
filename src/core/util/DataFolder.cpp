/*
 * Finds the folder that holds the player templates by testing candidate folders for a tpl/
 * subfolder. It also decides whether the running executable lies inside the build tree, so that
 * only such a run gets the source tree's data folder as the last candidate. executableFolder reads
 * the /proc/self/exe link, and insideFolder compares normalised paths part by part.
 * runningFromBuildTree keeps that answer for the life of the process, and sourceDataFolder turns
 * it into the fallback that dataFolderFor tries last.
 */
#include "util/DataFolder.h"

#include <filesystem>
#include <vector>

// Set by the build for this file only; absent in a build that has no tree to fall back to.
#ifndef TABRIX_BUILD_DIR
#define TABRIX_BUILD_DIR ""
#endif
#ifndef TABRIX_SOURCE_DATA_DIR
#define TABRIX_SOURCE_DATA_DIR ""
#endif

namespace tabrix {

namespace fs = std::filesystem;

namespace {

// Only a non-empty text gains the slash, so an unknown folder stays "" rather than becoming "/".
std::string withSlash(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}

fs::path normalised(const std::string& path) {
    std::error_code ec;
    // weakly_canonical resolves links along the part of the path that exists; if it fails, the
    // lexically normal absolute path is used, so "a/../b" still becomes "b".
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) p = fs::absolute(path, ec).lexically_normal();
    // "/a/b/" and "/a/b" name the same folder; drop the empty last part so they compare equal.
    return p.has_filename() ? p : p.parent_path();
}

} // namespace

std::string dataFolderFor(const std::string& programFolder, const std::string& fallback) {
    std::vector<fs::path> candidates;
    if (!programFolder.empty()) {
        candidates.emplace_back(programFolder);
        candidates.push_back(fs::path(programFolder) / ".." / "share" / "tabrix");
    }
    if (!fallback.empty()) candidates.emplace_back(fallback);
    std::error_code ec;
    for (const fs::path& c : candidates) {
        if (fs::is_directory(c / "tpl", ec)) {
            const fs::path canonical = fs::weakly_canonical(c, ec);
            // If canonicalising fails, the candidate is returned as it was built, and it may still
            // hold "..".
            return withSlash(ec ? c.string() : canonical.string());
        }
    }
    // With no candidate holding tpl/ and an empty programFolder, the result is "".
    return withSlash(programFolder);
}

std::string executableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : withSlash(exe.parent_path().string());
}

bool insideFolder(const std::string& executable, const std::string& buildTree) {
    if (executable.empty() || buildTree.empty()) return false;
    const fs::path tree = normalised(buildTree);
    const fs::path exe = normalised(executable);
    auto t = tree.begin();
    auto e = exe.begin();
    // The exe must match each part of the tree in turn. For tree /b/tree and exe /b/tree-2, "tree"
    // differs from "tree-2", so the result is false. For exe /b/tree/bin, all of the tree's parts
    // match, so the result is true.
    for (; t != tree.end(); ++t, ++e)
        if (e == exe.end() || *t != *e) return false;
    return true;
}

bool runningFromBuildTree() {
    // A function-local static is worked out on the first call only. An empty TABRIX_BUILD_DIR
    // makes insideFolder return false.
    static const bool inside = insideFolder(executableFolder(), TABRIX_BUILD_DIR);
    return inside;
}

std::string sourceDataFolder() {
    return runningFromBuildTree() ? std::string(TABRIX_SOURCE_DATA_DIR) : std::string();
}

} // namespace tabrix
