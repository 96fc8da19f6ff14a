#pragma once
// Pieces shared by the book file writer and its per-type page lines: values made safe for the file
// and the builder of one element line. Everything is appended straight to the output text: a save
// makes no copy of a value on its way into the file.

#include <string>
#include <string_view>

namespace tabrix::booklines {

// The text with every character that XML cannot carry removed (control characters other than tab,
// line feed and carriage return; U+FFFE and U+FFFF) and every malformed UTF-8 sequence replaced by
// U+FFFD. Such characters would make the whole file unreadable for any XML parser.
std::string xmlChars(std::string_view s);
// Appends xmlChars(s).
void appendXmlChars(std::string& out, std::string_view s);

// A value for an attribute or for element content: xmlChars, then EscapeText.
std::string escaped(std::string_view s);
// Appends escaped(s) in one pass.
void appendEscaped(std::string& out, std::string_view s);
// Appends EscapeText(s): the five entity references, nothing removed.
void appendEntities(std::string& out, std::string_view s);

// Whether xmlChars(s) is non-empty / equals v, without building it.
bool hasXmlText(std::string_view s);
bool xmlTextIs(std::string_view s, std::string_view v);

// A CDATA section holding s (which must already be xmlChars-clean). A "]]>" inside s is split over two
// adjacent sections, so the section never ends early; readers join adjacent sections of one element.
std::string cdata(std::string_view s);
// Appends cdata(xmlChars(s)).
void appendCdata(std::string& out, std::string_view s);

// One line of the book file, written to out as it is built: indentation and the opening tag at
// construction, then the attributes, and with end* the content, the closing tag and a line feed.
// Every line must be ended. name must outlive the Line.
class Line {
  public:
    Line(std::string& out, int indent, std::string_view name);
    // " name=\"value\"", value escaped.
    Line& attr(std::string_view name, std::string_view value);
    // A piece written as it stands between the attributes (the format has a few extra spaces).
    Line& raw(std::string_view piece);
    // The content escaped.
    void end(std::string_view content);
    // The content as a CDATA section (see appendCdata).
    void endCdata(std::string_view content);

  private:
    void close();

    std::string& out_;
    std::string_view name_;
};

// Appends the line `<name>content</name>` with the given indentation, content escaped.
void element(std::string& out, int indent, std::string_view name, std::string_view content);

} // namespace tabrix::booklines
