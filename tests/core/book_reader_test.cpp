/*
 * Tests of reading book files with cargar, importing page ranges with engadir, and proposing a
 * range with paraengadir. Also checks the reader's helpers against the references they must match.
 * Fixtures come from the TABRIX_FIXTURES folders; other inputs are written into a TempDir, often
 * from text built by bookText. Several tests save with gardalocal or render with bookFileText and
 * read back, so reader and writer are checked against each other. Failed reads must leave the open
 * Book untouched, so those tests take a snapshot of its state before the call and compare it
 * after.
 */
#include "book/BookReader.h"
#include "book/BookWriter.h"
#include "book/ReaderText.h"
#include "resources/FileKind.h"
#include "text/Utf.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace tabrix;

namespace {

// fixture("") gives the reader folder with a trailing slash, which the tests use both as the
// expected book folder and as the prefix of media paths.
std::string fixture(const std::string& name) {
    return std::string(TABRIX_FIXTURES) + "/reader/" + name;
}

// A folder of its own for files a test writes; removed with everything in it.
class TempDir {
  public:
    // mkdtemp fills in the XXXXXX of the buffer in place to make a folder with a unique name. The
    // slash added afterwards lets callers append file names directly.
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tabrix-reader-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        path_ += "/";
    }
    // remove_all deletes the folder together with every file a test wrote into it.
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }
    // Binary mode writes the text byte for byte, with no newline translation. The temporary stream
    // closes at the end of the statement, so the file is complete before its full path is returned
    // for cargar.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ + name, std::ios::binary) << text;
        return path_ + name;
    }

  private:
    std::string path_;
};

// A book file with the given config children and pages (each page: the children of one `paxina`).
std::string bookText(const std::string& config, const std::vector<std::string>& pages) {
    // Pages get ids counted from 1; the version attribute and the config block are always present,
    // even when config is empty.
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kib version=\"5.6.3\">\n<config>\n" +
                    config + "\n</config>\n<libro>\n";
    for (size_t i = 0; i < pages.size(); ++i)
        s += "<paxina id=\"" + std::to_string(i + 1) + "\" >\n" + pages[i] + "\n</paxina>\n";
    return s + "</libro>\n</kib>\n";
}

// Each page is of type 29 with a numbered header: headerPages(2, "p") gives headers "p1" and "p2".
std::vector<std::string> headerPages(int count, const std::string& prefix) {
    std::vector<std::string> pages;
    for (int i = 1; i <= count; ++i)
        pages.push_back("<tipo>29</tipo><cabeceira>" + prefix + std::to_string(i) + "</cabeceira>");
    return pages;
}

// A book of `count` pages whose headers are "old1".."oldN", showing page `current`.
Book bookWithPages(int count, int current) {
    Book b;
    b.inicializar(0);
    for (int i = 1; i <= count; ++i) {
        b.paxinanova(1);
        b.at(b.CurrentPage, 0) = "29";
        b.at(b.CurrentPage, 35) = "old" + std::to_string(i);
    }
    // Each paxinanova leaves the last inserted page current, so the wanted page is set afterwards;
    // the cast means current must fit in 0..255.
    b.CurrentPage = static_cast<uint8_t>(current);
    return b;
}

} // namespace

// In the older layout the reader prefixes media names with the book's folder plus recursos and
// "/". For example, "logo.png" becomes fixture("") + "recursos/logo.png", while names that are web
// addresses and the help reference are kept as written. Items of a page land in slots by their
// index i: picture i, large picture i+6, sound i+12 and text i+18. So item 1 fills slots 1, 7, 13
// and 19, and item 2 fills 2, 8 and 20.
TEST(BookReader, OlderLayoutPrefixesMediaButNotWebAddresses) {
    Book b;
    const ReadResult r = cargar(b, fixture("older_layout.kib"));
    ASSERT_TRUE(r.ok) << r.detail;
    const std::string folder = fixture("");
    const std::string prefix = folder + "recursos/";
    EXPECT_EQ(b.BookFolder, folder);
    EXPECT_EQ(b.bookName, "older_layout");
    EXPECT_EQ(b.settings.recursos, "recursos");
    EXPECT_EQ(b.relativeResourceFolder, "recursos");
    EXPECT_EQ(b.settings.logo, prefix + "logo.png");
    EXPECT_EQ(b.settings.saltologo, "http://example.org/school");
    EXPECT_EQ(b.settings.imaxefondo, prefix + "fondo.jpg");
    EXPECT_EQ(b.settings.trpf, "100"); // an empty trans keeps the default
    EXPECT_EQ(b.settings.fondox, "12");
    EXPECT_EQ(b.settings.fondoy, "30");
    EXPECT_EQ(b.settings.sonido, prefix + "musica.mp3");
    EXPECT_EQ(b.settings.sonvol, "40");
    EXPECT_TRUE(b.settings.chkrepiteson);
    EXPECT_EQ(b.settings.benson, prefix + "ben.mp3");
    EXPECT_EQ(b.settings.adxuntos, (std::vector<std::string>{prefix + "guia.txt", prefix + "notas.htm"}));
    EXPECT_EQ(b.settings.axuda, "axuda.htm"); // the help reference is kept as written

    ASSERT_EQ(b.PageCount, 2);
    EXPECT_EQ(b.CurrentPage, 1);
    EXPECT_EQ(b.at(1, 36), "http://example.org/page.mp3");
    EXPECT_EQ(b.at(1, 37), "1");
    EXPECT_EQ(b.at(1, 1), prefix + "foto1.jpg");
    EXPECT_EQ(b.at(1, 7), prefix + "grande1.jpg");
    EXPECT_EQ(b.at(1, 13), prefix + "son1.mp3");
    EXPECT_EQ(b.at(1, 19), "Un");
    EXPECT_EQ(b.at(1, 2), "http://example.org/foto2.jpg");
    EXPECT_EQ(b.at(1, 8), "http://example.org/big.jpg");
    EXPECT_EQ(b.at(1, 20), "Dous");

    EXPECT_EQ(b.at(2, 14), prefix + "debuxo.png");
    EXPECT_EQ(b.at(2, 27), "100");
    EXPECT_EQ(b.at(2, 28), "5");
    EXPECT_EQ(b.at(2, 29), "6");
    EXPECT_EQ(b.at(2, 15), "1");
    EXPECT_EQ(b.text(2, 0), u"<b>Texto</b>");
    EXPECT_EQ(b.at(2, 8), "1");
    EXPECT_EQ(b.at(2, 9), "2");
}

// Titles are compared as UTF-8 bytes, so a Latin-1 file must come out converted.
TEST(BookReader, EncodingFallback) {
    struct Case {
        const char* file;
        std::string titulo;
        std::u16string text;
    } cases[] = {
        // No declaration: ISO-8859-1.
        {"latin1_no_declaration.kib", "P\xc3\xa1xina \xc3\xbanica", u"Ma\u00f1\u00e1"},
        // "UTF-8" in capitals is UTF-8 and stays as it is.
        {"utf8_upper_case.kib", "P\xc3\xa1xina \xc3\xbanica", u"Ma\u00f1\u00e1"},
        {"latin1_declared.kib", "P\xc3\xa1xina", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Book b;
        const ReadResult r = cargar(b, fixture(c.file));
        ASSERT_TRUE(r.ok) << r.detail;
        EXPECT_EQ(b.settings.titulo, c.titulo);
        // An empty expected text means the case checks only the title.
        if (!c.text.empty()) {
            EXPECT_EQ(b.text(1, 0), c.text);
        }
    }
    // Headers in slot 35 go through the same conversion as the title.
    Book b;
    ASSERT_TRUE(cargar(b, fixture("latin1_no_declaration.kib")).ok);
    EXPECT_EQ(b.at(1, 35), "Cabeceira \xc3\xa7");
}

// A recursos value beginning with "$" names a folder that is used only if it exists. A missing
// one, or a bare "$", falls back to the book's own folder, while a value without "$" is taken
// whole.
TEST(BookReader, ResourceFolderWithDollar) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() + "media");
    const std::string existing = dir.path() + "media";
    struct Case {
        std::string recursos;
        std::string shown;
    } cases[] = {
        {"$" + existing, existing},
        {"$" + dir.path() + "missing", dir.path()},
        {"$", dir.path()},
        // A full path of the older layout, without "$", is taken whole.
        {existing, existing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recursos);
        // The same file name is rewritten for each case, and a fresh Book reads it, so no case
        // sees an earlier one's result.
        const std::string path =
            dir.write("book.kibe", bookText("<recursos>" + c.recursos + "</recursos><logo>logo.png</logo>",
                                            {"<tipo>3</tipo><imfondo trans=\"50\">puzzle.jpg</imfondo>"}));
        Book b;
        ASSERT_TRUE(cargar(b, path).ok);
        EXPECT_EQ(b.settings.recursos, c.shown);
        // Media names of the current layout are used as written.
        EXPECT_EQ(b.settings.logo, "logo.png");
        // A puzzle's background picture goes to slot 6 and its trans attribute to slot 3.
        EXPECT_EQ(b.at(1, 6), "puzzle.jpg");
        EXPECT_EQ(b.at(1, 3), "50");
    }
}

// The file holds 300 pages, but reading stops at 99, and record 100 stays empty in both the type
// and the header slot.
TEST(BookReader, OpenReadsAtMost99Pages) {
    TempDir dir;
    const std::string path = dir.write("big.kibe", bookText("<recursos>$</recursos>", headerPages(300, "p")));
    Book b;
    ASSERT_TRUE(cargar(b, path).ok);
    EXPECT_EQ(b.PageCount, 99);
    EXPECT_EQ(b.CurrentPage, 1);
    EXPECT_EQ(b.at(1, 35), "p1");
    EXPECT_EQ(b.at(99, 35), "p99");
    EXPECT_TRUE(b.at(100, 0).empty());
    EXPECT_TRUE(b.at(100, 35).empty());
}

// Ten pages with page 2 current; source pages 3..5 go in as pages 3, 4 and 5, and the old pages
// 3..10 shift by three to 6..13. Link targets past the insertion point move too: "3" becomes "6"
// and "10" becomes "13". A target of "2" is unchanged. r.last is the last source page taken, and
// the first imported page becomes current.
TEST(BookReader, ImportPagesAfterTheCurrentOne) {
    Book b = bookWithPages(10, 2);
    // Links to pages of the book follow them past the imported pages.
    b.at(1, slot::MoreLink) = "3";
    b.at(10, slot::MoreLink) = "2";
    b.settings.liga[0].target = "10";
    const ImportResult r = engadir(b, fixture("import_source.kibe"), "3", "5");
    ASSERT_TRUE(r.result.ok) << r.result.message << r.result.detail;
    EXPECT_EQ(r.imported, 3);
    EXPECT_EQ(r.last, 5);
    EXPECT_EQ(b.PageCount, 13);
    EXPECT_EQ(b.CurrentPage, 3);
    const char* expected[] = {"old1", "old2", "src3", "src4", "src5", "old3", "old4",
                              "old5", "old6", "old7", "old8", "old9", "old10"};
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(b.at(n, 35), expected[n - 1]) << "page " << n;
    EXPECT_EQ(b.text(4, 0), u"source page 4");
    EXPECT_EQ(b.at(1, slot::MoreLink), "6");
    EXPECT_EQ(b.at(13, slot::MoreLink), "2");
    EXPECT_EQ(b.settings.liga[0].target, "13");
}

// The source file has six pages, so a range running past its end is cut to the pages that exist.
// r.last then reports 6, not 9.
TEST(BookReader, ImportTakesOnlyExistingPagesAndStopsAt99) {
    {
        // The file has six pages: 5..9 gives pages 5 and 6, no empty records.
        Book b = bookWithPages(3, 3);
        const ImportResult r = engadir(b, fixture("import_source.kibe"), "5", "9");
        ASSERT_TRUE(r.result.ok) << r.result.message;
        EXPECT_EQ(r.imported, 2);
        EXPECT_EQ(r.last, 6);
        EXPECT_EQ(b.PageCount, 5);
        EXPECT_EQ(b.at(4, 35), "src5");
        EXPECT_EQ(b.at(5, 35), "src6");
    }
    {
        // With 97 pages, only two fit before the limit of 99, so of pages 1..6 just 1 and 2 come
        // in and r.last is 2. The spaces around " 1 " are accepted.
        Book b = bookWithPages(97, 97);
        const ImportResult r = engadir(b, fixture("import_source.kibe"), " 1 ", "6");
        ASSERT_TRUE(r.result.ok) << r.result.message;
        EXPECT_EQ(r.imported, 2);
        EXPECT_EQ(r.last, 2);
        EXPECT_EQ(b.PageCount, 99);
        EXPECT_EQ(b.at(98, 35), "src1");
        EXPECT_EQ(b.at(99, 35), "src2");
    }
}

// Every refusal must leave the book exactly as it was: the same count, the same current page, and
// page 3 still "old3". Messages are matched by a part of their text. A number too large to read
// counts as no number, and a broken file and a missing one give the same message.
TEST(BookReader, ImportRefusals) {
    struct Case {
        const char* name;
        std::string file;
        std::string first, last;
        int pages; // pages in the book before the import
        std::string message;
    } cases[] = {
        {"empty first", fixture("import_source.kibe"), "", "3", 4, "give the first and the last page"},
        {"empty last", fixture("import_source.kibe"), "1", " ", 4, "give the first and the last page"},
        {"letters", fixture("import_source.kibe"), "a", "3", 4, "must be numbers"},
        {"trailing junk", fixture("import_source.kibe"), "1", "3x", 4, "must be numbers"},
        {"huge", fixture("import_source.kibe"), "1", "99999999999999", 4, "must be numbers"},
        {"zero", fixture("import_source.kibe"), "0", "3", 4, "1 or more"},
        {"inverted", fixture("import_source.kibe"), "5", "3", 4, "comes after the last"},
        {"past the end", fixture("import_source.kibe"), "7", "9", 4, "has no pages from 7 to 9"},
        {"full book", fixture("import_source.kibe"), "1", "2", 99, "already has 99 pages"},
        {"not a book", fixture("not_a_book.xml"), "1", "1", 4, "holds no book"},
        {"broken", fixture("broken.kibe"), "1", "1", 4, "non \xc3\xa9 correcto"},
        {"missing", fixture("no_such_file.kibe"), "1", "1", 4, "non \xc3\xa9 correcto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four pages with page 2 current for most cases; "full book" uses 99 pages so that the
        // limit is hit before any page is read.
        Book b = bookWithPages(c.pages, 2);
        const ImportResult r = engadir(b, c.file, c.first, c.last);
        EXPECT_FALSE(r.result.ok);
        EXPECT_NE(r.result.message.find(c.message), std::string::npos) << r.result.message;
        EXPECT_EQ(r.imported, 0);
        EXPECT_EQ(b.PageCount, c.pages);
        EXPECT_EQ(b.CurrentPage, 2);
        EXPECT_EQ(b.at(3, 35), "old3");
    }
    Book b = bookWithPages(4, 2);
    // An empty path fails like a missing file but with no message at all, and the book keeps its
    // pages.
    const ImportResult r = engadir(b, "", "1", "2");
    EXPECT_FALSE(r.result.ok);
    EXPECT_TRUE(r.result.message.empty());
    EXPECT_EQ(b.PageCount, 4);
}

// Importing from an older-layout file prefixes its media with that file's folder plus "recursos/",
// and DefaultResourceFolder takes that prefix. The two imported pages go after page 1, so the
// book's old page 2 moves to 4.
TEST(BookReader, ImportOfAnOlderBookPrefixesItsMedia) {
    Book b = bookWithPages(2, 1);
    b.DefaultResourceFolder = "/books/";
    const ImportResult r = engadir(b, fixture("older_layout.kib"), "1", "2");
    ASSERT_TRUE(r.result.ok) << r.result.message;
    const std::string prefix = fixture("") + "recursos/";
    EXPECT_EQ(b.at(2, 1), prefix + "foto1.jpg");
    EXPECT_EQ(b.at(3, 14), prefix + "debuxo.png");
    EXPECT_EQ(b.DefaultResourceFolder, prefix);
    EXPECT_TRUE(b.settings.logo.empty()); // an import reads no settings
    EXPECT_EQ(b.at(4, 35), "old2");
}

TEST(BookReader, ProposalOfAnImport) {
    // The proposal spans the source's pages: 1 to 6 for the six-page fixture.
    ImportProposal p = paraengadir(fixture("import_source.kibe"));
    EXPECT_TRUE(p.result.ok);
    EXPECT_EQ(p.first, 1);
    EXPECT_EQ(p.last, 6);

    TempDir dir;
    // The single page in this file has no id attribute, and the proposal's last comes out as 0.
    p = paraengadir(
        dir.write("one.kibe", "<kib version=\"5.6.3\"><libro><paxina><tipo>1</tipo></paxina></libro></kib>"));
    EXPECT_TRUE(p.result.ok);
    EXPECT_EQ(p.first, 1);
    EXPECT_EQ(p.last, 0);

    p = paraengadir(fixture("broken.kibe"));
    EXPECT_FALSE(p.result.ok);
    // The message names the file by its bare name, not its full path.
    EXPECT_EQ(p.result.message, "O arquivo :: broken.kibe :: non \xc3\xa9 correcto. Comprobe a sintaxi");
    EXPECT_EQ(p.last, 0);
}

// Each case first loads a valid book and records its text, count, current page, folder, name and
// path. It then reads a file that is no book with idioma 3. The failed read must change none of
// these and must return the message from notCorrectMessage together with a non-empty detail.
TEST(BookReader, AFileThatIsNoBookLeavesTheOpenBookAsItWas) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"broken", fixture("broken.kibe")},
        {"missing", fixture("no_such_file.kibe")},
        {"another root", fixture("not_a_book.xml")},
        {"empty", dir.write("empty.kibe", "")},
        {"blank", dir.write("blank.kib", "  \n\n")},
        {"web page", dir.write("page.xml", "<!DOCTYPE html>\n<html><head><title>x</title></head>"
                                           "<body><p>Hello</p></body></html>\n")},
        {"plain text", dir.write("notes.kibe", "shopping list: bread, milk\n")},
        {"declaration only", dir.write("decl.kibe", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")},
    };
    for (const Case& c : cases) {
        Book b;
        ASSERT_TRUE(cargar(b, fixture("page_elements.kibe")).ok);
        const std::string before = bookFileText(b);
        const int pages = b.PageCount, current = b.CurrentPage;
        const std::string folder = b.BookFolder, name = b.bookName, file = b.filePath;

        const ReadResult r = cargar(b, c.path, 3);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.message, notCorrectMessage(c.path)) << c.name;
        EXPECT_FALSE(r.detail.empty()) << c.name;
        EXPECT_EQ(bookFileText(b), before) << c.name;
        EXPECT_EQ(b.PageCount, pages) << c.name;
        EXPECT_EQ(b.CurrentPage, current) << c.name;
        EXPECT_EQ(b.BookFolder, folder) << c.name;
        EXPECT_EQ(b.bookName, name) << c.name;
        EXPECT_EQ(b.filePath, file) << c.name;
    }
    // A root without attributes or children is still a book: an empty one.
    Book b;
    ASSERT_TRUE(cargar(b, fixture("page_elements.kibe")).ok);
    ASSERT_TRUE(cargar(b, dir.write("bare.kibe", "<kib/>"), 3).ok);
    EXPECT_EQ(b.PageCount, 0);
    EXPECT_EQ(b.settings.idioma, 3);
    EXPECT_TRUE(b.settings.titulo.empty());
    EXPECT_TRUE(b.at(1, 35).empty());
    EXPECT_EQ(b.filePath, dir.path() + "bare.kibe");
    EXPECT_EQ(b.bookName, "bare");
}

// A book saved with absolute paths under school/media is moved with its folder to laptop. On
// reading, recursos becomes the new media folder, and each saved path whose file is in that folder
// is rewritten there. This includes a name with a space, while the web address of the help is
// untouched. Paths whose file is in neither place are listed in missingMedia under the saved path;
// two entries with the same file name are listed once each.
TEST(BookReader, AMovedBookFindsItsMediaInItsResourcesFolder) {
    TempDir dir;
    const std::string school = dir.path() + "school/", laptop = dir.path() + "laptop/";
    std::filesystem::create_directories(school + "media");
    for (const char* name : {"pic.png", "song.mp3", "logo.png", "guide.pdf", "Forest 1.jpg"})
        std::ofstream(school + "media/" + name) << name;
    Book a;
    a.inicializar(0);
    a.settings.recursos = school + "media/";
    a.settings.logo = school + "media/logo.png";
    a.settings.adxuntos = {school + "media/guide.pdf"};
    a.settings.axuda = "https://example.org/help";
    a.paxinanova(1);
    a.at(1, 0) = "29";
    a.at(1, slot::Image) = school + "media/pic.png";
    a.at(1, slot::Sound) = school + "media/song.mp3";
    a.paxinanova(1);
    a.at(2, 0) = "12"; // a gallery: its pictures are media slots of the type
    a.at(2, 1) = school + "media/Forest 1.jpg";
    a.at(2, 2) = school + "media/gone.png";
    a.at(2, 3) = "/elsewhere/gone.png"; // the same name again: listed under its own path
    ASSERT_TRUE(gardalocal(a, school + "lesson.kibe").ok());
    std::filesystem::rename(school, laptop);

    Book b;
    const ReadResult r = cargar(b, laptop + "lesson.kibe");
    ASSERT_TRUE(r.ok) << r.detail;
    EXPECT_EQ(b.settings.recursos, laptop + "media/");
    EXPECT_EQ(b.settings.logo, laptop + "media/logo.png");
    EXPECT_EQ(b.settings.adxuntos, std::vector<std::string>{laptop + "media/guide.pdf"});
    EXPECT_EQ(b.settings.axuda, "https://example.org/help");
    EXPECT_EQ(b.at(1, slot::Image), laptop + "media/pic.png");
    EXPECT_EQ(b.at(1, slot::Sound), laptop + "media/song.mp3");
    EXPECT_EQ(b.at(2, 1), laptop + "media/Forest 1.jpg");
    EXPECT_EQ(r.missingMedia, (std::vector<std::string>{school + "media/gone.png", "/elsewhere/gone.png"}));

    // The next save writes where the files are now.
    ASSERT_TRUE(gardalocal(b, laptop + "lesson.kibe").ok());
    const std::string saved = readFile(laptop + "lesson.kibe").value_or("");
    // The first place where the old folder appears in the saved text is the missing picture's
    // path, so no found file still points to the old folder.
    EXPECT_EQ(saved.find(school), saved.find(school + "media/gone.png"));
    EXPECT_NE(saved.find(laptop + "media/pic.png"), std::string::npos);
}

// A puzzle's picture opacity in slot 2 and the values of slots 9 and 10 must come back unchanged
// after a save and a read.
TEST(BookReader, ThePuzzlePicturesOpacityComesBack) {
    TempDir dir;
    Book a;
    a.inicializar(0);
    a.paxinanova(1);
    a.at(1, 0) = "3";
    a.at(1, 2) = "40";
    a.at(1, 9) = "3";
    a.at(1, 10) = "4";
    ASSERT_TRUE(gardalocal(a, dir.path() + "puzzle.kibe").ok());
    Book b;
    ASSERT_TRUE(cargar(b, dir.path() + "puzzle.kibe").ok);
    EXPECT_EQ(b.at(1, 2), "40");
    EXPECT_EQ(b.at(1, 9), "3");
    EXPECT_EQ(b.at(1, 10), "4");
}

// Settings, link texts and targets, slots and plain texts are unescaped once, while a CDATA text
// is kept exactly as it stands.
TEST(BookReader, UnescapesSlotsSettingsAndPlainTexts) {
    Book b;
    ASSERT_TRUE(cargar(b, fixture("page_elements.kibe")).ok);
    EXPECT_EQ(b.settings.titulo, "Tom & Jerry <3> \"xa\" 'si'");
    EXPECT_EQ(b.settings.liga[0].text, "Primeira & unica");
    EXPECT_EQ(b.settings.liga[0].target, "a.htm?x=1&y=2");
    // A link without text still takes its place.
    EXPECT_TRUE(b.settings.liga[1].text.empty());
    EXPECT_EQ(b.settings.liga[2].text, "Terceira");
    EXPECT_EQ(b.settings.liga[2].target, "c.htm");
    EXPECT_EQ(b.settings.final_, "fin.htm");

    // The writer's escape of a text that itself holds "&lt;" reads back as "&lt;".
    EXPECT_EQ(b.at(1, 35), "&lt; stays &lt;");
    EXPECT_EQ(b.at(1, 34), "a & b \"c\"");
    // A plain `texto` is escaped text; a CDATA one is taken as it stands.
    EXPECT_EQ(b.text(2, 0), u"Plain <text> & more");
    // A plain texto is copied to slot 1 as well as to text slot 0.
    EXPECT_EQ(b.at(2, 1), "Plain <text> & more");
    EXPECT_EQ(b.text(3, 0), u"CDATA &amp; kept");
    // Adjacent CDATA sections are one text ("]]>" is saved split in two).
    EXPECT_EQ(b.text(4, 0), u"a]]>bc");
    EXPECT_EQ(b.text(7, 0), u"menu ]]> un");
    EXPECT_EQ(b.text(7, 1), u"menu dous");
    // Menu item i puts its button in slot 6+i and its picture in slot 21+i: B1 in 7, B2 in 8, and
    // i1.png in 22.
    EXPECT_EQ(b.at(7, 7), "B1");
    EXPECT_EQ(b.at(7, 22), "i1.png");
    EXPECT_EQ(b.at(7, 8), "B2");
}

// resp i fills slot i+1, its texto slot i+5 and its valor slot i+18; resp 2, for example, gives
// slots 3, 7 and 20.
TEST(BookReader, ItemElementsCountTheirSlots) {
    Book b;
    ASSERT_TRUE(cargar(b, fixture("page_elements.kibe")).ok);
    // Two `resp` elements: slots 2 and 3, their attributes 6, 7 and 19, 20.
    EXPECT_EQ(b.at(1, 2), "r1");
    EXPECT_EQ(b.at(1, 3), "r2");
    EXPECT_EQ(b.at(1, 6), "t1");
    EXPECT_EQ(b.at(1, 7), "t2");
    EXPECT_EQ(b.at(1, 19), "v1");
    EXPECT_EQ(b.at(1, 20), "v2");
    // `texto` also fills slot 1 (here from CDATA: empty); a later `completa` overwrites it.
    EXPECT_EQ(b.at(3, 1), "palabra");
    EXPECT_EQ(b.at(3, 19), "despois");
    EXPECT_EQ(b.at(5, 1), "Primeira caixa");
    EXPECT_EQ(b.at(5, 3), "gato");
    EXPECT_EQ(b.at(5, 4), "pino");
    EXPECT_EQ(b.at(5, 19), "1");
    EXPECT_EQ(b.at(5, 20), "2");
}

// chkben starts off, yet a correcto element without modo turns it on after the read; benson stays
// empty because none is given.
TEST(BookReader, MessageSwitchWithoutModoStaysOn) {
    Book b;
    b.settings.chkben = false;
    ASSERT_TRUE(cargar(b, fixture("page_elements.kibe")).ok);
    EXPECT_EQ(b.settings.correcto, "Ben feito");
    EXPECT_TRUE(b.settings.chkben);
    EXPECT_TRUE(b.settings.benson.empty());
    EXPECT_EQ(b.settings.incorrecto, "Mal");
    EXPECT_TRUE(b.settings.chkmal);
    EXPECT_EQ(b.settings.malson, "mal.mp3");
}

// The box pictures take slots 9 and 10, and their opacities slots 27 and 28. A picture without an
// opacity gets "100", while a missing picture leaves its opacity slot empty.
TEST(BookReader, BoxBackgroundOpacityDefaults) {
    Book b;
    ASSERT_TRUE(cargar(b, fixture("page_elements.kibe")).ok);
    // ClassifyTexts with only the first box picture.
    EXPECT_EQ(b.at(5, 9), "caixa1.png");
    EXPECT_EQ(b.at(5, 27), "100");
    EXPECT_TRUE(b.at(5, 10).empty());
    EXPECT_TRUE(b.at(5, 11).empty());
    EXPECT_TRUE(b.at(5, 28).empty());
    // ClassifyImages with both.
    EXPECT_EQ(b.at(6, 9), "c1.png");
    EXPECT_EQ(b.at(6, 27), "30");
    EXPECT_EQ(b.at(6, 10), "c2.png");
    EXPECT_EQ(b.at(6, 28), "100");
    EXPECT_TRUE(b.at(6, 11).empty());
    EXPECT_EQ(b.at(6, 3), "m1.png");
    EXPECT_EQ(b.at(6, 19), "2");
}

// In an older file, an external activity's code in slot 18 is unescaped like every other slot, the
// sizes go to 17 and 6, the alternative text to 33, and slot 1 stays empty.
TEST(BookReader, ExternalActivityOfAnOlderFile) {
    Book b;
    ASSERT_TRUE(cargar(b, fixture("external_old.kibe")).ok);
    EXPECT_TRUE(b.at(1, 1).empty());
    // Slot values are escaped even inside CDATA, so the code is unescaped like every slot.
    EXPECT_EQ(b.at(1, 18), "<iframe src=\"x.html?a=1&b=2\"></iframe>");
    EXPECT_EQ(b.at(1, 17), "640");
    EXPECT_EQ(b.at(1, 6), "480");
    EXPECT_EQ(b.at(1, 33), "Xogo");
    EXPECT_EQ(b.at(1, 2), "1");
    EXPECT_EQ(b.at(1, 3), "3");
    // A `valor` in CDATA replaces the code.
    EXPECT_EQ(b.at(2, 18), "new code");
    EXPECT_EQ(b.at(2, 17), "10");
    // Elsewhere `valor` is a plain slot 18 with `texto` in slot 6.
    EXPECT_EQ(b.at(3, 18), "12");
    EXPECT_EQ(b.at(3, 6), "cm");
}

// Item counters must stop at the record's last slot. With resp i in slot i+1, resp 40 takes slot
// 41, and resp 41..60 have no slot. Menus fill six texts, button i in slot 6+i and picture i in
// slot 21+i, so b10 is in 16 and m10 in 31. Buttons reach b39 in slot 41. The last page repeats 14
// item kinds 45 times each with every attribute.
TEST(BookReader, OverflowingItemCountersStayInsideTheRecord) {
    std::string resp, menus, buttons, mixed;
    for (int i = 1; i <= 60; ++i)
        resp += "<resp texto=\"t" + std::to_string(i) + "\" valor=\"v" + std::to_string(i) + "\">r" +
                std::to_string(i) + "</resp>";
    for (int i = 1; i <= 10; ++i)
        menus += "<menu boton=\"b" + std::to_string(i) + "\" imaxe=\"m" + std::to_string(i) +
                 ".png\"><![CDATA[menu" + std::to_string(i) + "]]></menu>";
    for (int i = 1; i <= 50; ++i)
        buttons += "<boton texto=\"x\">b" + std::to_string(i) + "</boton>";
    const char* items[] = {"nome",  "mini",  "sopa", "numero",   "etiqueta", "completa", "peza",
                           "frase", "cousa", "unir", "pregunta", "galeria",  "parellas", "liga"};
    for (const char* item : items)
        for (int i = 0; i < 45; ++i)
            mixed += std::string("<") + item +
                     " texto=\"t\" caixa=\"c\" enun=\"e.png\" imaxe=\"i.png\" son=\"s.mp3\" grande=\"g.jpg\" "
                     "res=\"r\" nome=\"n\" posx=\"1\" posy=\"2\" ir=\"u\" ant=\"a\" post=\"p\">v</" +
                     item + ">";
    TempDir dir;
    const std::string path =
        dir.write("overflow.kibe", bookText("<recursos>$</recursos>",
                                            {"<tipo>1</tipo>" + resp, "<tipo>15</tipo>" + menus,
                                             "<tipo>28</tipo>" + buttons, "<tipo>14</tipo>" + mixed}));
    Book b;
    const ReadResult r = cargar(b, path);
    ASSERT_TRUE(r.ok) << r.detail;
    EXPECT_EQ(b.PageCount, 4);

    // resp i fills slot i+1 (up to resp 40), texto i+5 and valor i+18 while they fit.
    EXPECT_EQ(b.at(1, 2), "r1");
    EXPECT_EQ(b.at(1, 40), "r39");
    EXPECT_EQ(b.at(1, 41), "r40");
    EXPECT_EQ(b.at(1, 0), "1");
    // Six menus have texts; the further buttons and pictures still find slots below 42.
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(b.text(2, t), u"menu" + std::u16string(1, u'1' + t));
    EXPECT_EQ(b.at(2, 7), "b1");
    EXPECT_EQ(b.at(2, 16), "b10");
    EXPECT_EQ(b.at(2, 31), "m10.png");
    EXPECT_EQ(b.at(2, 0), "15");
    EXPECT_EQ(b.at(3, 41), "b39");
    EXPECT_EQ(b.at(3, 0), "28");
    EXPECT_EQ(b.at(4, 0), "14");
    // Nothing spilled into the next record.
    EXPECT_TRUE(b.at(5, 0).empty());
    EXPECT_TRUE(b.text(5, 0).empty());
    for (int s = 1; s < kSlotCount; ++s)
        EXPECT_TRUE(b.at(5, s).empty()) << "slot " << s;
}

// Reading a second book must clear the page texts of the first, not just replace the slots.
TEST(BookReader, PagesDoNotKeepTextsOfAnEarlierBook) {
    TempDir dir;
    Book b;
    ASSERT_TRUE(
        cargar(b, dir.write("a.kibe", bookText("", {"<tipo>29</tipo><texto><![CDATA[old]]></texto>"}))).ok);
    ASSERT_EQ(b.text(1, 0), u"old");
    ASSERT_TRUE(cargar(b, dir.write("b.kibe", bookText("", {"<tipo>1</tipo>"}))).ok);
    EXPECT_TRUE(b.text(1, 0).empty());
    EXPECT_EQ(b.at(1, 0), "1");
}

// The inputs include an empty file, stray text, empty elements, a second libro, a processing
// instruction and numeric references to code points 0 and beyond the valid range. Whatever
// happens, at most 99 pages are kept, and a failed read leaves the start-up state of one page with
// page 0 current.
TEST(BookReader, HostileDocumentsNeverCrash) {
    const char* texts[] = {
        "",
        "<kib/>",
        "<kib version=\"1\"/>",
        "<kib "
        "version=\"1\"><libro>text<paxina>tipo</paxina><paxina><tipo/><resp/><menu/></paxina></libro></kib>",
        "<kib version=\"1\"><config><liga/><logo/><recursos/><imaxefondo/></config></kib>",
        "<kib version=\"1\"><config><recursos>$</recursos></config><libro><paxina><tipo>16</tipo><valor/>"
        "<externa/><reloxo/><texto/></paxina></libro><libro><paxina/></libro></kib>",
        "<?kib x?><kib version=\"1\"><libro><paxina><tipo>1</tipo></paxina></libro></kib>",
        "<kib version='1'><libro><paxina><tipo>&#0;&#xFFFFFFFF;</tipo></paxina></libro></kib>",
    };
    TempDir dir;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Book b;
        const ReadResult r = cargar(b, dir.write("h.kibe", text));
        EXPECT_LE(b.PageCount, 99);
        if (!r.ok) {
            EXPECT_EQ(b.PageCount, 1); // a failed read leaves the book as it was
            EXPECT_EQ(b.CurrentPage, 0);
        }
    }
}

// Settings and page values are chosen to hold every character the writer escapes, and texts
// include "]]>" and a literal "&amp;". The test saves the book, reads it back, and expects the
// same values.
TEST(BookReader, RoundTripThroughTheWriter) {
    TempDir dir;
    Book a;
    a.inicializar(0);
    BookSettings& s = a.settings;
    s.recursos = dir.path();
    s.titulo = "Tom & \"Jerry\" <3>";
    s.autor = "Ana O'Neil";
    s.licencia = "CC&BY";
    s.caracteres = "<>&'";
    s.liga[0] = {"Un & dous", "http://x.org/?a=1&b=2"};
    s.liga[1] = {"Dous", ""};
    s.final_ = "fin&.htm";
    s.logo = "logo.png";
    s.saltologo = "http://a.org/?b&c";
    s.imaxefondo = "f.jpg";
    s.fondox = "3";
    s.fondoy = "4";
    s.trpf = "50";
    s.sonido = "s.mp3";
    s.sonvol = "30";
    s.chkrepiteson = true;
    s.correcto = "Ben <ok>";
    s.benson = "b&n.mp3";
    s.corbanda = "FF0000";
    s.chbanda = true;

    // ExternalActivity: the activity file, the code with every character the writer escapes, sizes.
    a.paxinanova(1);
    a.at(1, 0) = "16";
    a.at(1, 1) = "xogo & co.html";
    a.at(1, 18) = "<iframe src=\"a.html?x=1&y='2'\"></iframe>";
    a.at(1, 17) = "640";
    a.at(1, 6) = "480";
    a.at(1, 33) = "Alt \"text\"";
    a.at(1, 2) = "1";
    a.at(1, 3) = "2";
    // Slot 7 set to "1" makes the writer emit valor, which the reader must turn back into the same
    // code in slot 18.
    a.at(1, 7) = "1"; // also writes `valor`, which must give the same code back (slot 7 is not saved)
    a.at(1, 31) = "1";
    // MultipleAnswer: a plain `texto`, escaped by the writer.
    a.paxinanova(1);
    a.at(2, 0) = "1";
    a.at(2, 31) = "1";
    a.at(2, 2) = "A & B";
    a.at(2, 6) = "<i>";
    a.at(2, 19) = "1";
    a.text(2, 0) = u"a < b & c \u00e1";
    // Text: CDATA with "]]>" inside.
    a.paxinanova(1);
    a.at(3, 0) = "29";
    a.at(3, 31) = "1";
    a.at(3, 26) = "1";
    a.at(3, 8) = "0";
    a.text(3, 0) = u"x ]]> y &amp; z";

    const std::string path = dir.path() + "round.kibe";
    ASSERT_TRUE(gardalocal(a, path).ok());
    Book b;
    const ReadResult r = cargar(b, path);
    ASSERT_TRUE(r.ok) << r.detail;
    // Messages switched on without a text are saved with the default texts.
    BookSettings expected = a.settings;
    // The writer fills in default texts for switched-on messages that have none, so the expected
    // settings are adjusted in the same way before comparing.
    if (expected.chkben && expected.correcto.empty()) expected.correcto = "CORRECTO";
    if (expected.chkmal && expected.incorrecto.empty()) expected.incorrecto = "INCORRECTO";
    EXPECT_EQ(b.settings, expected);
    ASSERT_EQ(b.PageCount, 3);
    // Only the slots these page types save are compared; slot 7 is left out. For page 3 the whole
    // record must match.
    for (int k : {0, 1, 2, 3, 6, 17, 18, 31, 33})
        EXPECT_EQ(b.at(1, k), a.at(1, k)) << "slot " << k;
    for (int k : {0, 2, 6, 19, 31})
        EXPECT_EQ(b.at(2, k), a.at(2, k)) << "slot " << k;
    EXPECT_EQ(b.text(2, 0), a.text(2, 0));
    EXPECT_EQ(b.record(3), a.record(3));
    EXPECT_EQ(b.text(3, 0), a.text(3, 0));
}

// The reader decodes in one pass; the result must be the writer's UnescapeText, five replacements in
// order with the ampersand last.
TEST(BookReaderText, UnescapeMatchesTheWritersUnescapeText) {
    // Sequential replacement with the ampersand last turns "&amp;lt;" into "&lt;", not "<", so one
    // pass must do the same. The list also covers truncated entities such as "&am" and "&lt", lone
    // ampersands, and text already holding "<".
    const char* texts[] = {
        "",          "plain",        "&amp;lt;",   "&&lt;",        "a &amp; b &quot;c&quot;",
        "&",         "x&",           "&am",        "&amp;amp;",    "&apos;&quot;&lt;&gt;&amp;",
        "&lt",       "&#38; &nbsp;", "&&&amp;&&",  "&amp;quot;;&", "tail &gt",
        "&ap&apos;", "&q&quot;",     "<already> &"};
    for (const char* t : texts) {
        std::string s = t;
        reader::unescapeInPlace(s);
        EXPECT_EQ(s, UnescapeText(t)) << t;
    }
}

TEST(BookReaderText, MediaTestOfLongTextsAgreesWithFileKind) {
    // Cases include capital extensions, text after an extension, a trailing space, a dot in a
    // folder name, a sentence with a dot, and a double extension.
    const char* texts[] = {"a.jpg",
                           "x/a.JPEG",
                           "foto.jpeg;*",
                           "a.b/c",
                           ".",
                           "a.",
                           "son.mp3",
                           "v.webm",
                           "doc.html",
                           "p.pn",
                           "img.j",
                           "a.jpgx",
                           "a.gif ",
                           "no dot at all",
                           "a long sentence. Then more words without a dot",
                           "path/to/file.ogg",
                           "file.tar.gz"};
    for (const char* t : texts)
        EXPECT_EQ(reader::namesMediaFile(t), IsMediaFile(t)) << t;
}

// Every page type and every setting: what the reader takes from the writer's golden files is written
// back byte for byte, once the few values that the file does not carry are put back.
TEST(BookReader, GoldenFilesReadBackToTheSameText) {
    struct Case {
        const char* name;
        std::string recursos; // a folder of another machine: the reader shows the book's folder instead
        int idioma;           // written, never read back
    } cases[] = {{"all_types.kibe", "/home/u/recursos/", 0}, {"settings.kibe", "/home/u/books/farm/", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string(TABRIX_FIXTURES) + "/golden/" + c.name;
        const std::string original = readFile(path).value();
        Book b;
        const ReadResult r = cargar(b, path);
        ASSERT_TRUE(r.ok) << r.detail;
        // fixture("") ends with "reader/", which is seven characters. Cutting those leaves the
        // fixtures folder, and adding "golden/" gives the folder the reader shows for recursos.
        EXPECT_EQ(b.settings.recursos, fixture("").substr(0, fixture("").size() - 7) + "golden/");
        // Putting back the written recursos and idioma makes the rendered text comparable byte for
        // byte with the file.
        b.settings.recursos = c.recursos;
        b.settings.idioma = c.idioma;
        // all_types holds page 16 as an external activity, whose slot 7 is set again so that the
        // valor line is written. The settings file has fewer pages and checks its switched-off
        // message instead.
        if (b.PageCount >= 16) {
            ASSERT_EQ(b.at(16, 0), "16");
            b.at(16, 7) = "1"; // the editor's trigger of the `valor` line is no part of the file
        } else {
            // A message switched off stays off (modo "0").
            EXPECT_FALSE(b.settings.chkmal);
        }
        EXPECT_EQ(bookFileText(b), original);
    }
}

// Page texts go through the UTF-16 conversion, whose fast paths take ASCII in blocks: a character
// of any length at any place in a block must come out whole.
TEST(BookReaderText, WideTextsSurviveEveryBlockPosition) {
    // Each piece is placed after 0 to 39 ASCII characters and followed by 0, 7, 16 or 33 more.
    // This puts it at every offset inside and across the converter's ASCII blocks; UTF-8 to UTF-16
    // and back must give the input again.
    const std::string pieces[] = {"\xc3\xa1", "\xe2\x82\xac", "\xf0\x9f\x98\x80"};
    for (const std::string& piece : pieces)
        for (size_t at = 0; at < 40; ++at)
            for (size_t total : {at, at + 7, at + 16, at + 33}) {
                std::string s(at, 'a');
                s += piece;
                s += std::string(total - at, 'b');
                EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(s)), s) << at << " " << total;
            }
    // An invalid byte between two ASCII blocks becomes one U+FFFD, and the characters on both
    // sides are kept.
    EXPECT_EQ(utf8ToUtf16("0123456789abcdef\xff"
                          "0123456789abcdef"),
              u"0123456789abcdef\uFFFD0123456789abcdef");
}
