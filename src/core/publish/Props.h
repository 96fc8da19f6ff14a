#pragma once
// The text of a page's properties object, built pair by pair.

#include "publish/JsonText.h"

#include <string>
#include <vector>

namespace tabrix::publish {

// The key / value pairs of one properties object. Values are text or arrays of texts; which of the
// two is recorded, not guessed from the first character (a text may well begin with "[").
class Props {
  public:
    // AddProp: nothing for an empty value; `first` puts the pair in front.
    void add(std::string key, std::string value, bool first = false) {
        if (value.empty()) return;
        std::string pair = "\"" + key + "\":\"" + jsonSafe(value) + "\"";
        insert(std::move(pair), first);
    }
    // A whole number, written as a JSON number (no quotes).
    void number(std::string key, long long value, bool first = false) {
        insert("\"" + key + "\":" + std::to_string(value), first);
    }
    // An array; absent when the list is empty unless `keepEmpty` (item lists are written as "[]").
    void array(std::string key, const std::vector<std::string>& values, bool keepEmpty = false) {
        if (values.empty() && !keepEmpty) return;
        std::string pair = "\"" + key + "\":[";
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) pair += ',';
            pair += '"';
            pair += jsonSafe(values[i]);
            pair += '"';
        }
        pair += ']';
        insert(std::move(pair), false);
    }
    std::string text() const {
        std::string out = "{\"properties\": { ";
        for (size_t i = 0; i < pairs_.size(); ++i) {
            if (i) out += ',';
            out += pairs_[i];
        }
        out += "}}";
        return out;
    }

  private:
    void insert(std::string pair, bool first) {
        if (first)
            pairs_.insert(pairs_.begin(), std::move(pair));
        else
            pairs_.push_back(std::move(pair));
    }
    std::vector<std::string> pairs_;
};

} // namespace tabrix::publish
