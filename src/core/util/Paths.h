#pragma once
#include <string>
#include <string_view>

namespace tabrix {

// The part of a path after its last "/" (the whole text when there is none).
std::string_view fileNameOf(std::string_view path);
// The part of a path up to and including its last "/" (empty when there is none).
std::string_view folderOf(std::string_view path);
// The extension of the file name, dot included ("" when there is none).
std::string_view extensionOf(std::string_view path);
// The file name without folder and extension.
std::string_view baseNameOf(std::string_view path);
// The path with its extension replaced (or added) by ext, which includes the dot.
std::string changeExtension(std::string_view path, std::string_view ext);
// ASCII letters lowered; other bytes unchanged.
std::string asciiLower(std::string_view s);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
// Replaces every occurrence of from by to, left to right, case-sensitively.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);

bool fileExists(const std::string& path);   // a regular file
bool folderExists(const std::string& path); // a directory

} // namespace tabrix
