#pragma once
#include <string_view>

namespace tabrix {

enum class MediaKind { None = 0, Image = 1, Sound = 2, Animation = 3, Text = 4 };

// The masks of the four resource lists; FileKind tests the extension against them in this order.
inline constexpr std::string_view kImageMask = "*.jpg;*.jpeg;*.gif;*.png";
inline constexpr std::string_view kSoundMask = "*.mp3;*.acc;*.ogg";
inline constexpr std::string_view kAnimationMask = "*.swf;*.flv;*.mp4;*.f4v;*.webm";
inline constexpr std::string_view kTextMask = "*.txt;*.htm;*.html";

// The kind of a file by the extension of its name (lower-cased, dot included, looked up inside each
// mask text): 0 for no extension or a lone ".".
int FileKind(std::string_view path);
inline bool IsMediaFile(std::string_view path) { return FileKind(path) != 0; }

} // namespace tabrix
