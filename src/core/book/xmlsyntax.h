#pragma once
// Shared by the XML document classes and their scanner: the byte classes, the fixed messages and the
// checks that both the setters and the scanner apply.

#include "book/xmlparser.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabrix::xml {

namespace msg {
inline constexpr const char* DeclarationOrder =
    "The xml declaration must have 'version' and 'encoding' and/or 'standalone' in this order.";
inline constexpr const char* UnsupportedVersion = "Unsupported XML version, must be '1.0'.";
inline constexpr const char* WrongEncoding = "Wrong XML encoding declaration.";
inline constexpr const char* WrongStandalone = "Wrong XML standalone declaration, must be 'yes' or 'no'.";
inline constexpr const char* DeclarationNotFirst =
    "The xml declaration must be on the first line and first character.";
inline constexpr const char* PITargetMissing = "Processing Instruction target name missing.";
inline constexpr const char* PITargetXml = "Processing Instruction target name is 'xml'.";
inline constexpr const char* PITargetInvalid = "Processing Instruction target name is not valid.";
inline constexpr const char* CommentSequence = "Illegal sequence '--' in comment.";
inline constexpr const char* CDataSequence = "Illegal sequence ']]>' in CDATA.";
inline constexpr const char* ReferenceEnd = "Missing reference end ';'.";
inline constexpr const char* ReferenceName = "Reference name is not valid.";
inline constexpr const char* MissingEqual = "Missing equal sign for an attribute.";
inline constexpr const char* MissingQuote = "Missing quote for an attribute's value.";
inline constexpr const char* AttributeEmpty = "Attribute's name is empty.";
inline constexpr const char* DocumentEmpty = "The main xml document is empty.";
inline constexpr const char* BadElementName = "Imposible abrir o libro.";
inline constexpr const char* NoDtd = "DTD not handle in this version.";
} // namespace msg

[[noreturn]] inline void fail(const char* message) {
    throw EXMLException(message);
}
// "Attribute %s already used."
[[noreturn]] void failAttributeUsed(std::string_view name);
// "End of tag '%s' missing (%s)." with the construct's opening and closing markers.
[[noreturn]] void failEndTag(std::string_view open, std::string_view close);

enum : uint8_t { ByteSpace = 1, ByteNameStart = 2, ByteName = 4 };

constexpr std::array<uint8_t, 256> makeByteClasses() {
    std::array<uint8_t, 256> t{};
    for (int c : {9, 10, 13, 32})
        t[c] = ByteSpace;
    for (int c = 0; c < 256; ++c) {
        bool start = c == ':' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') ||
                     (c >= 192 && c <= 214) || (c >= 216 && c <= 246) || c >= 248;
        bool further = start || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 183;
        if (start) t[c] |= ByteNameStart;
        if (further) t[c] |= ByteName;
    }
    return t;
}
inline constexpr std::array<uint8_t, 256> ByteClasses = makeByteClasses();

inline bool isSpace(char c) {
    return ByteClasses[static_cast<unsigned char>(c)] & ByteSpace;
}
inline bool isNameStart(char c) {
    return ByteClasses[static_cast<unsigned char>(c)] & ByteNameStart;
}
inline bool isNameByte(char c) {
    return ByteClasses[static_cast<unsigned char>(c)] & ByteName;
}

// Length of the name that starts at p (0 when the byte at p cannot start one).
inline std::size_t nameLength(const char* p, const char* end) {
    if (p >= end || !isNameStart(*p)) return 0;
    const char* q = p + 1;
    while (q < end && isNameByte(*q))
        ++q;
    return static_cast<std::size_t>(q - p);
}

inline bool isValidName(std::string_view s) {
    return !s.empty() && nameLength(s.data(), s.data() + s.size()) == s.size();
}

// The comment rule: no "--" inside and no "-" at the end.
inline bool isValidComment(std::string_view s) {
    return s.find("--") == std::string_view::npos && (s.empty() || s.back() != '-');
}

// Checks the references of a raw text, raising the reference messages, and when out is given
// appends the decoded text to it. Returns false, without touching out, when the text holds no
// ampersand and so decodes to itself.
bool decodeReferences(std::string_view raw, std::string* out);

} // namespace tabrix::xml
