#include "publish/SanitizeFileName.h"

#include "util/Paths.h"

#include <array>
#include <utility>

namespace tabrix::publish {

namespace {

// Order matters: "ü" must not be caught by an earlier row, and "Õ" / "Ö" keep their odd "_O".
// "Ï" is deliberately absent. The final "_" -> "_" row is kept for fidelity; it changes nothing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 51> kReplacements{{
    {" ", "_"},  {"à", "_a"}, {"á", "_a"}, {"â", "_a"}, {"ã", "_a"}, {"ä", "_a"}, {"è", "_e"}, {"é", "_e"},
    {"ê", "_e"}, {"ë", "_e"}, {"ì", "_i"}, {"í", "_i"}, {"î", "_i"}, {"ï", "_i"}, {"ò", "_o"}, {"ó", "_o"},
    {"ô", "_o"}, {"õ", "_o"}, {"ö", "_o"}, {"ù", "_u"}, {"ú", "_u"}, {"û", "_u"}, {"ü", "uu"}, {"À", "A"},
    {"Á", "A"},  {"Â", "A"},  {"Ã", "A"},  {"Ä", "A"},  {"È", "E"},  {"É", "E"},  {"Ê", "E"},  {"Ë", "E"},
    {"Ì", "I"},  {"Í", "I"},  {"Î", "I"},  {"Ò", "O"},  {"Ó", "O"},  {"Ô", "O"},  {"Õ", "_O"}, {"Ö", "_O"},
    {"Ù", "_U"}, {"Ú", "_U"}, {"Û", "_U"}, {"Ü", "UU"}, {"ç", "cc"}, {"Ç", "CC"}, {"ñ", "nn"}, {"Ñ", "NN"},
    {"º", "_o"}, {"ª", "_a"}, {"_", "_"},
}};

bool hasNonPlainAscii(std::string_view s) {
    for (char c : s)
        if (c == ' ' || static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

} // namespace

std::string SanitizeFileName(std::string_view name) {
    // Most media names are plain ASCII already; skip the 51 passes for them.
    if (!hasNonPlainAscii(name)) return std::string(name);
    std::string out(name);
    for (const auto& [from, to] : kReplacements)
        if (out.find(from) != std::string::npos) out = replaceAll(out, from, to);
    return out;
}

std::string exportedName(std::string_view reference) {
    return SanitizeFileName(fileNameOf(reference));
}

} // namespace tabrix::publish
