#pragma once
// Short constructors for the rows of the page binding tables.
#include "shared/PageBinding.h"

namespace tabrix::rows {

using K = BindingKind;

inline BindingRow txt(int slot, const char* c, const char* cap = nullptr, uint16_t opt = 0,
                      const char* def = nullptr) {
    return {slot, c, K::Text, def, opt, nullptr, nullptr, cap};
}
// A combo box of fixed items (`values`, "+|-"): the slot is the text of the one selected.
inline BindingRow items(int slot, const char* c, const char* values, const char* cap = nullptr,
                        uint16_t opt = 0, const char* def = nullptr) {
    return {slot, c, K::ComboText, def, opt, values, nullptr, cap};
}
// The edits "a|b|c" holding the items of one comma-separated slot.
inline BindingRow commas(int slot, const char* c, const char* cap = nullptr, uint16_t opt = 0) {
    return {slot, c, K::CommaList, nullptr, opt, nullptr, nullptr, cap};
}
// Row `part` of a character grid; `def` is the character of an empty cell.
inline BindingRow gridRow(int slot, const char* c, int part, const char* def, uint16_t opt = 0) {
    return {slot, c, K::GridRow, def, opt, nullptr, nullptr, nullptr, part};
}
inline BindingRow flag(int slot, const char* c, const char* cap = nullptr, const char* values = nullptr,
                       uint16_t opt = 0) {
    return {slot, c, K::Flag, nullptr, opt, values, nullptr, cap};
}
// Ticked unless the slot holds the second of `values` ("0|1" when none are given).
inline BindingRow inv(int slot, const char* c, const char* cap = nullptr, const char* values = nullptr,
                      uint16_t opt = 0) {
    return {slot, c, K::InvertedFlag, nullptr, opt, values, nullptr, cap};
}
inline BindingRow img(int slot, const char* c, const char* cap = nullptr, uint16_t opt = 0) {
    return {slot, c, K::Image, nullptr, opt, nullptr, nullptr, cap};
}
inline BindingRow snd(int slot, const char* c, const char* cap = nullptr, uint16_t opt = 0) {
    return {slot, c, K::Sound, nullptr, opt, nullptr, nullptr, cap};
}
inline BindingRow file(int slot, const char* c, const char* cap = nullptr, uint16_t opt = 0) {
    return {slot, c, K::FileName, nullptr, opt, nullptr, nullptr, cap};
}
inline BindingRow wide(int t, const char* c, const char* cap = nullptr, uint16_t opt = 0) {
    return {kWideSlot + t, c, K::Wide, nullptr, opt, nullptr, nullptr, cap};
}
inline BindingRow choice(int slot, const char* c, const char* values, const char* def, const char* none,
                         const char* caps, uint16_t opt = 0) {
    return {slot, c, K::Buttons, def, opt, values, none, caps};
}
inline BindingRow colour(int slot, const char* c, const char* def, const char* cap = nullptr) {
    return {slot, c, K::Colour, def, 0, nullptr, nullptr, cap};
}
inline BindingRow geo(int slot, const char* c, BindingKind k, const char* def = nullptr, uint16_t opt = 0) {
    return {slot, c, k, def, opt, nullptr, nullptr, nullptr};
}

} // namespace tabrix::rows
