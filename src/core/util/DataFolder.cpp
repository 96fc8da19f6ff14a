#include "util/DataFolder.h"

#include <filesystem>
#include <vector>

namespace tabrix {

namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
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
            return withSlash(ec ? c.string() : canonical.string());
        }
    }
    return withSlash(programFolder);
}

std::string executableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : withSlash(exe.parent_path().string());
}

} // namespace tabrix
