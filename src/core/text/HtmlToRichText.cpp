// Reading the page-text dialect into runs: one forward pass; the attributes in force change at tags and
// every character is appended with them.
#include "text/HtmlEntities.h"
#include "text/RichText.h"

#include <cctype>
#include <optional>
#include <utility>

namespace tabrix {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Tag and attribute names are ASCII. The C library's toupper and tolower ask the locale for every
// byte, which made up a tenth of reading a long text; and in a single-byte locale they would change the
// bytes of a UTF-8 value.
void assignUpper(std::string& out, std::string_view s) {
    out.assign(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

void assignLower(std::string& out, std::string_view s) {
    out.assign(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

// Attribute values rarely hold a character reference: most are taken as they stand.
void assignDecoded(std::string& out, std::string_view s) {
    if (s.find('&') == std::string_view::npos)
        out.assign(s);
    else
        out = decodeHtmlEntities(s);
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// One tag read; the reader fills the same one for every tag, so that its strings keep their room.
struct Tag {
    std::string name;                                            // upper case, "/B" for a closing tag
    std::vector<std::pair<std::string, std::string>> attributes; // lower-case names, decoded values
    size_t count = 0;                                            // attributes in use

    const std::string* get(std::string_view key) const {
        for (size_t i = 0; i < count; ++i)
            if (attributes[i].first == key) return &attributes[i].second;
        return nullptr;
    }
};

// The inside of a tag, between "<" and ">". Quoted values are read whole, blanks and all.
void parseTag(std::string_view body, Tag& tag) {
    tag.count = 0;
    size_t i = 0;
    const size_t n = body.size();
    while (i < n && isBlank(body[i]))
        ++i;
    size_t start = i;
    if (i < n && body[i] == '/') ++i;
    while (i < n && !isBlank(body[i]) && body[i] != '/')
        ++i;
    assignUpper(tag.name, body.substr(start, i - start));
    while (i < n) {
        while (i < n && (isBlank(body[i]) || body[i] == '/'))
            ++i;
        start = i;
        while (i < n && !isBlank(body[i]) && body[i] != '=' && body[i] != '/')
            ++i;
        if (i == start) {
            ++i;
            continue;
        }
        if (tag.count == tag.attributes.size()) tag.attributes.emplace_back();
        auto& [key, value] = tag.attributes[tag.count++];
        assignLower(key, body.substr(start, i - start));
        value.clear();
        while (i < n && isBlank(body[i]))
            ++i;
        if (i < n && body[i] == '=') {
            ++i;
            while (i < n && isBlank(body[i]))
                ++i;
            if (i < n && (body[i] == '"' || body[i] == '\'')) {
                const char quote = body[i++];
                const size_t close = body.find(quote, i);
                const size_t end = close == std::string_view::npos ? n : close;
                assignDecoded(value, body.substr(i, end - i));
                i = close == std::string_view::npos ? n : close + 1;
            } else {
                start = i;
                while (i < n && !isBlank(body[i]))
                    ++i;
                assignDecoded(value, body.substr(start, i - start));
            }
        }
    }
}

std::optional<int> decimal(std::string_view s) {
    s = trim(s);
    if (s.empty() || s.size() > 6) return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::optional<uint32_t> hexColour(std::string_view s) {
    s = trim(s);
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    uint32_t v = 0;
    for (char c : s.substr(1)) {
        const int d = digitValue(c, 16);
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    return v;
}

class Reader {
  public:
    RichText read(std::string_view html) {
        size_t i = 0;
        const size_t n = html.size();
        while (i < n) {
            const char c = html[i];
            if (c == '<') {
                i = tag(html, i);
            } else if (c == '&') {
                std::string decoded;
                if (const size_t len = decodeHtmlEntity(html.substr(i), decoded)) {
                    // "&#13;" is a carriage return like any other: no character of the text.
                    append(asText(std::move(decoded)));
                    i += len;
                } else {
                    append("&");
                    ++i;
                }
            } else if (c == '\r') {
                ++i;
            } else {
                // Plain characters up to the next markup go in at once.
                size_t end = i + 1;
                while (end < n && html[end] != '<' && html[end] != '&' && html[end] != '\r')
                    ++end;
                append(html.substr(i, end - i));
                i = end;
            }
        }
        return std::move(runs_);
    }

  private:
    // Reads the tag at html[at] == '<' and returns where reading goes on. A "<" that no ">" follows, or
    // that no letter, "/" or "!" follows (as in "a < b"), is a character of the text; a "<" met before
    // the ">" ends the tag there.
    size_t tag(std::string_view html, size_t at) {
        if (html.substr(at, 4) == "<!--") {
            const size_t close = html.find("-->", at + 4);
            return close == std::string_view::npos ? html.size() : close + 3;
        }
        const size_t close = html.find('>', at + 1);
        const char first = at + 1 < html.size() ? html[at + 1] : ' ';
        const bool opensTag = std::isalpha(static_cast<unsigned char>(first)) || first == '/' || first == '!';
        if (close == std::string_view::npos || !opensTag) {
            append("<");
            return at + 1;
        }
        const size_t inner = html.find('<', at + 1);
        const size_t end = inner < close ? inner : close;
        Tag& t = tag_;
        parseTag(html.substr(at + 1, end - at - 1), t);
        const size_t next = end == close ? close + 1 : end;
        if (t.name == "SCRIPT" || t.name == "STYLE") {
            // Their content is no text of the page.
            const std::string closing = "</" + lower(t.name);
            size_t i = next;
            while (i < html.size() && lower(html.substr(i, closing.size())) != closing)
                ++i;
            return i;
        }
        apply(t);
        return next;
    }

    void apply(const Tag& t) {
        // Compared as a view: the length is compared first, so most of the names a tag is tried against
        // are passed over without comparing characters.
        const std::string_view name = t.name;
        if (name == "P" || name == "DIV" || name == "/P" || name == "/DIV") {
            // Paragraphs of another tool stay paragraphs. The editor's own paragraph tags follow a
            // line break already and add none.
            if (name[0] == '/')
                breakPending_ = true;
            else
                breakLine();
        }
        if (name == "P" || name == "DIV" || name == "SPAN") {
            if (auto align = t.get("align")) {
                const std::string a = lower(trim(*align));
                if (a == "left") setAlignment(Alignment::Left);
                if (a == "center") setAlignment(Alignment::Center);
                if (a == "right") setAlignment(Alignment::Right);
            }
        } else if (name == "FONT") {
            if (auto face = t.get("face"); face && !trim(*face).empty()) current_.fontName = trim(*face);
            if (auto size = t.get("size"))
                // The writer's rule: a size over 1000 points stands for the default.
                if (auto v = decimal(*size); v && *v > 0) current_.size = *v > 1000 ? 12 : *v;
            if (auto colour = t.get("color"))
                if (auto v = hexColour(*colour)) current_.colour = *v;
        } else if (name == "B" || name == "/B") {
            current_.bold = name == "B";
        } else if (name == "I" || name == "/I") {
            current_.italic = name == "I";
        } else if (name == "U" || name == "/U") {
            current_.underline = name == "U";
        } else if (name == "BR") {
            append("\n");
        } else if (name == "LI") {
            if (itemClosed_) append("\n");
        } else if (name == "/LI") {
            itemClosed_ = true;
        } else if (name == "A") {
            // A link the markup does not stand for yet (another tool's): kept as markup, so the text
            // written back still links.
            if (auto href = t.get("href")) {
                append("[[" + asText(*href) + "][");
                linkOpen_ = true;
            }
        } else if (name == "/A") {
            if (linkOpen_) append("]]");
            linkOpen_ = false;
        } else if (name == "IMG") {
            if (auto src = t.get("src")) append("{{" + asText(*src) + "}}");
        }
    }

    // A line has one alignment. The break a closed paragraph asked for ends its line with the old one;
    // an alignment set in the middle of a line (a span) is the whole line's, as the editing box would
    // show it, so the text written back reads the same.
    void setAlignment(Alignment alignment) {
        if (alignment == current_.alignment) return;
        if (breakPending_) breakLine();
        current_.alignment = alignment;
        if (atLineStart_) return;
        RichText line;
        while (!runs_.empty()) {
            TextRun& last = runs_.back();
            const size_t feed = last.text.rfind('\n');
            if (feed == std::string::npos) {
                line.insert(line.begin(), std::move(last));
                runs_.pop_back();
                continue;
            }
            if (feed + 1 < last.text.size()) {
                line.insert(line.begin(), TextRun{last.text.substr(feed + 1), last.attributes});
                last.text.resize(feed + 1);
            }
            break;
        }
        for (TextRun& run : line) {
            run.attributes.alignment = alignment;
            appendRun(runs_, run.text, run.attributes);
        }
    }

    // An attribute value put into the text as markup obeys the text's rule for carriage returns, or
    // the text written back would read differently.
    static std::string asText(std::string value) {
        std::erase(value, '\r');
        return value;
    }

    // Text goes on the current line; a line break a closed paragraph asked for comes first.
    void append(std::string_view text) {
        if (text.empty()) return;
        if (breakPending_) {
            breakPending_ = false;
            if (text != "\n") breakLine();
        }
        appendRun(runs_, text, current_);
        atLineStart_ = text.back() == '\n';
    }

    // A new line unless the current one is still empty.
    void breakLine() {
        breakPending_ = false;
        if (!atLineStart_) append("\n");
    }

    RichText runs_;
    Tag tag_;
    RunAttributes current_;
    bool atLineStart_ = true;
    bool breakPending_ = false;
    bool itemClosed_ = false;
    bool linkOpen_ = false;
};

} // namespace

RichText HtmlToRichText(std::string_view html) {
    return Reader().read(html);
}

} // namespace tabrix
