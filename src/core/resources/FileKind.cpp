#include "resources/FileKind.h"

#include "util/Paths.h"

namespace tabrix {

int FileKind(std::string_view path) {
    const std::string ext = asciiLower(extensionOf(path));
    if (ext.empty() || ext == ".") return 0;
    // The extension is looked up as a substring of each mask, as the lists' own masks are written.
    if (kImageMask.find(ext) != std::string_view::npos) return 1;
    if (kSoundMask.find(ext) != std::string_view::npos) return 2;
    if (kAnimationMask.find(ext) != std::string_view::npos) return 3;
    if (kTextMask.find(ext) != std::string_view::npos) return 4;
    return 0;
}

} // namespace tabrix
