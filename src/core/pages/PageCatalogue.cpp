#include "pages/PageCatalogue.h"

namespace tabrix {

namespace {
constexpr uint8_t I = CatInformation, W = CatWords, M = CatImages, N = CatNumbers, G = CatGames;

constexpr std::array<PageTypeInfo, kPageTypeCount> kCatalogue{{
    {1, "MultipleAnswer", 12, "TabSheet10", W},
    {2, "ImageText", 7, "TabSheet6", I},
    {3, "Puzzle", 8, "sotexto", M | G},
    {4, "WordSearch", 9, "TabSheet4", W | M | G},
    {5, "XRays", 22, "TabSheet20", I | M},
    {6, "ClassifyTexts", 20, "TabSheet18", W},
    {7, "ClassifyImages", 21, "TabSheet19", M},
    {8, "Sentences", 13, "TabSheet12", W},
    {9, "Links", 149, "TabSheet8", I},
    {10, "Questions", 11, "TabSheet9", W},
    {11, "IdentifyImages", 16, "TabSheet14", 0},
    {12, "ImageGallery", 14, "TabSheet11", I | M},
    {13, "DragTexts", 18, "TabSheet16", W},
    {14, "DragImages", 19, "TabSheet17", M},
    {15, "Menu", 24, "TabSheet7", I},
    {16, "ExternalActivity", 23, "TabSheet21", I | M},
    {17, "Pairs", 10, "TabSheet23", M | G},
    {18, "Complete", 27, "TabSheet27", W},
    {19, "SecretWord", 28, "segreda", W | G},
    {20, "Tags", 25, "etiquetas", I | W | M},
    {21, "SoundGallery", 15, "TabSheet13", I | M},
    {22, "IdentifySounds", 17, "TabSheet15", W | M},
    {23, "MoveImages", 26, "moveimx", M},
    {24, "Choose", 154, "escoller", W | M},
    {25, "Clock", 152, "reloxo", N},
    {26, "Operations", 151, "TabSheet25", N},
    {27, "Panel", 153, "TabSheet24", I | M},
    {28, "Links2", 163, "TabSheet26", I},
    {29, "Text", 47, "textos", W},
    {30, "Tags2", 164, "TabSheet29", I | W | M},
    {31, "Measure", 165, "TabSheet32", N},
    {32, "Series", 166, "TabSheet33", M},
    {33, "Operations2", 202, "TabSheet31", N},
    {34, "SortTexts", 171, "TabSheet34", W},
    {35, "SortImages", 203, "TabSheet35", M},
    {36, "Symmetry", 185, "TabSheet36", G},
    {37, "Pyramid", 174, "TabSheet37", W},
    {38, "Template", 189, "TabSheet39", I | W | M},
    {39, "Pairs2", 204, "TabSheet38", M | G},
    {40, "Fractions", 191, "TabSheet40", N},
    {41, "Fractions2", 192, "TabSheet41", N},
    {42, "Scheme", 194, "TabSheet42", I | W},
    {43, "Orthography", 197, "tabortograf", W},
    {44, "IdentifyImages2", 198, "tabidentif2", W | M},
    {45, "Dictation", 199, "tabdictado", W},
    {46, "Relations", 205, "relaciona", W},
    {47, "Classify", 206, "clasifica2", W},
    {48, "Sentences2", 207, "frases2", I | W},
    {49, "Formulae", 208, "formula", W | N},
    {50, "Letters", 173, "letras", W | M},
    {51, "Memory", 217, "cadros2", M | N | G},
}};
} // namespace

const std::array<PageTypeInfo, kPageTypeCount>& pageCatalogue() { return kCatalogue; }

const PageTypeInfo* pageTypeInfo(int type) {
    return type >= 1 && type <= kPageTypeCount ? &kCatalogue[type - 1] : nullptr;
}

} // namespace tabrix
