#pragma once
#include "book/Book.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix::publish {

// The media references (full paths or web addresses) one export copies: kept sorted, each once, so
// two pages sharing an image copy it once.
class ExportFileList {
  public:
    // copiarec: adds a reference unless it is empty or its file-name part is empty.
    void copiarec(std::string_view reference);
    void clear() { refs_.clear(); }
    bool empty() const { return refs_.empty(); }
    size_t size() const { return refs_.size(); }
    bool contains(std::string_view reference) const { return refs_.find(reference) != refs_.end(); }
    std::set<std::string, std::less<>>::const_iterator begin() const { return refs_.begin(); }
    std::set<std::string, std::less<>>::const_iterator end() const { return refs_.end(); }
    std::vector<std::string> items() const { return {refs_.begin(), refs_.end()}; }

  private:
    std::set<std::string, std::less<>> refs_;
};

// The book-wide media, each only when set: logo, background, bar, the two skin images, the help file,
// the two message sounds and the background sound.
void collectBookMedia(const BookSettings& settings, ExportFileList& list);

// One page's media: its image (slot 14), its sound (slot 36), then the type's media slots.
void collectPageMedia(const Book& book, int page, ExportFileList& list);

} // namespace tabrix::publish
