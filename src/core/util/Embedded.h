#pragma once
#include <string_view>

namespace tabrix::embedded {

// The bytes of a file compiled into the program (see data/embed.list), or an empty view when no file
// of that name was embedded.
std::string_view find(std::string_view name);

} // namespace tabrix::embedded
