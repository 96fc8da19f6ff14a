/*
 * Builds, at compile time, the catalogue of the 51 page types, each with the list of its media
 * slots. The slot lists are composed from three helpers: run for consecutive slots, one for a
 * single slot, and join to concatenate them. Every list is a namespace-scope constexpr array, so
 * the spans stored in the catalogue entries stay valid for the whole program. pageCatalogue hands
 * out the whole table, and pageTypeInfo maps a type number to its entry by position.
 */
#include "pages/PageCatalogue.h"

#include <algorithm>

namespace tabrix {

namespace {
// Single-letter aliases for the category bits keep the table rows short. An entry combines them
// with |.
constexpr uint8_t I = CatInformation, W = CatWords, M = CatImages, N = CatNumbers, G = CatGames;

using K = SlotMedia;
using When = MediaWhen;

// A run of slots of one kind.
template <int From, int To, K Kind, When Cond = When::Always> constexpr auto run() {
    // One slot for each number in From..To, inclusive, all of the same kind and condition. For
    // example, run<18, 25, K::Image, When::PictureClues> gives 8 slots, 18 to 25.
    std::array<MediaSlot, To - From + 1> out{};
    for (int s = From; s <= To; ++s)
        out[s - From] = {static_cast<uint8_t>(s), Kind, Cond};
    return out;
}

// Concatenates the parts in argument order, and the size is the sum of their sizes. The result is
// only in increasing slot order if the parts are passed in that order, as kMeasure does by putting
// slot 14 before 19..22.
template <size_t... N> constexpr auto join(const std::array<MediaSlot, N>&... parts) {
    std::array<MediaSlot, (N + ...)> out{};
    size_t k = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + k), k += parts.size()), ...);
    return out;
}

// A single slot, copied always unless a condition is given.
constexpr std::array<MediaSlot, 1> one(int slot, K kind, When when = When::Always) {
    return {{{static_cast<uint8_t>(slot), kind, when}}};
}

// The page picture, slot 14, which many types list on its own or after their other slots.
constexpr auto kPicture = one(14, K::Image);

// Gives 5 (copied but not edited), then 6, then 14.
constexpr auto kPuzzle = join(one(5, K::Image, When::NotEdited), one(6, K::Image), kPicture);
constexpr auto kWordSearch = run<18, 25, K::Image, When::PictureClues>();
constexpr auto kXRays = join(one(6, K::Image), kPicture);
constexpr auto kClassifyTexts = run<9, 10, K::Image>();
constexpr auto kClassifyImages = run<3, 10, K::Image>();
constexpr auto kSentences = run<7, 9, K::Sound>();
constexpr auto kLinks = join(one(8, K::Image), kPicture);
constexpr auto kIdentifyImages = run<1, 5, K::Image>();
// Thumbnails, big pictures (only their names are shown) and sounds: slot 14 is a sound here.
constexpr auto kImageGallery = join(run<1, 12, K::Image>(), run<13, 18, K::Sound>());
constexpr auto kDragImages = join(run<1, 6, K::Image>(), run<10, 12, K::Sound>());
constexpr auto kMenu = run<22, 27, K::Image>();
// The external activity's slot 1 is copied only when it does not hold a web address.
constexpr auto kExternal = one(1, K::File, When::NoWebAddress);
constexpr auto kPairs = join(run<1, 6, K::Image>(), run<7, 9, K::Image, When::NotEdited>());
constexpr auto kSoundGallery = join(run<1, 6, K::Image>(), run<13, 18, K::Sound>());
constexpr auto kIdentifySounds = join(run<1, 5, K::Image>(), run<18, 22, K::Sound>());
constexpr auto kMoveImages = join(run<1, 6, K::Image>(), kPicture);
constexpr auto kChoose = run<19, 24, K::Image>();
constexpr auto kPanel = join(run<1, 8, K::Image>(), kPicture);
constexpr auto kMeasure = join(kPicture, run<19, 22, K::Image>());
constexpr auto kSeries = run<1, 4, K::Image>();
constexpr auto kSortImages = run<1, 5, K::Image>();
// All twelve slots take either pictures or sounds, depending on the value of the page's slot 26.
constexpr auto kPairs2 = run<1, 12, K::ImageOrSound>();
constexpr auto kIdentifyImages2 = join(run<1, 3, K::Image>(), run<18, 20, K::Sound>());
constexpr auto kDictation = join(one(9, K::Sound), kPicture);
constexpr auto kSentences2 = join(run<7, 11, K::Sound>(), run<19, 23, K::Image>());
constexpr auto kLetters = join(run<4, 6, K::Image>(), run<10, 12, K::Sound>());
constexpr auto kMemory = run<4, 5, K::Image>();

// An empty span, for types whose own slots name no media for the export.
constexpr std::span<const MediaSlot> kNone;

// pageTypeInfo finds a type at position type - 1, so row k must hold type k + 1. Adding a row
// without raising kPageTypeCount fails to compile, while a missing row would leave a zero-filled
// entry at the end. Several types share a player type (for example "liga" for 9 and 28). Type 11
// has no category bits, so only the All button shows it.
constexpr std::array<PageTypeInfo, kPageTypeCount> kCatalogue{{
    {1, "MultipleAnswer", 12, "TabSheet10", W, "test", "", kPicture},
    {2, "ImageText", 7, "TabSheet6", I, "imaxetexto", "", kPicture},
    {3, "Puzzle", 8, "sotexto", M | G, "puzzle", "", kPuzzle},
    {4, "WordSearch", 9, "TabSheet4", W | M | G, "sopa", "", kWordSearch},
    {5, "XRays", 22, "TabSheet20", I | M, "raiosx", "", kXRays},
    {6, "ClassifyTexts", 20, "TabSheet18", W, "clasificar", "", kClassifyTexts},
    {7, "ClassifyImages", 21, "TabSheet19", M, "clasificarimx", "", kClassifyImages},
    {8, "Sentences", 13, "TabSheet12", W, "frases", "{85}", kSentences},
    {9, "Links", 149, "TabSheet8", I, "liga", "{29}", kLinks},
    {10, "Questions", 11, "TabSheet9", W, "preguntas", "", kPicture},
    {11, "IdentifyImages", 16, "TabSheet14", 0, "identificarimx", "", kIdentifyImages},
    {12, "ImageGallery", 14, "TabSheet11", I | M, "galeriaimx", "", kImageGallery},
    {13, "DragTexts", 18, "TabSheet16", W, "unir", "", kNone},
    {14, "DragImages", 19, "TabSheet17", M, "unirimx", "", kDragImages},
    {15, "Menu", 24, "TabSheet7", I, "menu", "", kMenu},
    {16, "ExternalActivity", 23, "TabSheet21", I | M, "externa", "", kExternal},
    {17, "Pairs", 10, "TabSheet23", M | G, "parellas", "", kPairs},
    {18, "Complete", 27, "TabSheet27", W, "completar", "", kNone},
    {19, "SecretWord", 28, "segreda", W | G, "secreta", "", kPicture},
    {20, "Tags", 25, "etiquetas", I | W | M, "etiquetas", "", kPicture},
    {21, "SoundGallery", 15, "TabSheet13", I | M, "galeriasons", "", kSoundGallery},
    {22, "IdentifySounds", 17, "TabSheet15", W | M, "identificarimx", "", kIdentifySounds},
    {23, "MoveImages", 26, "moveimx", M, "moverimx", "", kMoveImages},
    {24, "Choose", 154, "escoller", W | M, "seleccionar", "", kChoose},
    {25, "Clock", 152, "reloxo", N, "reloxo", "", kNone},
    {26, "Operations", 151, "TabSheet25", N, "operacion", "", kNone},
    {27, "Panel", 153, "TabSheet24", I | M, "paneldeb", "", kPanel},
    {28, "Links2", 163, "TabSheet26", I, "liga", "", kPicture},
    {29, "Text", 47, "textos", W, "texto", "", kPicture},
    {30, "Tags2", 164, "TabSheet29", I | W | M, "etiquetastxt", "", kPicture},
    {31, "Measure", 165, "TabSheet32", N, "medidas", "", kMeasure},
    {32, "Series", 166, "TabSheet33", M, "serie", "", kSeries},
    {33, "Operations2", 202, "TabSheet31", N, "operacion", "{151} 2", kNone},
    {34, "SortTexts", 171, "TabSheet34", W, "ordenar", "", kPicture},
    {35, "SortImages", 203, "TabSheet35", M, "ordenarimx", "{171} {33}", kSortImages},
    {36, "Symmetry", 185, "TabSheet36", G, "cuadros", "{175}", kNone},
    {37, "Pyramid", 174, "TabSheet37", W, "piramide", "", kNone},
    {38, "Template", 189, "TabSheet39", I | W | M, "plantilla", "", kPicture},
    {39, "Pairs2", 204, "TabSheet38", M | G, "parellas", "{10}2", kPairs2},
    {40, "Fractions", 191, "TabSheet40", N, "fraccion", "", kPicture},
    {41, "Fractions2", 192, "TabSheet41", N, "fraccion", "", kNone},
    {42, "Scheme", 194, "TabSheet42", I | W, "esquema", "", kNone},
    {43, "Orthography", 197, "tabortograf", W, "letras", "", kPicture},
    {44, "IdentifyImages2", 198, "tabidentif2", W | M, "identificarimx", "", kIdentifyImages2},
    {45, "Dictation", 199, "tabdictado", W, "dictado", "", kDictation},
    {46, "Relations", 205, "relaciona", W, "relacionar", "", kNone},
    {47, "Classify", 206, "clasifica2", W, "clasificar", "", kNone},
    {48, "Sentences2", 207, "frases2", I | W, "frases", "", kSentences2},
    {49, "Formulae", 208, "formula", W | N, "formulas", "", kNone},
    {50, "Letters", 173, "letras", W | M, "letras", "", kLetters},
    {51, "Memory", 217, "cadros2", M | N | G, "memoria", "{217}", kMemory},
}};
} // namespace

// The same array that pageTypeInfo indexes, in type order.
const std::array<PageTypeInfo, kPageTypeCount>& pageCatalogue() {
    return kCatalogue;
}

// For example, type 1 gives kCatalogue[0], MultipleAnswer; 0 and 52 give nullptr.
const PageTypeInfo* pageTypeInfo(int type) {
    return type >= 1 && type <= kPageTypeCount ? &kCatalogue[type - 1] : nullptr;
}

} // namespace tabrix
