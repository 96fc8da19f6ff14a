# Writes OUT, a C++ file holding every file of LIST as a byte array and a name lookup.
file(STRINGS ${LIST} lines)
set(arrays "")
set(entries "")
set(i 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    string(REGEX MATCH "^([^ \t]+)[ \t]+(.+)$" _ "${line}")
    set(name ${CMAKE_MATCH_1})
    file(READ ${DATA}/${CMAKE_MATCH_2} hex HEX)
    string(LENGTH "${hex}" hexlen)
    math(EXPR size "${hexlen} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND arrays "static const unsigned char d${i}[] = {${bytes}0x00};\n")
    string(APPEND entries "    {\"${name}\", {reinterpret_cast<const char*>(d${i}), ${size}}},\n")
    math(EXPR i "${i} + 1")
endforeach()
file(WRITE ${OUT}.tmp "// Generated from data/embed.list; do not edit.
#include \"util/Embedded.h\"
#include <utility>

namespace tabrix::embedded {
namespace {
${arrays}
const std::pair<std::string_view, std::string_view> table[] = {
${entries}    {\"\", {}},
};
} // namespace

std::string_view find(std::string_view name) {
    for (const auto& [key, bytes] : table)
        if (!key.empty() && key == name) return bytes;
    return {};
}
} // namespace tabrix::embedded
")
file(RENAME ${OUT}.tmp ${OUT})
