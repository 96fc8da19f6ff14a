#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tabrix {

constexpr int kPageTypeCount = 51;
constexpr int kFirstTypeSheet = 7; // the editor sheet of type t is sheet t + 6

// Chooser categories, in the order of their buttons.
enum PageCategory : uint8_t {
    CatInformation = 1 << 0,
    CatWords = 1 << 1,
    CatImages = 1 << 2,
    CatNumbers = 1 << 3,
    CatGames = 1 << 4,
};

struct PageTypeInfo {
    int type;                    // 1..51, what slot 0 stores
    std::string_view identifier; // the name the code uses for the type
    int textEntry;               // interface text of its chooser name
    std::string_view sheet;      // object name of its editor sheet
    uint8_t categories;          // PageCategory bits
};

// The 51 page types in type order.
const std::array<PageTypeInfo, kPageTypeCount>& pageCatalogue();
// The entry of a type, or nullptr when type is not 1..51.
const PageTypeInfo* pageTypeInfo(int type);

} // namespace tabrix
