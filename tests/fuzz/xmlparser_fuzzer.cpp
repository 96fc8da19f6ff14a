// Parses arbitrary bytes as a book file and walks the whole tree the way the book reader does.
// Beyond the sanitizers, it checks that a failed parse leaves an empty document.

#include "book/xmlparser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace tabrix::xml;

namespace {

std::size_t walk(const TXMLDoc& doc) {
    std::size_t sum = doc.Declaration().Version().size() + doc.Declaration().Encoding().size() +
                      doc.Declaration().Standalone().size();
    std::vector<const TXMLNode*> todo;
    for (int i = 0; i < doc.Nodes().Count(); ++i)
        todo.push_back(doc.Nodes().Item(i));
    while (!todo.empty()) {
        const TXMLNode* n = todo.back();
        todo.pop_back();
        sum += n->Name().size() + n->Value().size() + static_cast<std::size_t>(n->Kind());
        if (n->HasAttributes()) {
            const TXMLAttributes& a = n->Attributes();
            for (int i = 0; i < a.Count(); ++i) {
                sum += a.Item(i).Name.size() + a.Item(i).Value.size();
                if (a.Find(a.Item(i).Name) != &a.Item(i)) std::abort(); // names are unique
            }
        }
        if (n->Child(n->ChildCount()) != nullptr || n->Child(-1) != nullptr) std::abort();
        for (int i = 0; i < n->ChildCount(); ++i) {
            const TXMLNode* c = n->Child(i);
            if (c->OwnerList() != &n->Children() || c->OwnerList()->Owner() != n) std::abort();
            todo.push_back(c);
        }
    }
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static TXMLDoc doc; // reused across inputs, as the program reuses its one document
    try {
        doc.LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EXMLException&) {
        if (doc.Nodes().Count() != 0 || !doc.Declaration().Version().empty() ||
            !doc.Declaration().Encoding().empty() || !doc.Declaration().Standalone().empty())
            std::abort();
        return 0;
    }
    volatile std::size_t sink = walk(doc);
    (void)sink;
    return 0;
}
