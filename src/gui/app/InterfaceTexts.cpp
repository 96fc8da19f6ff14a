#include "app/InterfaceTexts.h"

#include <map>

namespace tabrix {

namespace {

// The English table's wording of the entries the shell and the book-properties sheet show. Kept in
// this one file so that switching to the full language tables is a change here only.
const std::map<int, const char*>& englishTexts() {
    static const std::map<int, const char*> texts = {
        {0, "Open"},
        {1, "New"},
        {2, "Save"},
        {3, "Export"},
        {4, "Preferences"},
        {5, "Pages"},
        {6, "Help"},
        {25, "Tags"},
        {32, "Resources"},
        {37, "Resources folder"},
        {38, "Book Title"},
        {39, "Logo"},
        {40, "Background"},
        {41, "Skin"},
        {42, "Help file"},
        {43, "Colors"},
        {44, "Background"},
        {45, "Strip"},
        {46, "Slash"},
        {47, "Text"},
        {48, "Title"},
        {49, "Subtitle"},
        {50, "Author"},
        {51, "Identification"},
        {52, "Evaluation"},
        {53, "Correct"},
        {54, "Incorrect"},
        {64, "Background image"},
        {68, "Opacity"},
        {81, "New Page "},
        {82, "Forward"},
        {83, "Back"},
        {84, "Delete actual page"},
        {86, "Options"},
        {87, "Link"},
        {94, "Menu options "},
        {114, "configuration"},
        {116, "This action will detele all pages, are you agree?"},
        {123, "ERROR: IMPOSSIBLE TO CREATE THE BOOK"},
        {130, "Multimedia Interactive Books"},
        {132, "Delete"},
        {159, "Do you want to open the Tabrix web site?"},
        {183, "Repeat"},
        {195, "Do you really want to exit?"},
        {196, "Import"},
        {218, "Attachments"},
        {219, "License"},
        {220, "tabrix_en"},
    };
    return texts;
}

} // namespace

QString interfaceText(int n) {
    const auto& texts = englishTexts();
    auto it = texts.find(n);
    return it == texts.end() ? QString() : QString::fromUtf8(it->second);
}

} // namespace tabrix
