#pragma once
// Addresses the author types (an external activity's frame, a link's target, a picture or a link in
// a formatted text) may name a file of the book's resources folder: "recursos/shells.html". The
// export copies that file into the target's resources folder under its sanitised name, which may be
// called otherwise ("media"), so such an address must follow the file there, and the file must be
// copied even when no media slot names it.

#include <set>
#include <string>
#include <string_view>

namespace tabrix::publish {

class ResourceAddresses {
  public:
    // bookFolder: where the book file lies (relative addresses start there; "" is the current
    // folder); resourceFolder: the book's resources folder.
    ResourceAddresses(std::string bookFolder, std::string resourceFolder);

    // The path of the resource file an address names: an existing file right inside the resources
    // folder, the address read from the book's folder (absolute ones as they are, "%20" as a space,
    // "?…" and "#…" aside). "" for anything else: web and script addresses, page numbers, inline
    // HTML, files elsewhere or missing.
    std::string fileOf(std::string_view address) const;

    // The address as the published book writes it: for a resource, the reference the export gives
    // its copy (in export mode the target's resources folder and the sanitised name, in preview the
    // full path) followed by the address's own "?…" or "#…", and the file is remembered; any other
    // address unchanged.
    std::string published(std::string_view address, bool exportMode, std::string_view folder);

    // An HTML text with every `href` and `src` value through `published`; nothing else changes.
    std::string publishedHtml(std::string_view html, bool exportMode, std::string_view folder);

    // The resource files named so far, by their paths.
    const std::set<std::string>& named() const { return named_; }

  private:
    std::string bookFolder_;
    std::string resourceFolder_;
    std::set<std::string> named_;
};

} // namespace tabrix::publish
