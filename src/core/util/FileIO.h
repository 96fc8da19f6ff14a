#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// The whole content of a file, or nullopt when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

// Writes data to path safely: into a temporary file in the same folder, flushed, then renamed over the
// target. On failure the previous file is left whole, the temporary file is removed, and the reason
// is returned; on success the result is empty.
std::string writeFileAtomic(const std::string& path, std::string_view data);

} // namespace tabrix
