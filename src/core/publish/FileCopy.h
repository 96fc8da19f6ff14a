#pragma once
#include <string>
#include <vector>

namespace tabrix::publish {

// Copies a file, replacing the target only once the whole copy is written (a temporary file in the
// target's folder renamed over it). Uses the kernel's in-place copy where it can. A target that is
// the source itself (same file through another spelling of the path) is left alone and counts as
// copied. Returns the reason of a failure, empty on success.
std::string copyFile(const std::string& from, const std::string& to);

// True when both paths name the same existing file.
bool sameFile(const std::string& a, const std::string& b);

// The files below a folder, as paths relative to it ("a.js", "img/b.png"), sorted; empty when the
// folder does not exist.
std::vector<std::string> listFilesRecursive(const std::string& folder);

// Copies every file below `from` into `to` (creating `to` and its subfolders), replacing existing
// files. Returns the reason of the first failure, empty on success; a failure does not stop the rest.
std::string copyFolderFiles(const std::string& from, const std::string& to);

// Creates one folder level. True when it exists afterwards.
bool createFolder(const std::string& path);

} // namespace tabrix::publish
