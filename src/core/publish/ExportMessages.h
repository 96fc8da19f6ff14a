#pragma once
#include <string_view>

namespace tabrix::publish {

// Interface texts used by publishing, by number; the English wording stands until the language
// tables supply the author's language.
namespace msg {
constexpr int TargetMissing = 119;       // question: create the target folder?
constexpr int TargetNotCreated = 120;    // warning
constexpr int ResourcesMissing = 121;    // question: create the resources folder?
constexpr int ResourcesNotCreated = 122; // warning
constexpr int BookNotCreated = 123;      // ERROR: IMPOSSIBLE TO CREATE THE BOOK
constexpr int Finalized = 124;           // FINALIZED OPERATION
constexpr int TitleMissing = 125;        // Write a title for the book
constexpr int ExportBeforePreview = 160; // preview of an export that wrote no page
constexpr int CannotShow = 161;          // the exported page is gone
} // namespace msg

// The English text of one of the numbers above (empty for any other number).
constexpr std::string_view englishText(int number) {
    switch (number) {
    case msg::TargetMissing:
        return "The target folder does not exist, do you want to create one?";
    case msg::TargetNotCreated:
        return "Impossible to create the target folder";
    case msg::ResourcesMissing:
        return "The resources folder does not exist, do you want to create one?";
    case msg::ResourcesNotCreated:
        return "Impossible to create the resources folder";
    case msg::BookNotCreated:
        return "ERROR: IMPOSSIBLE TO CREATE THE BOOK";
    case msg::Finalized:
        return "FINALIZED OPERATION";
    case msg::TitleMissing:
        return "Write a title for the book";
    case msg::ExportBeforePreview:
        return "To see the book you must export to HTML format.";
    case msg::CannotShow:
        return "Impossible to show the book.";
    default:
        return {};
    }
}

} // namespace tabrix::publish
