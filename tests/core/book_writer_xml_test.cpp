// The book file as XML: escaping, well-formedness for standard parsers, the exported variant and safe
// saving.

#include "book_test_support.h"
#include "book/BookWriter.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

#ifdef TABRIX_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

using namespace tabrix;
using namespace tabrix::booktest;
namespace fs = std::filesystem;

namespace {

bool contains(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

// A fresh folder for one test, removed afterwards.
struct TempFolder {
    fs::path path;
    TempFolder() {
        // The process id plus a random number keeps the folders of parallel test processes apart.
        path = fs::temp_directory_path() /
               ("tabrix-writer-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    // Write permission is added back first, because FailedSaveLeavesTheOldFileWhole removes it and
    // remove_all could not empty the folder without it. Errors go to ec, so the destructor never
    // throws.
    ~TempFolder() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
    // Counts only direct entries; the tests use it to show that no temporary file is left beside
    // the saved one.
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(path), {})); }
};

// Checks with xmllint, when the machine has it, that text is well-formed XML. Returns false and a
// reason when it is not; true when it is or when no checker is installed.
bool xmllintAccepts(const std::string& text, std::string& reason) {
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) return true;
    TempFolder dir;
    const std::string path = dir.file("book.kibe");
    // A failed write reports the text as not well-formed and leaves reason unchanged.
    if (!writeFileAtomic(path, text).empty()) return false;
    const std::string log = dir.file("xmllint.log");
    // xmllint's error output goes to the log so it can become the reason; any non-zero status from
    // std::system counts as failure.
    const int rc = std::system(("xmllint --noout '" + path + "' 2>'" + log + "'").c_str());
    if (rc != 0) reason = readFile(log).value_or("xmllint failed");
    return rc == 0;
}

#ifdef TABRIX_HAVE_PUGIXML
// The text of an element as a standard parser gives it: its text and CDATA children joined.
std::string elementText(const pugi::xml_node& e) {
    std::string out;
    // Only direct children are joined, so text inside nested elements is left out. A CDATA text
    // that the writer split into several sections comes back as one string.
    for (const pugi::xml_node& child : e.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
    return out;
}

struct Parsed {
    pugi::xml_document doc;
    pugi::xml_parse_result result;
    explicit Parsed(const std::string& text) {
        // No end-of-line or attribute whitespace normalisation: values come back exactly.
        result = doc.load_buffer(text.data(), text.size(),
                                 pugi::parse_cdata | pugi::parse_escapes | pugi::parse_declaration);
    }
    // A missing element gives an empty node, whose lookups and values in pugixml are empty too, so
    // a missing element fails a comparison instead of crashing the test.
    pugi::xml_node config() const { return doc.child("kib").child("config"); }
    // Finds the paxina whose id attribute is the page number, which is how the writer numbers
    // pages.
    pugi::xml_node page(int id) const {
        return doc.child("kib").child("libro").find_child_by_attribute("paxina", "id",
                                                                       std::to_string(id).c_str());
    }
};
#endif

} // namespace

// Puts XML special characters into settings, a menu link, the logo and its link, an attachment and
// page texts, and checks their escaped forms in the file. It then checks that xmllint accepts the
// file and, with pugixml, that every value reads back exactly.
TEST(BookWriterXml, TextsThatWouldBreakTheFileAreEscaped) {
    Book b = newBook();
    BookSettings& s = b.settings;
    s.titulo = "Less <than> & \"more\"";
    s.correcto = "Très bien & 'bravo'";
    s.liga[0] = {"A & B", "page.html?x=1&y=\"2\""};
    s.saltologo = "http://x.org/?a=<1>";
    s.logo = "/r/l&o.png";
    s.caracteres = "<>&";
    s.adxuntos = {"/r/a&b.pdf"};
    const int multiple = addPage(b, 1);
    b.text(multiple, 0) = u"Is 2 < 3 & 4 > 1?";
    b.at(multiple, 2) = "Tom & Jerry \"cartoon\"";
    // Slot 6 of a type 1 page goes into the texto attribute of resp, so this checks apostrophe
    // escaping inside an attribute.
    b.at(multiple, 6) = "it's";
    const int text = addPage(b, 29);
    b.text(text, 0) = u"a ]]> b ]]]]> c]]>";
    const int clock = addPage(b, 25);
    b.text(clock, 0) = u"<time>";
    const int ortho = addPage(b, 43);
    b.text(ortho, 0) = u"a&b";

    const std::string file = bookFileText(b);
    EXPECT_TRUE(contains(file, "<titulo>Less &lt;than&gt; &amp; &quot;more&quot;</titulo>"));
    EXPECT_TRUE(contains(file, "<liga ir=\"page.html?x=1&amp;y=&quot;2&quot;\">A &amp; B</liga>"));
    EXPECT_TRUE(
        contains(file, "<resp texto=\"it&apos;s\" valor=\"\">Tom &amp; Jerry &quot;cartoon&quot;</resp>"));
    EXPECT_TRUE(contains(file, "<texto>Is 2 &lt; 3 &amp; 4 &gt; 1?</texto>"));
    EXPECT_TRUE(contains(file, "<texto>&lt;time&gt;</texto>"));
    EXPECT_TRUE(contains(file, "<texto>a&amp;b</texto>"));
    // Every ]]> is written as ]]]]><![CDATA[>: the ]] stays in the current section, ]]> closes it,
    // and a new section starts with the >. Example: "c]]>" at the end becomes c]]]]><![CDATA[>]]>.
    EXPECT_TRUE(
        contains(file, "<texto><![CDATA[a ]]]]><![CDATA[> b ]]]]]]><![CDATA[> c]]]]><![CDATA[>]]></texto>"))
        << file;

    std::string reason;
    EXPECT_TRUE(xmllintAccepts(file, reason)) << reason;
#ifdef TABRIX_HAVE_PUGIXML
    Parsed xml(file);
    ASSERT_TRUE(xml.result) << xml.result.description();
    EXPECT_EQ(elementText(xml.config().child("titulo")), s.titulo);
    EXPECT_EQ(elementText(xml.config().child("correcto")), s.correcto);
    // Attribute values must come back with their & and quotes restored, not only element texts.
    EXPECT_EQ(std::string(xml.config().child("liga").attribute("ir").value()), s.liga[0].target);
    EXPECT_EQ(std::string(xml.config().child("logo").attribute("ir").value()), s.saltologo);
    EXPECT_EQ(elementText(xml.config().child("logo")), s.logo);
    EXPECT_EQ(elementText(xml.config().child("caracteres")), s.caracteres);
    // The attachment path is the element's whole text, so a single attachment is written with no
    // separator.
    EXPECT_EQ(elementText(xml.config().child("adxuntos")), "/r/a&b.pdf");
    EXPECT_EQ(elementText(xml.page(multiple).child("texto")), "Is 2 < 3 & 4 > 1?");
    EXPECT_EQ(elementText(xml.page(multiple).child("resp")), "Tom & Jerry \"cartoon\"");
    EXPECT_EQ(elementText(xml.page(text).child("texto")), "a ]]> b ]]]]> c]]>");
    EXPECT_EQ(elementText(xml.page(clock).child("texto")), "<time>");
#endif
}

TEST(BookWriterXml, EveryBookIsWellFormed) {
    // Random texts in every setting, every slot of a page of each type and every wide text: control
    // characters, broken UTF-8, markup and CDATA ends among them.
    std::mt19937 rng(20240501);
    const std::string pieces[] = {
        "<",    ">",    "&",    "\"",   "'", "]]>",          "]]",        "&amp;", "\n", "\r\n", "\t", "\x01",
        "\x1f", "\x7f", "\xff", "\xc3", "ñ", "\xef\xbf\xbe", "<![CDATA[", "a",     "--", "?>",   " ",  "€"};
    auto randomText = [&](int maxPieces) {
        std::string out;
        // Picks from 0 to maxPieces pieces, so empty texts are included.
        const int n = static_cast<int>(rng() % (maxPieces + 1));
        for (int i = 0; i < n; ++i)
            out += pieces[rng() % std::size(pieces)];
        return out;
    };
    auto randomWide = [&]() {
        std::u16string out;
        // From 0 to 11 UTF-16 units taken from the choices below, so an empty wide text is
        // possible.
        const int n = static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            const char16_t choices[] = {u'<',   u'&',   u']',   u'>', u'\n', 0x01,
                                        0xD800, 0xFFFE, 0xFFFF, u'x', 0x00F1};
            out += choices[rng() % std::size(choices)];
        }
        return out;
    };
    for (int round = 0; round < 8; ++round) {
        Book b = newBook();
        BookSettings& s = b.settings;
        // corfondo is one of the fields, so a colour setting also gets random markup.
        for (std::string* field : {&s.tag,        &s.recursos, &s.licencia,   &s.modo,       &s.titulo,
                                   &s.subtitulo,  &s.autor,    &s.iden,       &s.logo,       &s.saltologo,
                                   &s.imaxefondo, &s.trpf,     &s.imbarra,    &s.aspectosup, &s.aspectoinf,
                                   &s.axuda,      &s.sonido,   &s.sonvol,     &s.correcto,   &s.benson,
                                   &s.incorrecto, &s.malson,   &s.caracteres, &s.final_,     &s.corfondo})
            *field = randomText(6);
        s.adxuntos = {randomText(4), randomText(4)};
        for (MenuLink& link : s.liga)
            link = {randomText(3), randomText(3)};
        // Every page gets every slot from 1 to kSlotCount - 1. About one slot in four gets "1", so
        // the branches that slots switch on run often, and the other slots hold random texts.
        for (int type = 1; type <= 51; ++type) {
            const int p = addPage(b, type);
            for (int k = 1; k < kSlotCount; ++k)
                b.at(p, k) = (rng() % 4 == 0) ? "1" : randomText(4);
            for (int t = 0; t < kTextCount; ++t)
                b.text(p, t) = randomWide();
        }
        const std::string file = bookFileText(b);
        std::string reason;
        EXPECT_TRUE(xmllintAccepts(file, reason)) << "round " << round << ": " << reason;
#ifdef TABRIX_HAVE_PUGIXML
        Parsed xml(file);
        EXPECT_TRUE(xml.result) << "round " << round << ": " << xml.result.description() << " at "
                                << xml.result.offset;
        // All 51 pages must come back, so no page may be lost or broken by its random contents.
        EXPECT_EQ(std::distance(xml.doc.child("kib").child("libro").children("paxina").begin(),
                                xml.doc.child("kib").child("libro").children("paxina").end()),
                  51);
#endif
    }
}

TEST(BookWriterXml, ExportedVariant) {
    Book b = newBook();
    BookSettings& s = b.settings;
    s.logo = "/home/u/rec/my logo.png";
    s.saltologo = "http://example.org";
    s.imaxefondo = "/home/u/rec/bg.jpg";
    s.imbarra = "/home/u/rec/bar.png";
    s.aspectosup = "/home/u/rec/up.png";
    s.aspectoinf = "/home/u/rec/down.png";
    s.axuda = "/home/u/rec/help.htm";
    s.sonido = "/home/u/rec/music.mp3";
    s.correcto = "OK";
    s.benson = "/home/u/rec/yes.mp3";
    s.adxuntos = {"/home/u/rec/ignored.pdf"};
    const int gallery = addPage(b, 12);
    b.at(gallery, 1) = "/home/u/rec/a.jpg";
    b.at(gallery, 7) = "/home/u/rec/A.jpg";
    b.at(gallery, 13) = "/home/u/rec/a.mp3";
    b.at(gallery, 19) = "caption/with/slashes";
    b.at(gallery, 36) = "/home/u/rec/page.mp3";
    const int web = addPage(b, 1);
    b.at(web, 14) = "http://example.org/pic.png";
    const int external = addPage(b, 16);
    b.at(external, 1) = "https://example.org/activity.html";
    const int localExternal = addPage(b, 16);
    b.at(localExternal, 1) = "/home/u/rec/act & co.html";
    // Two word search pages: with slot 26 set to "2", slot 18 goes through mediaName; without it,
    // "a/dog" is written as typed.
    const int words = addPage(b, 4);
    b.at(words, 1) = "CAT";
    b.at(words, 18) = "/home/u/rec/cat.mp3";
    b.at(words, 26) = "2";
    const int textWords = addPage(b, 4);
    b.at(textWords, 1) = "DOG";
    b.at(textWords, 18) = "a/dog";
    const int memory = addPage(b, 51);
    b.at(memory, 1) = "x";
    b.at(memory, 4) = "/home/u/rec/m1.png";

    // version replaces the 5.6.3 of a normal save, and exportedResourceFolder is written as
    // recursos without the $ prefix.
    BookFileFormat format;
    format.version = "4.1";
    // Every local resource reference in the export goes through this function. Here it keeps the
    // file name and prefixes it with M_, so the expected lines show which fields are mapped and
    // which stay as they are.
    format.mediaName = [](std::string_view ref) { return "M_" + std::string(fileNameOf(ref)); };
    format.exported = true;
    format.exportedResourceFolder = "media";
    // Replaces the settings' own adxuntos list in the output, as the ignored.pdf check below
    // confirms.
    format.attachments = std::vector<std::string>{"/home/u/rec/guide.pdf"};
    const std::string file = bookFileText(b, format);

    // Web addresses, such as the page image and the external activity, are written unchanged.
    // Texts that only contain slashes, such as the gallery caption, are not mapped.
    for (const char* line : {
             "<kib version=\"4.1\">\n",
             "          <recursos>media</recursos>\n",
             "        <adxuntos>M_guide.pdf</adxuntos>\n",
             "        <logo ir=\"http://example.org\" >M_my logo.png</logo>\n",
             "          <imaxefondo posx=\"0\" posy=\"0\" trans=\"100\">M_bg.jpg</imaxefondo>\n",
             "          <imbarra >M_bar.png</imbarra>\n",
             "        <aspectosup >M_up.png</aspectosup>\n",
             "        <aspectoinf >M_down.png</aspectoinf>\n",
             "        <axuda>M_help.htm</axuda>\n",
             "         <sonido nivel=\"100\">M_music.mp3</sonido>\n",
             "        <correcto son=\"M_yes.mp3\" modo=\"1\" >OK</correcto>\n",
             "        <incorrecto son=\"\" modo=\"1\" >INCORRECTO</incorrecto>\n",
             "              <son>M_page.mp3</son>\n",
             "              <galeria grande=\"M_A.jpg\" son=\"M_a.mp3\" "
             "texto=\"caption/with/slashes\">M_a.jpg</galeria>\n",
             "              <imaxe>http://example.org/pic.png</imaxe>\n",
             "              <externa archivo=\"https://example.org/activity.html\"><![CDATA[]]></externa>\n",
             "              <externa archivo=\"M_act &amp; co.html\"><![CDATA[]]></externa>\n",
             "              <sopa enun=\"M_cat.mp3\">CAT</sopa>\n",
             "              <sopa enun=\"a/dog\">DOG</sopa>\n",
             "              <peza imaxe=\"M_m1.png\">1</peza>\n",
         })
        EXPECT_TRUE(contains(file, line)) << line << "\n" << file;
    EXPECT_FALSE(contains(file, "ignored.pdf"));
    // No full local path may be left anywhere in the exported file.
    EXPECT_FALSE(contains(file, "/home/u/rec/"));
    // The live book keeps its full references.
    EXPECT_EQ(b.at(gallery, 1), "/home/u/rec/a.jpg");
    EXPECT_EQ(s.logo, "/home/u/rec/my logo.png");

    // No resources folder name: no recursos line at all; a help address is no file.
    format.exportedResourceFolder.clear();
    // A help address given as a web address is written unchanged, not mapped as a file.
    s.axuda = "http://example.org/help";
    const std::string flat = bookFileText(b, format);
    EXPECT_FALSE(contains(flat, "recursos"));
    EXPECT_TRUE(contains(flat, "        <axuda>http://example.org/help</axuda>\n"));
}

// gardalocal writes exactly the text bookFileText returns, replaces the existing file, and leaves
// only that file in the folder.
TEST(BookWriterXml, SaveWritesTheFileAndReplacesTheOldOne) {
    TempFolder dir;
    const std::string path = dir.file("book.kibe");
    ASSERT_EQ(writeFileAtomic(path, "old"), "");
    Book b = newBook();
    addPage(b, 13);
    const SaveResult result = gardalocal(b, path);
    ASSERT_TRUE(result.ok()) << result.reason;
    EXPECT_EQ(readFile(path), bookFileText(b));
    EXPECT_EQ(dir.entries(), 1u); // no temporary file left behind
}

TEST(BookWriterXml, FailedSaveLeavesTheOldFileWhole) {
    TempFolder dir;
    const std::string path = dir.file("book.kibe");
    const std::string old = "<kib version=\"5.6.3\"><config/><libro/></kib>\n";
    ASSERT_EQ(writeFileAtomic(path, old), "");
    Book b = newBook();
    // Twenty pages with 200 characters each make the file far larger than the 1000-byte limit set
    // below.
    for (int i = 0; i < 20; ++i)
        b.at(addPage(b, 27), 1) = std::string(200, 'x');

    {
        // The file system refuses to take the whole file: the write stops half way.
        struct rlimit saved {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it
        // makes the write fail with an error instead.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Only the soft limit is lowered, so it can be raised back to the saved value.
        small.rlim_cur = 1000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const SaveResult result = gardalocal(b, path);
        // The limit and the signal handler are restored before any check, so later code does not
        // run under the small limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(result.fault, SaveResult::Fault::Write);
        EXPECT_FALSE(result.reason.empty());
    }
    // The old content is still whole, and the single entry shows that the half-written temporary
    // file was removed.
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(dir.entries(), 1u);
    // Nothing was saved, so the book is as it was before the save.
    EXPECT_EQ(b.settings.correcto, "");

    // A folder that does not exist.
    const SaveResult missing = gardalocal(b, dir.file("no/such/folder/book.kibe"));
    // A missing parent folder is also reported as a Write fault.
    EXPECT_EQ(missing.fault, SaveResult::Fault::Write);

    // A read-only folder (the superuser writes anyway, so this part needs an ordinary user).
    if (::geteuid() != 0) {
        fs::permissions(dir.path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const SaveResult readOnly = gardalocal(b, path);
        // Write permission is restored before the checks, so readFile and the TempFolder cleanup
        // work even when a check fails.
        fs::permissions(dir.path, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(readOnly.fault, SaveResult::Fault::Write);
        EXPECT_EQ(readFile(path), old);
    }
}

// An invalid background position gives a Conversion fault with the same message that bookFileText
// throws, and no file is created, not even a temporary one.
TEST(BookWriterXml, ConversionErrorWritesNothing) {
    TempFolder dir;
    const std::string path = dir.file("book.kibe");
    Book b = newBook();
    b.settings.imaxefondo = "/r/bg.png";
    b.settings.fondox = "12a";
    const SaveResult result = gardalocal(b, path);
    EXPECT_EQ(result.fault, SaveResult::Fault::Conversion);
    EXPECT_EQ(result.reason, "\"12a\" is an invalid integer");
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(dir.entries(), 0u);
    EXPECT_EQ(b.settings.correcto, "");
}
