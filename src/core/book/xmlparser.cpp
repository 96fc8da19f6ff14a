#include "book/xmlparser.h"

#include "book/xmlsyntax.h"
#include "text/Utf.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tabrix::xml {

void failAttributeUsed(std::string_view name) {
    std::string m = "Attribute ";
    m.append(name);
    m += " already used.";
    throw EXMLException(m);
}

void failEndTag(std::string_view open, std::string_view close) {
    std::string m = "End of tag '";
    m.append(open);
    m += "' missing (";
    m.append(close);
    m += ").";
    throw EXMLException(m);
}

namespace {

int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (!hex) return -1;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char predefinedEntity(std::string_view name) {
    if (name == "lt") return '<';
    if (name == "gt") return '>';
    if (name == "amp") return '&';
    if (name == "apos") return '\'';
    if (name == "quot") return '"';
    return 0;
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool decodeReferences(std::string_view raw, std::string* out) {
    const char* s = raw.data();
    const std::size_t n = raw.size();
    if (n == 0 || !std::memchr(s, '&', n)) return false;
    if (out) out->reserve(out->size() + n);
    std::size_t i = 0;
    // The first ";" after the current ampersand. Remembered between ampersands so that a long run of
    // ampersands without any ";" costs one scan, not one scan each.
    std::size_t semi = 0;
    bool noSemi = false;
    for (;;) {
        const char* a = static_cast<const char*>(std::memchr(s + i, '&', n - i));
        if (!a) {
            if (out) out->append(s + i, n - i);
            return true;
        }
        const std::size_t amp = static_cast<std::size_t>(a - s);
        if (out) out->append(s + i, amp - i);
        if (!noSemi && semi <= amp) {
            // A well-formed reference runs straight to its ";": look there before searching.
            std::size_t j = amp + 1;
            while (j < n && (isNameByte(s[j]) || s[j] == '#'))
                ++j;
            const void* f = j < n && s[j] == ';' ? s + j : std::memchr(s + j, ';', n - j);
            if (f)
                semi = static_cast<std::size_t>(static_cast<const char*>(f) - s);
            else
                noSemi = true;
        }
        if (noSemi) { // a lone ampersand is dropped, the text after it kept
            i = amp + 1;
            continue;
        }
        if (amp + 1 < n && s[amp + 1] == '#') {
            std::size_t j = amp + 2;
            const bool hex = j < n && s[j] == 'x';
            if (hex) ++j;
            const std::size_t first = j;
            char32_t cp = 0;
            for (int d; j < n && (d = digitValue(s[j], hex)) >= 0; ++j) {
                cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(d);
                if (cp > 0x110000) cp = 0x110000; // out of Unicode; keeps the sum from overflowing
            }
            if (j == first) fail(msg::ReferenceName);
            if (j >= n || s[j] != ';') fail(msg::ReferenceEnd);
            if (out) appendUtf8(*out, cp);
            i = j + 1;
        } else {
            const std::string_view name(s + amp + 1, semi - amp - 1);
            if (!isValidName(name)) fail(msg::ReferenceName);
            if (out) {
                if (char c = predefinedEntity(name))
                    *out += c;
                else
                    out->append(s + amp, semi - amp + 1); // unknown entities stay as written
            }
            i = semi + 1;
        }
    }
}

// ---- attributes ----

const TXMLAttribute* TXMLAttributes::Find(std::string_view name) const {
    for (const TXMLAttribute& a : items_)
        if (a.Name == name) return &a;
    return nullptr;
}

void TXMLAttributes::Add(std::string name, std::string value) {
    if (name.empty()) fail(msg::AttributeEmpty);
    if (Find(name)) failAttributeUsed(name);
    items_.push_back(TXMLAttribute{std::move(name), std::move(value)});
}

// ---- nodes ----

void TXMLNode::SetName(std::string name) {
    switch (kind_) {
    case NodeKind::Comment:
        if (!isValidComment(name)) fail(msg::CommentSequence);
        break;
    case NodeKind::CData:
        if (name.find("]]>") != std::string::npos) fail(msg::CDataSequence);
        break;
    case NodeKind::ProcessingInstruction:
        if (!isValidName(name) || name == "xml") fail(msg::PITargetInvalid);
        break;
    case NodeKind::Element:
    case NodeKind::Text:
        break;
    }
    name_ = std::move(name);
    nameFrom_ = NameFrom::Name;
}

void TXMLNode::SetValue(std::string value) {
    if (kind_ == NodeKind::Text) {
        const bool hasReferences = decodeReferences(value, nullptr); // raises before anything changes
        name_.clear();
        nameFrom_ = hasReferences ? NameFrom::DecodeValue : NameFrom::Value;
    }
    value_ = std::move(value);
}

TXMLNode::TXMLNode(TXMLDoc* doc, NodeKind kind, TXMLNodes* ownerList)
    : doc_(doc), kind_(kind), attributes_(&doc->pool_), children_(&doc->pool_), ownerList_(ownerList) {
    children_.owner_ = this;
}

const std::string& TXMLNode::decodedName() const {
    // The references were checked when the value was set, so decoding cannot raise here.
    name_.clear();
    decodeReferences(value_, &name_);
    nameFrom_ = NameFrom::Name;
    return name_;
}

TXMLNode* TXMLNode::AddChild(NodeKind kind) {
    TXMLNode* n = doc_->newNode(kind, &children_);
    children_.items_.push_back(n);
    return n;
}

// ---- declaration ----

void TXMLDeclaration::SetVersion(std::string v) {
    if (v != "1.0") fail(msg::UnsupportedVersion);
    version_ = std::move(v);
}

void TXMLDeclaration::SetEncoding(std::string e) {
    bool ok = !e.empty() && isAsciiLetter(e[0]);
    for (std::size_t i = 1; ok && i < e.size(); ++i) {
        const char c = e[i];
        ok = isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
    }
    if (!ok) fail(msg::WrongEncoding);
    encoding_ = std::move(e);
    if (version_.empty()) version_ = "1.0";
}

void TXMLDeclaration::SetStandalone(std::string s) {
    if (s != "yes" && s != "no") fail(msg::WrongStandalone);
    standalone_ = std::move(s);
    if (version_.empty()) version_ = "1.0";
}

void TXMLDeclaration::Clear() {
    version_.clear();
    encoding_.clear();
    standalone_.clear();
}

// ---- document ----

namespace {
constexpr std::size_t nodesPerBlock = 256; // a block stays below the size the C library maps apart
constexpr std::size_t keptNodeBlocks = 64; // what Clear keeps for the next document
} // namespace

TXMLDoc::~TXMLDoc() {
    Clear();
    for (NodeBlock& b : blocks_)
        ::operator delete(static_cast<void*>(b.nodes));
}

void TXMLDoc::Clear() {
    declaration_.Clear();
    // The top-level list lets go of its pool memory before the pool is reset.
    std::pmr::vector<TXMLNode*>(&pool_).swap(nodes_.items_);
    // Nodes only point at each other, they do not own each other: destroying them block by block
    // frees any tree, however deep, in constant stack space.
    for (NodeBlock& b : blocks_) {
        for (std::size_t i = 0; i < b.used; ++i)
            b.nodes[i].~TXMLNode();
        b.used = 0;
    }
    for (std::size_t i = keptNodeBlocks; i < blocks_.size(); ++i)
        ::operator delete(static_cast<void*>(blocks_[i].nodes));
    if (blocks_.size() > keptNodeBlocks) blocks_.resize(keptNodeBlocks);
    currentBlock_ = 0;
    pool_.reset();
}

TXMLNode* TXMLDoc::newNode(NodeKind kind, TXMLNodes* ownerList) {
    if (currentBlock_ < blocks_.size() && blocks_[currentBlock_].used == nodesPerBlock) ++currentBlock_;
    if (currentBlock_ == blocks_.size()) {
        // Room in the list first, so that a failed allocation leaks nothing.
        if (blocks_.size() == blocks_.capacity()) blocks_.reserve(blocks_.size() * 2 + 16);
        auto* mem = static_cast<TXMLNode*>(::operator new(nodesPerBlock * sizeof(TXMLNode)));
        blocks_.push_back(NodeBlock{mem, 0});
    }
    NodeBlock& b = blocks_[currentBlock_];
    TXMLNode* n = new (b.nodes + b.used) TXMLNode(this, kind, ownerList);
    ++b.used;
    return n;
}

} // namespace tabrix::xml
