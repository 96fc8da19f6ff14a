// The scanner behind TXMLDoc::LoadFromText: one forward pass over the caller's bytes, without copying
// them. Open elements are kept on an explicit stack, never on the call stack, so nesting depth is
// bounded by memory only.

#include "book/xmlparser.h"
#include "book/xmlsyntax.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tabrix::xml {

class TXMLDocParser {
  public:
    TXMLDocParser(TXMLDoc& doc, std::string_view text)
        : doc_(doc), p_(text.data()), end_(text.data() + text.size()) {
        open_.reserve(32);
        pending_.reserve(64);
        attrs_.reserve(16);
    }

    void run();

  private:
    struct OpenElement {
        TXMLNode* element;
        std::size_t firstChild; // index in pending_ of the element's first child
    };

    template <std::size_t N> bool at(const char (&lit)[N]) const {
        return static_cast<std::size_t>(end_ - p_) >= N - 1 && std::memcmp(p_, lit, N - 1) == 0;
    }
    void skipSpace() {
        while (p_ < end_ && isSpace(*p_))
            ++p_;
    }
    // The start of seq at or after p_, or nullptr.
    const char* find(std::string_view seq) const {
        const std::string_view rest(p_, static_cast<std::size_t>(end_ - p_));
        const std::size_t i = rest.find(seq);
        return i == std::string_view::npos ? nullptr : p_ + i;
    }
    TXMLNode* add(NodeKind kind) {
        TXMLNodes* list = open_.empty() ? &doc_.nodes_ : &open_.back().element->children_;
        TXMLNode* n = doc_.newNode(kind, list);
        pending_.push_back(n);
        return n;
    }

    char equalAndQuote();
    std::string_view valueUpTo(char quote);
    void parseDeclaration();
    void parseElement();
    void openElement();
    void closeElement();
    bool attributeUsed(std::string_view name);
    void parseText();
    void parseCData();
    void parseComment();
    void parseProcessingInstruction();

    TXMLDoc& doc_;
    const char* p_;
    const char* const end_;
    std::vector<OpenElement> open_;
    // Children of every open element (and the top-level nodes), in document order; an element takes
    // its own run of them when it closes, so each child list is allocated once at its final size.
    std::vector<TXMLNode*> pending_;
    std::vector<std::pair<std::string_view, std::string_view>> attrs_;
    std::unordered_set<std::string_view> attrNames_; // only for elements with many attributes
};

void TXMLDoc::LoadFromText(std::string_view text) {
    Clear();
    try {
        TXMLDocParser(*this, text).run();
    } catch (...) {
        Clear(); // no partial tree survives an error
        throw;
    }
}

void TXMLDocParser::run() {
    if (p_ == end_) return;
    // Whatever precedes the first "<" (a byte-order mark, stray text) is ignored.
    const void* lt = std::memchr(p_, '<', static_cast<std::size_t>(end_ - p_));
    p_ = lt ? static_cast<const char*>(lt) : end_;
    if (at("<?xml") && end_ - p_ > 5 && isSpace(p_[5])) parseDeclaration();

    bool haveRoot = false;
    for (;;) {
        skipSpace();
        if (p_ == end_) break;
        if (at("<!DOCTYPE") && end_ - p_ > 9 && isSpace(p_[9])) fail(msg::NoDtd);
        if (at("<?")) {
            parseProcessingInstruction();
        } else if (at("<!--")) {
            parseComment();
        } else if (*p_ == '<' && !haveRoot) {
            parseElement();
            haveRoot = true;
        } else {
            fail(msg::DocumentEmpty);
        }
    }
    if (!haveRoot) fail(msg::DocumentEmpty);
    doc_.nodes_.items_.assign(pending_.begin(), pending_.end());
}

// After an attribute's (or a declaration item's) name: optional spaces, "=", optional spaces and an
// opening quote, which is returned.
char TXMLDocParser::equalAndQuote() {
    skipSpace();
    if (p_ == end_ || *p_ != '=') fail(msg::MissingEqual);
    ++p_;
    skipSpace();
    if (p_ == end_ || (*p_ != '"' && *p_ != '\'')) fail(msg::MissingQuote);
    return *p_++;
}

// The raw bytes up to the closing quote; the cursor moves past it.
std::string_view TXMLDocParser::valueUpTo(char quote) {
    const void* q = std::memchr(p_, quote, static_cast<std::size_t>(end_ - p_));
    if (!q) fail(msg::MissingQuote);
    const std::string_view v(p_, static_cast<std::size_t>(static_cast<const char*>(q) - p_));
    p_ = static_cast<const char*>(q) + 1;
    return v;
}

void TXMLDocParser::parseDeclaration() {
    TXMLDeclaration& decl = doc_.declaration_;
    p_ += 6; // "<?xml" and the one space byte allowed after it
    if (!at("version")) fail(msg::DeclarationOrder);
    p_ += 7;
    char quote = equalAndQuote();
    // The version is exactly three bytes long; anything else fails as a wrong version or quote.
    const std::size_t n = std::min<std::size_t>(3, static_cast<std::size_t>(end_ - p_));
    decl.SetVersion(std::string(p_, n));
    p_ += n;
    if (p_ == end_ || *p_ != quote) fail(msg::MissingQuote);
    ++p_;
    skipSpace();
    if (at("encoding")) {
        p_ += 8;
        quote = equalAndQuote();
        decl.SetEncoding(std::string(valueUpTo(quote)));
        skipSpace();
    }
    if (at("standalone")) {
        p_ += 10;
        quote = equalAndQuote();
        decl.SetStandalone(std::string(valueUpTo(quote)));
    }
    skipSpace();
    if (!at("?>")) failEndTag("<?xml", "?>");
    p_ += 2;
}

// Parses the element at the cursor with all its content.
void TXMLDocParser::parseElement() {
    const std::size_t depth = open_.size();
    openElement();
    while (open_.size() > depth) {
        const std::string& name = open_.back().element->name_;
        if (p_ == end_) failEndTag("<" + name + ">", "</" + name + ">");
        if (*p_ != '<') {
            parseText();
            continue;
        }
        if (static_cast<std::size_t>(end_ - p_) >= name.size() + 2 && p_[1] == '/' &&
            std::memcmp(p_ + 2, name.data(), name.size()) == 0) {
            const char* q = p_ + 2 + name.size();
            while (q < end_ && isSpace(*q))
                ++q;
            if (q < end_ && *q == '>') {
                p_ = q + 1;
                closeElement();
                continue;
            }
            // Not this element's end tag (another name, or a longer one): read as a child element,
            // which fails on the "/".
        }
        if (at("<?"))
            parseProcessingInstruction();
        else if (at("<!--"))
            parseComment();
        else if (at("<![CDATA["))
            parseCData();
        else
            openElement();
    }
}

// Reads a start tag. An empty element is complete at once; otherwise it becomes the open element
// that receives the content that follows.
void TXMLDocParser::openElement() {
    ++p_;
    const std::size_t n = nameLength(p_, end_);
    if (n == 0) fail(msg::BadElementName);
    TXMLNode* e = add(NodeKind::Element);
    e->name_.assign(p_, n);
    p_ += n;

    attrs_.clear();
    for (;;) {
        skipSpace();
        const std::size_t an = nameLength(p_, end_);
        if (an == 0) break;
        const std::string_view name(p_, an);
        p_ += an;
        const char quote = equalAndQuote();
        const std::string_view value = valueUpTo(quote);
        if (attributeUsed(name)) failAttributeUsed(name);
        attrs_.emplace_back(name, value);
    }
    if (!attrs_.empty()) {
        std::pmr::vector<TXMLAttribute>& items = e->attributes_.items_;
        items.reserve(attrs_.size());
        for (const auto& [name, value] : attrs_) {
            TXMLAttribute& a = items.emplace_back();
            a.Name.assign(name);
            a.Value.assign(value);
        }
    }

    if (at("/>")) {
        p_ += 2;
        return;
    }
    if (p_ == end_ || *p_ != '>') failEndTag("<", ">");
    ++p_;
    open_.push_back(OpenElement{e, pending_.size()});
}

void TXMLDocParser::closeElement() {
    const OpenElement o = open_.back();
    open_.pop_back();
    o.element->children_.items_.assign(pending_.begin() + static_cast<std::ptrdiff_t>(o.firstChild),
                                       pending_.end());
    pending_.resize(o.firstChild);
}

// Whether name is already among the attributes read so far for this element. A hash set takes over
// from the linear search once an element has many attributes, so hostile input stays linear.
bool TXMLDocParser::attributeUsed(std::string_view name) {
    constexpr std::size_t linearLimit = 16;
    const std::size_t k = attrs_.size();
    if (k < linearLimit) {
        for (const auto& a : attrs_)
            if (a.first == name) return true;
        return false;
    }
    if (k == linearLimit) {
        attrNames_.clear();
        for (const auto& a : attrs_)
            attrNames_.insert(a.first);
    }
    return !attrNames_.insert(name).second;
}

void TXMLDocParser::parseText() {
    // Most text between tags is indentation: skip it before searching for the next tag.
    while (p_ < end_ && static_cast<unsigned char>(*p_) <= 32)
        ++p_;
    if (p_ == end_ || *p_ == '<') return;
    const char* s = p_;
    const void* lt = std::memchr(p_, '<', static_cast<std::size_t>(end_ - p_));
    const char* e = lt ? static_cast<const char*>(lt) : end_;
    p_ = e;
    while (s < e && static_cast<unsigned char>(*s) <= 32)
        ++s;
    while (e > s && static_cast<unsigned char>(e[-1]) <= 32)
        --e;
    if (s == e) return;
    TXMLNode* t = add(NodeKind::Text);
    t->value_.assign(s, static_cast<std::size_t>(e - s));
    // The references are checked now; the decoded Name is built only if someone asks for it.
    const bool hasReferences = decodeReferences(t->value_, nullptr);
    t->nameFrom_ = hasReferences ? TXMLNode::NameFrom::DecodeValue : TXMLNode::NameFrom::Value;
}

void TXMLDocParser::parseCData() {
    p_ += 9;
    const char* f = find("]]>");
    if (!f) failEndTag("<![CDATA[", "]]>");
    add(NodeKind::CData)->name_.assign(p_, static_cast<std::size_t>(f - p_));
    p_ = f + 3;
}

void TXMLDocParser::parseComment() {
    p_ += 4;
    const char* f = find("-->");
    if (!f) failEndTag("<!--", "-->");
    const std::string_view content(p_, static_cast<std::size_t>(f - p_));
    if (!isValidComment(content)) fail(msg::CommentSequence);
    add(NodeKind::Comment)->name_.assign(content);
    p_ = f + 3;
}

void TXMLDocParser::parseProcessingInstruction() {
    p_ += 2;
    const std::size_t n = nameLength(p_, end_);
    if (n == 0) fail(msg::PITargetMissing);
    const std::string_view target(p_, n);
    if (target == "xml") fail(msg::DeclarationNotFirst);
    if (n == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l')
        fail(msg::PITargetXml);
    p_ += n;
    skipSpace();
    const char* f = find("?>");
    if (!f) failEndTag("<?", "?>");
    TXMLNode* pi = add(NodeKind::ProcessingInstruction);
    pi->name_.assign(target);
    pi->value_.assign(p_, static_cast<std::size_t>(f - p_));
    p_ = f + 2;
}

} // namespace tabrix::xml
