#pragma once
// Working copies of one page for the player data, shared by the properties and the HTML fragments.

#include "book/Book.h"
#include "publish/JsonBookWriter.h"
#include "publish/ResourceAddresses.h"

#include <array>
#include <string>
#include <vector>

namespace tabrix::publish {

struct PageData {
    PageData(const Book& book, int page, const JsonBookOptions& options, ResourceAddresses& addresses);

    int type = 0;
    int page = 0;
    std::array<std::string, kSlotCount> S;  // slots after escapeSlot
    std::array<std::string, kSlotCount> R;  // slots as the book holds them
    std::array<std::string, kTextCount> T;  // wide texts in UTF-8 after escapeWideText
    std::array<std::string, kTextCount> RT; // wide texts in UTF-8 as the book holds them
    bool exportMode = true;
    std::string folder;
    ResourceAddresses* addresses;

    bool set(int n) const { return !S[n].empty(); }
    bool is(int n, std::string_view v) const { return S[n] == v; }
    // The media reference of slot n as the player names it.
    std::string M(int n) const;
    // Slot n as HTML text or attribute value, and its media reference likewise.
    std::string H(int n) const;
    std::string HM(int n) const;
    // Slot n as an address the author typed (a frame, a link target): one that names a resource
    // follows it into the published resources folder.
    std::string A(int n) const;
    // Wide text t, formatted, as the book holds it, with the addresses of its links and pictures
    // published as A does.
    std::string html(int t) const;
};

// HTML fragment of page types 2, 15 and 38 (empty for the others).
std::string htmlFragment(const PageData& p);

} // namespace tabrix::publish
