#pragma once
// The data of the page-type chooser and of the editor's title bar: which interface texts name the types
// and the categories, the order in which the chooser lists them, and the title a page shows.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// Interface texts of the six category buttons: Information, Words, Images, Numbers, Games, All.
inline constexpr std::string_view kCategoryNameEntries = "209,70,33,210,211,212";
inline constexpr int kCategoryCount = 6;
inline constexpr int kCategoryAll = 5;

// The decimal numbers of a comma-separated literal, in order.
std::vector<int> splitNumbers(std::string_view literal);

// The chooser tags (type - 1) a category highlights, in type order, as the catalogue gives them;
// empty for "All" and for a number outside 0..5.
std::vector<int> categoryTags(int category);

// The types 1..51 in the order the chooser shows them: by name, letter case ignored, as the
// interface texts name them. `text` gives interface text n.
using TextLookup = std::function<std::string(int)>;
std::vector<int> chooserOrder(const TextLookup& text);

// The chooser name of a type ("" outside 1..51).
std::string chooserName(int type, const TextLookup& text);

// What the editor's title bar shows for a page of the type ("" outside 1..51).
std::string pageTitle(int type, const TextLookup& text);

// Compares two names as the chooser sorts them: ASCII letters without case, other bytes as they are.
bool chooserNameLess(std::string_view a, std::string_view b);

} // namespace tabrix
