#pragma once
// A fixed set of names mapped to small ids, built at compile time as an open-addressing hash table.
// The reader looks up every element and attribute name of a book file; one hash and (almost always)
// one comparison replace a chain of dozens of string compares.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tabrix {

// Length and three bytes (first, middle, last) mixed by one multiplication: constant time, and the
// book file's names differ in at least one of them often enough for short probe chains.
constexpr uint32_t nameHash(std::string_view s) {
    if (s.empty()) return 0;
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
    const uint32_t x =
        byte(0) | byte(s.size() / 2) << 8 | byte(s.size() - 1) << 16 | static_cast<uint32_t>(s.size()) << 24;
    const uint32_t h = x * 0x9E3779B1u;
    return h ^ (h >> 15);
}

struct NamedId {
    std::string_view name;
    int id;
};

// Size must be a power of two, comfortably above the number of names.
template <size_t Size> class NameTable {
    static_assert((Size & (Size - 1)) == 0, "NameTable size must be a power of two");

  public:
    template <size_t N> constexpr explicit NameTable(const std::array<NamedId, N>& names) {
        static_assert(N < Size / 2, "NameTable too small for its names");
        for (const NamedId& n : names) {
            size_t i = nameHash(n.name) & (Size - 1);
            while (!slots_[i].name.empty())
                i = (i + 1) & (Size - 1);
            slots_[i] = n;
        }
    }

    // The id of name, or `missing` when the name is not in the table.
    constexpr int find(std::string_view name, int missing = -1) const {
        if (name.empty()) return missing;
        size_t i = nameHash(name) & (Size - 1);
        while (!slots_[i].name.empty()) {
            if (same(slots_[i].name, name)) return slots_[i].id;
            i = (i + 1) & (Size - 1);
        }
        return missing;
    }

  private:
    // Names are a few bytes long: a plain loop beats a call to memcmp.
    static constexpr bool same(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    std::array<NamedId, Size> slots_{};
};

} // namespace tabrix
