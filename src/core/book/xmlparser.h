#pragma once
// The book file's own small XML parser: turns a whole UTF-8 document held in memory into a tree of
// nodes plus the data of the XML declaration, and raises EXMLException with a fixed English message
// at the first error. It never writes XML.
//
// Two properties the book reader depends on: a text node's Value is the trimmed raw text with its
// entity references still encoded (the decoded text is its Name), and attribute values are stored
// raw, exactly as written between the quotes.

#include "book/XMLPool.h"

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix::xml {

class TXMLDocParser; // the scanner behind TXMLDoc::LoadFromText

class EXMLException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class NodeKind : uint8_t { Element = 0, Comment = 1, Text = 2, CData = 3, ProcessingInstruction = 4 };

struct TXMLAttribute {
    std::string Name;
    std::string Value; // raw, as written between the quotes
};

class TXMLAttributes {
  public:
    TXMLAttributes() = default;
    explicit TXMLAttributes(std::pmr::memory_resource* pool) : items_(pool) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const TXMLAttribute& Item(int i) const { return items_[i]; }
    // The attribute of that name, or nullptr.
    const TXMLAttribute* Find(std::string_view name) const;
    // Appends an attribute; an empty name raises "Attribute's name is empty.", a name already in the
    // list "Attribute %s already used.".
    void Add(std::string name, std::string value);
    void Clear() { items_.clear(); }

  private:
    friend class TXMLDocParser;
    std::pmr::vector<TXMLAttribute> items_;
};

class TXMLNode;

// An ordered list of nodes and the node that owns it (nullptr for the document's top level).
class TXMLNodes {
  public:
    TXMLNodes() = default;
    explicit TXMLNodes(std::pmr::memory_resource* pool) : items_(pool) {}

    int Count() const { return static_cast<int>(items_.size()); }
    TXMLNode* Item(int i) const { return items_[i]; }
    TXMLNode* Owner() const { return owner_; }

  private:
    friend class TXMLDoc;
    friend class TXMLNode;
    friend class TXMLDocParser;
    std::pmr::vector<TXMLNode*> items_;
    TXMLNode* owner_ = nullptr;
};

class TXMLNode {
  public:
    NodeKind Kind() const { return kind_; }
    // Element: tag name; text: decoded text; CDATA: content; comment: content; PI: target.
    // A text's decoded form is built on first use (the book reader never asks for it), so one
    // document must not be read from two threads at once.
    const std::string& Name() const {
        return nameFrom_ == NameFrom::Name ? name_ : nameFrom_ == NameFrom::Value ? value_ : decodedName();
    }
    // Text: trimmed raw text; PI: the instruction's content; empty for the other kinds.
    const std::string& Value() const { return value_; }
    int ChildCount() const { return children_.Count(); }
    // Child i (from 0), or nullptr when i is out of range.
    TXMLNode* Child(int i) const { return i >= 0 && i < children_.Count() ? children_.items_[i] : nullptr; }
    const TXMLNodes& Children() const { return children_; }
    bool HasAttributes() const { return kind_ != NodeKind::Text && attributes_.Count() > 0; }
    const TXMLAttributes& Attributes() const { return attributes_; }
    TXMLAttributes& Attributes() { return attributes_; }
    // The list that holds the node.
    TXMLNodes* OwnerList() const { return ownerList_; }

    // Set name and value with the checks of the node's kind (comment, CDATA, PI target, text decoding).
    void SetName(std::string name);
    void SetValue(std::string value);

    // Creates a child of that kind, appended to the children; the node belongs to the document.
    TXMLNode* AddChild(NodeKind kind);

  private:
    friend class TXMLDoc;
    friend class TXMLDocParser;
    TXMLNode(class TXMLDoc* doc, NodeKind kind, TXMLNodes* ownerList);
    const std::string& decodedName() const;

    // Where a text's Name comes from: a text without references decodes to itself and shares
    // value_; one with references is decoded into name_ when first asked for.
    enum class NameFrom : uint8_t { Name, Value, DecodeValue };

    TXMLDoc* doc_;
    NodeKind kind_;
    mutable NameFrom nameFrom_ = NameFrom::Name;
    mutable std::string name_;
    std::string value_;
    TXMLAttributes attributes_;
    TXMLNodes children_;
    TXMLNodes* ownerList_ = nullptr;
};

class TXMLDeclaration {
  public:
    const std::string& Version() const { return version_; }
    const std::string& Encoding() const { return encoding_; }
    const std::string& Standalone() const { return standalone_; }
    // Setters check what they store (see the messages of EXMLException).
    void SetVersion(std::string v);
    void SetEncoding(std::string e);
    void SetStandalone(std::string s);
    void Clear();

  private:
    std::string version_, encoding_, standalone_;
};

class TXMLDoc {
  public:
    TXMLDoc() : nodes_(&pool_) {}
    TXMLDoc(const TXMLDoc&) = delete;
    TXMLDoc& operator=(const TXMLDoc&) = delete;
    ~TXMLDoc();

    // Parses text into the document. On error the document is cleared and EXMLException propagates.
    // Deep nesting never overflows the stack: parsing and freeing do not recurse.
    void LoadFromText(std::string_view text);
    void Clear();

    const TXMLDeclaration& Declaration() const { return declaration_; }
    const TXMLNodes& Nodes() const { return nodes_; }

  private:
    friend class TXMLNode;
    friend class TXMLDocParser;
    TXMLNode* newNode(NodeKind kind, TXMLNodes* ownerList);

    // Every node of the tree lives in these blocks, so the tree is freed block by block, never by
    // walking it: a deeply nested document cannot exhaust the stack when it goes away. Clear keeps
    // a few blocks for the next document.
    struct NodeBlock {
        TXMLNode* nodes;
        std::size_t used;
    };

    // The child and attribute arrays of the tree are carved from this pool and given back all at
    // once by Clear: thousands of small elements cost a few allocations, not thousands.
    XMLPool pool_;
    TXMLDeclaration declaration_;
    TXMLNodes nodes_;
    std::vector<NodeBlock> blocks_;
    std::size_t currentBlock_ = 0;
};

} // namespace tabrix::xml
