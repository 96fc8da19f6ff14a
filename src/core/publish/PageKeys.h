#pragma once
// The ways the page types fill a page's properties object from its slots.

#include "publish/JsonText.h"
#include "publish/PageData.h"
#include "publish/Props.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace tabrix::publish {

struct Keys {
    const PageData& p;
    Props& props;

    std::string T0() const { return JText(p.T[0]); }
    void add(const char* key, std::string v) { props.add(key, std::move(v)); }

    // Array(from, to, media): the set slots of the range.
    std::vector<std::string> arr(int from, int to, bool media = false) const {
        std::vector<std::string> out;
        for (int s = from; s <= to; ++s)
            if (p.set(s)) out.push_back(media ? p.M(s) : p.S[s]);
        return out;
    }
    void array(const char* key, int from, int to, bool media = false) {
        props.array(key, arr(from, to, media));
    }

    // Lists read side by side (a question and its answer, a sentence and its sound and picture):
    // each keeps its places, an empty slot giving an empty text, up to the last place set in any
    // of them, so that item i of one list stays the partner of item i of the others. A list with
    // no slot set is left out. Ranges of one group have the same length.
    enum Kind { Text, Media, Address };
    struct Range {
        const char* key;
        int from;
        int to;
        Kind kind = Text;
    };
    void aligned(std::initializer_list<Range> lists) {
        int length = 0;
        for (const Range& r : lists)
            for (int s = r.from; s <= r.to; ++s)
                if (p.set(s)) length = std::max(length, s - r.from + 1);
        for (const Range& r : lists) {
            if (arr(r.from, r.to).empty()) continue;
            std::vector<std::string> out;
            for (int s = r.from; s < r.from + length; ++s)
                out.push_back(r.kind == Media ? p.M(s) : r.kind == Address && p.set(s) ? p.A(s) : p.S[s]);
            props.array(r.key, out);
        }
    }

    // Items: one text per item i = from..to whose own slot i is set, the fields joined by SEP.
    using Fields = std::function<std::vector<std::string>(int)>;
    void items(const char* key, int from, int to, const Fields& fields, std::string_view tail = {},
               const std::function<bool(int)>& exists = {}) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) {
            if (exists ? !exists(i) : !p.set(i)) continue;
            std::string item;
            const auto f = fields(i);
            for (size_t k = 0; k < f.size(); ++k) {
                if (k) item += SEP;
                item += f[k];
            }
            item += tail;
            out.push_back(std::move(item));
        }
        props.array(key, out, true);
    }
};

// The keys of page type p.type (every type's own keys, not the common ones).
void typeKeys(Keys& k, const PageData& p);

inline std::string flag(bool on) {
    return on ? "1" : "";
}

} // namespace tabrix::publish
