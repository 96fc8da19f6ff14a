#pragma once
#include "book/BookSettings.h"

#include <array>
#include <cstdint>
#include <string>

namespace tabrix {

constexpr int kRecordCount = 105; // records 1..105 exist; a book uses 1..99
constexpr int kSlotCount = 42;    // slots 0..41 of a record
constexpr int kTextCount = 6;     // wide texts T0..T5 of a record
constexpr int kMaxPages = 99;

// Slots with the same meaning on every page type.
namespace slot {
constexpr int Type = 0;
constexpr int Image = 14;
constexpr int ImageAuto = 15;
constexpr int OwnBackground = 30;
constexpr int NoPass = 31;
constexpr int NoBack = 32;
constexpr int Alt = 33;
constexpr int Footer = 34;
constexpr int Header = 35;
constexpr int Sound = 36;
constexpr int SoundAuto = 37;
constexpr int MoreText = 38;
constexpr int MoreLink = 39;
constexpr int EvalCorrect = 40;
constexpr int EvalWrong = 41;
} // namespace slot

// 42 UTF-8 text slots; slot 0 holds the page type ("1".."51"), empty when the record is no page.
using PageRecord = std::array<std::string, kSlotCount>;
// The six wide texts of a page (UTF-16, as the rich-text editors deliver them).
using PageTexts = std::array<std::u16string, kTextCount>;

// The one open book: settings, the fixed page table and the two page counters. Plain data; the
// editor mirrors it. Callers keep page numbers within 1..105 and slot numbers within 0..41.
class Book {
  public:
    BookSettings settings;
    uint8_t PageCount = 1;   // start-up state: record 1 is an empty, not-yet-typed record
    uint8_t CurrentPage = 0; // 0: no page shown

    // Where the book lives; not stored in the book file.
    std::string BookFolder;             // folder of the last opened book file, ending in "/"
    std::string DefaultResourceFolder;  // put into `recursos` by a new book
    std::string bookName;               // txtlibro: file name without folder and extension
    std::string filePath;               // the book file it was opened from or last saved to; empty if none
    std::string relativeResourceFolder; // older layout: the resources folder relative to the book

    std::string& at(int page, int s) { return records_[page][s]; }
    const std::string& at(int page, int s) const { return records_[page][s]; }
    PageRecord& record(int page) { return records_[page]; }
    const PageRecord& record(int page) const { return records_[page]; }
    std::u16string& text(int page, int i) { return texts_[page][i]; }
    const std::u16string& text(int page, int i) const { return texts_[page][i]; }
    PageTexts& texts(int page) { return texts_[page]; }
    const PageTexts& texts(int page) const { return texts_[page]; }

    // The page type of a record: its slot 0 as a number, 0 when empty or not a number.
    int pageType(int page) const;

    // Inserts n empty pages after CurrentPage, which then points at the first of them. Refused (false,
    // nothing changes) when PageCount + n would reach 100.
    bool paxinanova(int n);

    // The model part of a new book: counters to 0, slots 1..41 of records 1..100 emptied, settings to
    // their new-book values. Slot 0 and the wide texts keep what they held; no record past PageCount
    // is ever read.
    void inicializar(int languageIndex);

  private:
    std::array<PageRecord, kRecordCount + 1> records_{};
    std::array<PageTexts, kRecordCount + 1> texts_{};
};

} // namespace tabrix
