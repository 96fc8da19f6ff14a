#pragma once
// Reads the child elements of one `paxina` of a book file into a page record and its texts.

#include "book/Book.h"

#include <string>
#include <string_view>

namespace tabrix::xml {
class TXMLNode;
}

namespace tabrix::reader {

// One reader per page: it keeps the running item counter A and button counter B of the page. Every
// element fills the slots its name stands for, in document order, so later elements win; unknown
// elements and attributes are ignored. Items past the last slot (41) or the last text (T5) are
// dropped, whatever the file holds. The writer escapes every slot value, so each slot is unescaped
// as it is written (the last write is what the slot keeps).
class PageElementReader {
  public:
    PageElementReader(PageRecord& record, PageTexts& texts, const std::string& readPrefix)
        : rec_(record), texts_(texts), readPrefix_(readPrefix) {}

    void read(const xml::TXMLNode& e);

  private:
    // Slot k (when it is one of 0..41) becomes v, unescaped.
    void put(int k, std::string_view v);
    // A media reference: ReadPrefix in front unless it is a web address.
    void putMedia(int k, std::string_view v);
    // The same, only when v is non-empty.
    void putMediaIfAny(int k, std::string_view v);
    void putText(int k, std::string_view text, bool prefixed);
    // Text t from e (CDATA as it stands, a raw text unescaped), when t is one of T0..T5.
    void putWide(int t, const xml::TXMLNode& e);
    void nextItem();
    void nextButton();

    PageRecord& rec_;
    PageTexts& texts_;
    const std::string& readPrefix_;
    int a_ = 0; // item counter A
    int b_ = 0; // button counter B
};

} // namespace tabrix::reader
