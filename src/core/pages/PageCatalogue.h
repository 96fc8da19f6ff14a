#pragma once
// The one table of page types. Everything that differs by type and is plain data lives here: the number
// a page stores, the names, the editor sheet, the interface texts of its chooser button and title, the
// chooser categories, the player's type name and the slots that hold pictures and sounds. The chooser,
// the editor's panel registration, the export's media list and the JSON writer read it.

#include <array>
#include <cstdint>
#include <span>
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

// What a media slot takes from the resource lists.
enum class SlotMedia : uint8_t {
    Image,        // a picture, an animation or a video (the picture box shows a placeholder for those)
    Sound,        // a sound
    ImageOrSound, // type 39's cards: sounds when slot 26 is "2", pictures otherwise
    File,         // any resource file, or a web address typed in its place
};

// When a slot names a medium the export copies.
enum class MediaWhen : uint8_t {
    Always,
    PictureClues, // only when slot 26 is "2" (a word search with picture clues)
    NoWebAddress, // only when the value does not begin with "http"
    NotEdited,    // always copied, but no editor row writes it (kept for books that hold one there)
};

struct MediaSlot {
    uint8_t slot;
    SlotMedia kind;
    MediaWhen when = MediaWhen::Always;
};

struct PageTypeInfo {
    int type;                    // 1..51, what slot 0 stores
    std::string_view identifier; // the name the code uses for the type
    int textEntry;               // interface text of its chooser name
    std::string_view sheet;      // object name of its editor sheet
    uint8_t categories;          // PageCategory bits
    std::string_view playerType; // the "type" the player switches on
    // The editor's title as a pattern: "{n}" is interface text n; empty: the chooser name.
    std::string_view title;
    // The type's own media slots in increasing order; the page picture (slot 14) is listed where the
    // type's panel shows it. Every page also has its page sound (slot 36).
    std::span<const MediaSlot> media;
};

// The 51 page types in type order.
const std::array<PageTypeInfo, kPageTypeCount>& pageCatalogue();
// The entry of a type, or nullptr when type is not 1..51.
const PageTypeInfo* pageTypeInfo(int type);

} // namespace tabrix
