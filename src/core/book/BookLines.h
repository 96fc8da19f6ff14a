#pragma once
// Pieces shared by the book file writer and its per-type page lines: values made safe for the file
// and the builder of one element line.

#include <string>
#include <string_view>

namespace tabrix::booklines {

// The text with every character that XML cannot carry removed (control characters other than tab,
// line feed and carriage return; U+FFFE and U+FFFF) and every malformed UTF-8 sequence replaced by
// U+FFFD. Such characters would make the whole file unreadable for any XML parser.
std::string xmlChars(std::string_view s);

// A value for an attribute or for element content: xmlChars, then EscapeText.
std::string escaped(std::string_view s);

// A CDATA section holding s (which must already be xmlChars-clean). A "]]>" inside s is split over two
// adjacent sections, so the section never ends early; readers join adjacent sections of one element.
std::string cdata(std::string_view s);

// One line of the book file: indentation, the opening tag with its attributes, the content and the
// closing tag. Values are inserted as given: callers pass escaped text.
class Line {
  public:
    Line(int indent, std::string_view name);
    // " name=\"value\"".
    Line& attr(std::string_view name, std::string_view value);
    // A piece written as it stands between the attributes (the format has a few extra spaces).
    Line& raw(std::string_view piece);
    // Closes the opening tag, adds the content and the closing tag and a line feed, appends to out.
    void end(std::string& out, std::string_view content);

  private:
    std::string name_;
    std::string text_;
};

// Appends the line `<name>content</name>` with the given indentation.
void element(std::string& out, int indent, std::string_view name, std::string_view content);

} // namespace tabrix::booklines
