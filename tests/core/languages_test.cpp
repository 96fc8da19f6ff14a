/*
 * Checks the built-in interface-text tables, the language list, the conversion of system text to
 * UTF-8, and how LanguageSetting picks, saves and reloads a language. Each table is checked in two
 * ways: as raw embedded lines, where a marker stands on the entries built from other entries, and
 * as a loaded table, where those entries must hold the built text. LanguageSetting is loaded from
 * a temporary folder that may hold tabrix.cfg, lingua.lng or neither. The saved choice in
 * tabrix.cfg wins over lingua.lng, and SetLanguage writes tabrix.cfg for the next start.
 */
#include "i18n/LanguageSetting.h"
#include "i18n/LanguageTable.h"
#include "i18n/Languages.h"
#include "i18n/SystemText.h"
#include "util/Embedded.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace tabrix;
namespace fs = std::filesystem;

namespace {

// Loads the built-in table of one language. A failure is a non-fatal expectation that names the
// language code, so the calling test keeps going.
InterfaceTexts table(int index) {
    InterfaceTexts t;
    EXPECT_TRUE(loadLanguageTable(index, t)) << languageCode(index);
    return t;
}

// Fields are cut at every comma and empty fields are kept. For "209,70" the first find stops at
// index 3 and pushes "209", then start becomes 4 and the remainder "70" is pushed after the loop.
// An empty list still yields one empty field.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        out.push_back(list.substr(start, comma - start));
    out.push_back(list.substr(start));
    return out;
}

// The chooser's literal lists of interface-text indices: page types 1..51, then the six categories.
const std::vector<std::string> kTypeNameEntries =
    split("12,7,8,9,22,20,21,13,149,11,16,14,18,19,24,23,10,27,28,25,15,17,26,154,152,151,153,163,47,164,165,"
          "166,202,171,203,185,174,189,204,191,192,194,197,198,199,205,206,207,208,173,217");
// The six category entries in chooser order. The catalogue test pairs them with Information,
// Words, Images, Numbers, Games and All.
const std::vector<std::string> kCategoryEntries = split("209,70,33,210,211,212");

// Gives each test a new, uniquely named folder that is removed afterwards. folder always ends in
// "/", so file names can be appended directly.
class TempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tabrix-lang-XXXXXX").string();
        // mkdtemp fills in the XXXXXX inside pattern's own buffer, so afterwards pattern holds the
        // real folder name. The ASSERT stops the test if no folder could be made.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Binary mode writes the bytes exactly, including \r\n pairs and Latin-1 bytes that the
    // reading code must handle itself.
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(folder + name, std::ios::binary) << bytes;
    }
    // Names of the folder's top-level entries. Tests compare them before and after a call to prove
    // that no extra or temporary file was written.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.insert(e.path().filename().string());
        return names;
    }

    std::string folder;
};

} // namespace

TEST(LanguageTables, EveryTableIsCompleteAndBuildsItsDerivedEntriesByTheRules) {
    for (int index = 0; index < kLanguageCount; ++index) {
        SCOPED_TRACE(std::string(languageCode(index)));
        // The embedded file: 221 lines, the marker on exactly the derived lines.
        const std::vector<std::string> lines =
            splitTextLines(embedded::find("lang/" + std::string(languageCode(index))));
        // The marker loop below reads lines[e] for every entry, so the line count is asserted
        // first.
        ASSERT_EQ(lines.size(), 221u);
        for (int e = 0; e < kInterfaceTextCount; ++e)
            EXPECT_EQ(lines[e] == kDerivedEntryMarker, isDerivedEntry(index, e)) << "entry " << e;

        const InterfaceTexts t = table(index);
        const bool ownsLinks2 = index <= 6; // Spanish .. French build 163 and 164
        EXPECT_EQ(isDerivedEntry(index, 163), ownsLinks2);
        EXPECT_EQ(isDerivedEntry(index, 164), ownsLinks2);
        if (ownsLinks2) {
            EXPECT_EQ(t[163], t[149] + "-2");
            EXPECT_EQ(t[164], t[25] + "-2");
        } else {
            EXPECT_NE(lines[163], kDerivedEntryMarker);
            EXPECT_NE(lines[164], kDerivedEntryMarker);
        }
        // Most derived entries append "-2" to a base entry. For English, entry 191 "Fractions"
        // gives entry 192 "Fractions-2". Entry 203 instead joins two entries with a blank.
        EXPECT_EQ(t[192], t[191] + "-2");
        EXPECT_EQ(t[198], t[16] + "-2");
        EXPECT_EQ(t[202], t[151] + "-2");
        EXPECT_EQ(t[203], t[171] + " " + t[33]);
        // Only Asturian and Valencian build 204 without the trailing blank. English entry 10 "Who
        // is who?" gives "Who is who?-2 ".
        const bool noBlank = languageCode(index) == "AST" || languageCode(index) == "VAL";
        EXPECT_EQ(t[204], t[10] + (noBlank ? "-2" : "-2 "));
        EXPECT_EQ(t[207], t[13] + "-2");

        for (int e = 0; e < kInterfaceTextCount; ++e) {
            const std::string& s = t[e];
            EXPECT_TRUE(isValidUtf8(s)) << "entry " << e;
            EXPECT_EQ(s.find_first_of("\r\n\t"), std::string::npos) << "entry " << e;
            EXPECT_EQ(s.find(kDerivedEntryMarker), std::string::npos) << "entry " << e;
            // Entry 162 is left empty only in Spanish and Galician, the two tables with index 0
            // and 1. Every other entry of every table must be non-empty.
            const bool creditLeftEmpty = e == 162 && index <= 1;
            EXPECT_EQ(s.empty(), creditLeftEmpty) << "entry " << e;
        }
        // The last entry of each table is the language's help stem, the same value
        // languageHelpStem returns.
        EXPECT_EQ(t[220], languageHelpStem(index));
        EXPECT_NE(t[159].find("www.tabrix.org"), std::string::npos);
        // Captions are built by appending these to an operation name.
        EXPECT_EQ(t[181].substr(0, 1), " ");
        EXPECT_EQ(t[182].substr(0, 1), " ");
        // Every page type and category has a name; distinct types keep distinct names.
        std::set<std::string> names;
        for (const std::string& n : kTypeNameEntries)
            names.insert(t[std::stoi(n)]);
        // Fifty-one entries giving 51 distinct names means no two page types share a name in this
        // language.
        EXPECT_EQ(names.size(), 51u);
        for (const std::string& n : kCategoryEntries)
            EXPECT_FALSE(t[std::stoi(n)].empty());
    }
}

// Index 5 is English. Trailing blanks belong to the wording, so "Find a word " differs from "Find
// a word".
TEST(LanguageTables, EnglishKeepsItsQuotedWordingExactly) {
    const InterfaceTexts t = table(5);
    const std::pair<int, const char*> quoted[] = {
        {0, "Open"},
        {2, "Save"},
        {9, "Find a word "},
        {10, "Who is who?"},
        {13, "Sentences"},
        {18, "drag texts "},
        {20, "Classify texts "},
        {22, "X Rays "},
        {56, "Target folder "},
        {90, "draging texts "},
        {102, "sec. "},
        {115, "Delete page"},
        {116, "This action will delete all pages. Do you agree?"},
        {117, "The folder does not exist, Do you want to create one?"},
        {123, "ERROR: IMPOSSIBLE TO CREATE THE BOOK"},
        {131, "Apply"},
        {142, "Greys tone"},
        {148, "button imagen"},
        {160, "To see the book you must export to HTML format."},
        {163, "Links-2"},
        {164, "Tags-2"},
        {173, "Lyrics"},
        {181, " exact"},
        {182, " carrying"},
        {185, "symmetry"},
        {192, "Fractions-2"},
        {195, "Do you really want to exit?"},
        {197, "Ortografia"},
        {198, "Identify images -2"},
        {202, "Operations-2"},
        {203, "Sort Images"},
        {204, "Who is who?-2 "},
        {207, "Sentences-2"},
        {215, "Related with:"},
        {219, "License"},
        {220, "tabrix_en"},
    };
    for (const auto& [entry, text] : quoted)
        EXPECT_EQ(t[entry], text) << "entry " << entry;
    EXPECT_EQ(t[162], "English translation: the Tabrix team");
}

// Index 0 is Spanish and 1 is Galician. They share some entries word for word, both leave 162
// empty, and Galician gives entries 29 and 149 the same text.
TEST(LanguageTables, SpanishAndGalicianTellingEntries) {
    const InterfaceTexts es = table(0);
    const InterfaceTexts gl = table(1);
    EXPECT_EQ(es[0], "Abrir");
    EXPECT_EQ(gl[0], "Abrir");
    EXPECT_EQ(es[130], "Libros Interactivos Multimedia");
    EXPECT_EQ(gl[130], "Libros Interactivos Multimedia");
    EXPECT_EQ(es[195], "¿Cerrar Tabrix?");
    EXPECT_EQ(gl[195], "Desexa saír de Tabrix?");
    EXPECT_EQ(es[162], "");
    EXPECT_EQ(gl[162], "");
    EXPECT_EQ(gl[4], "Propiedades");
    EXPECT_EQ(gl[85], "Frase");
    EXPECT_EQ(gl[115], "Borrar páxina ");
    EXPECT_EQ(gl[175], "Cadros");
    EXPECT_EQ(gl[29], gl[149]);
}

TEST(LanguageTables, PageTypeAndCategoryNamesOfTheCatalogue) {
    // English and Galician chooser names of types 1..51, in type order.
    const char* english[] = {"Multiple answer",
                             "Image & text",
                             "Puzzle",
                             "Find a word ",
                             "X Rays ",
                             "Classify texts ",
                             "Classify images ",
                             "Sentences",
                             "Links",
                             "Questions",
                             "Identify images ",
                             "Image Gallery",
                             "drag texts ",
                             "drag images ",
                             "Menu",
                             "External activity",
                             "Who is who?",
                             "Complete",
                             "Secret Word",
                             "Tags",
                             "Sound Gallery ",
                             "Identify sounds",
                             "Move images",
                             "Choose",
                             "Clock",
                             "Operations",
                             "Panel",
                             "Links-2",
                             "Text",
                             "Tags-2",
                             "Measure",
                             "Series",
                             "Operations-2",
                             "Sort",
                             "Sort Images",
                             "symmetry",
                             "Pyramid",
                             "Template",
                             "Who is who?-2 ",
                             "Fractions",
                             "Fractions-2",
                             "Scheme",
                             "Ortografia",
                             "Identify images -2",
                             "Spelling",
                             "Relations",
                             "Classify",
                             "Sentences-2",
                             "Formulae",
                             "Lyrics",
                             "Memory"};
    // Galician names in the same type order as the English list above, both matched against the
    // same entry numbers.
    const char* galician[] = {"Resposta múltiple",
                              "Imaxe e texto",
                              "Crebacabezas",
                              "Sopa de letras",
                              "Raios X",
                              "Clasificar textos",
                              "Clasificar imaxes",
                              "Frases",
                              "Ligazóns",
                              "Preguntas",
                              "Identificar imaxes",
                              "Galería imaxes",
                              "Arrastrar textos",
                              "Arrastrar imaxes",
                              "Menú",
                              "Actividade externa",
                              "Parellas",
                              "Completar",
                              "Palabra segreda",
                              "Etiquetas",
                              "Galería sons",
                              "Identificar sons",
                              "Mover imaxes",
                              "Escoller",
                              "Reloxo",
                              "Operacións",
                              "Panel",
                              "Ligazóns-2",
                              "Texto",
                              "Etiquetas-2",
                              "Medidas",
                              "Series",
                              "Operacións-2",
                              "Ordenar",
                              "Ordenar Imaxes",
                              "Simetría",
                              "Pirámide",
                              "Plantilla",
                              "Parellas-2 ",
                              "Fraccións",
                              "Fraccións-2",
                              "Esquema",
                              "Ortografía",
                              "Identificar imaxes-2",
                              "Dictado",
                              "Relacionar",
                              "Clasificar",
                              "Frases-2",
                              "Fórmulas",
                              "Letras",
                              "Memoria"};
    const InterfaceTexts en = table(5);
    const InterfaceTexts gl = table(1);
    // The loop indexes kTypeNameEntries up to 50, so a shorter list must stop the test here.
    ASSERT_EQ(kTypeNameEntries.size(), 51u);
    for (size_t k = 0; k < 51; ++k) {
        const int entry = std::stoi(kTypeNameEntries[k]);
        EXPECT_EQ(en[entry], english[k]) << "type " << k + 1;
        // The failure message names the page type as k + 1, because types are numbered from 1.
        EXPECT_EQ(gl[entry], galician[k]) << "type " << k + 1;
    }
    const char* enCategories[] = {"Information", "Words", "Images", "Numbers", "Games", "All"};
    const char* glCategories[] = {"Información", "Palabras", "Imaxes", "Números", "Xogos", "Todas"};
    // Category names are matched by position against the entries of kCategoryEntries.
    for (size_t c = 0; c < 6; ++c) {
        EXPECT_EQ(en[std::stoi(kCategoryEntries[c])], enCategories[c]);
        EXPECT_EQ(gl[std::stoi(kCategoryEntries[c])], glCategories[c]);
    }
}

// The expected rows are in index order. Several languages share player number 5, and Brazilian
// Portuguese shares 4 and its help stem with Portuguese.
TEST(LanguageTables, LanguageListCodesHelpStemsAndPlayerNumbers) {
    const struct {
        const char* code;
        const char* name;
        const char* stem;
        int player;
    } expected[] = {
        {"ESP", "Español", "tabrix_es", 0},          {"GAL", "Galego", "tabrix_gz", 1},
        {"CAT", "Català", "tabrix_cat", 2},          {"EUS", "Euskara", "tabrix_ek", 3},
        {"POR", "Português", "tabrix_pt", 4},        {"ENG", "English", "tabrix_en", 5},
        {"FRA", "Français", "tabrix_fr", 5},         {"ITA", "Italiano", "tabrix_it", 5},
        {"AST", "Asturianu", "tabrix_as", 6},        {"DEU", "Deutsch", "tabrix_de", 5},
        {"BRA", "Português-Brasil", "tabrix_pt", 4}, {"VAL", "Valencià", "tabrix_va", 7},
    };
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(languageCode(i), expected[i].code);
        EXPECT_EQ(languageName(i), expected[i].name);
        EXPECT_EQ(languageHelpStem(i), expected[i].stem);
        EXPECT_EQ(playerLanguageNumber(i), expected[i].player);
        // languageIndexOfCode is the inverse of languageCode for every built-in index.
        EXPECT_EQ(languageIndexOfCode(expected[i].code), i);
    }
    // The match is exact, so lower case or a trailing blank finds no language and gives -1.
    EXPECT_EQ(languageIndexOfCode("eng"), -1);
    EXPECT_EQ(languageIndexOfCode("ENG "), -1);
    // Neither kLinguaIndex nor a negative index has a code. Both give an empty string.
    EXPECT_EQ(languageCode(kLinguaIndex), "");
    EXPECT_EQ(languageCode(-1), "");
    // The player speaks the language that owns the number: English for French, Italian and German.
    const char* playerCodes[] = {"ESP", "GAL", "CAT", "EUS", "POR", "ENG", "AST", "VAL"};
    // Each player number maps back to the code of the language that owns it. Number 5 gives ENG
    // even though French, Italian and German use it too.
    for (int n = 0; n < kPlayerLanguageCount; ++n)
        EXPECT_EQ(playerLanguageCode(n), playerCodes[n]);
    // Number 8 is past the known player languages and gives an empty code.
    EXPECT_EQ(playerLanguageCode(8), "");
    // Loading fails for kLinguaIndex and for 12, one past the last built-in index. The failed load
    // must leave the caller's table as it was.
    InterfaceTexts untouched;
    untouched[0] = "kept";
    EXPECT_FALSE(loadLanguageTable(kLinguaIndex, untouched));
    EXPECT_FALSE(loadLanguageTable(12, untouched));
    EXPECT_EQ(untouched[0], "kept");
}

// A lone \r, a \r\n pair and a \n each end a line. A final line end adds no empty line, but "\n"
// alone still gives one empty line. Trailing blanks are kept.
TEST(SystemText, LinesAsATextListReadsThem) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"ENG", {"ENG"}},
        {"ENG\n", {"ENG"}},
        {"ENG\r\n", {"ENG"}},
        {"ENG\n\n", {"ENG", ""}},
        {"ENG\nFRA", {"ENG", "FRA"}},
        {"a\rb\r\nc\n", {"a", "b", "c"}},
        {"ENG \n", {"ENG "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitTextLines(c.text), c.lines) << c.text;
}

// Text that is valid UTF-8 is kept as it is, and anything else is read byte by byte as Latin-1.
// The lone byte \xF1 becomes "ñ". A truncated or overlong sequence has each of its bytes converted
// separately.
TEST(SystemText, ValidUtf8StaysAndAnythingElseIsReadAsLatin1) {
    EXPECT_EQ(systemTextToUtf8("Español ¿€? 😀"), "Español ¿€? 😀");
    EXPECT_EQ(systemTextToUtf8("Espa\xF1ol"), "Español");
    EXPECT_EQ(systemTextToUtf8("caf\xC3"), "caf\xC3\x83");       // truncated sequence
    EXPECT_EQ(systemTextToUtf8("\xC0\xAF"), "\xC3\x80\xC2\xAF"); // overlong "/"
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));                   // surrogate
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));               // above U+10FFFF
    EXPECT_FALSE(isValidUtf8("\x80"));
    // U+10FFFF, the highest code point, is still valid UTF-8.
    EXPECT_TRUE(isValidUtf8("\xF4\x8F\xBF\xBF"));
}

using LanguageChoice = TempFolder;

TEST_F(LanguageChoice, StartUpCases) {
    std::string lingua = "heading\n";
    for (int i = 0; i < 299; ++i)
        lingua += "line " + std::to_string(i + 2) + "\n";
    // tabrix.cfg must hold exactly one known upper-case code on its single line, optionally ended
    // by \n or \r\n. Any other content falls back to index 0, Spanish, and still wins over
    // lingua.lng. Only when tabrix.cfg is absent does lingua.lng give kLinguaIndex, with player 0.
    const struct {
        const char* what;
        const char* cfg; // nullptr: no tabrix.cfg
        bool withLingua;
        int index;
        int player;
    } cases[] = {
        {"no files", nullptr, false, 0, 0},
        {"English", "ENG\n", false, 5, 5},
        {"English without a final line end", "ENG", false, 5, 5},
        {"English written with CRLF", "ENG\r\n", false, 5, 5},
        {"French", "FRA\n", false, 6, 5},
        {"Valencian", "VAL\n", false, 11, 7},
        {"lower case", "eng\n", false, 0, 0},
        {"trailing blank", "ENG \n", false, 0, 0},
        {"second line", "ENG\nFRA\n", false, 0, 0},
        {"empty second line", "ENG\n\n", false, 0, 0},
        {"empty file", "", false, 0, 0},
        {"unknown code", "XYZ\n", false, 0, 0},
        {"precedence over lingua.lng", "ENG\n", true, 5, 5},
        {"malformed cfg still beats lingua.lng", "eng\n", true, 0, 0},
        {"lingua.lng alone", nullptr, true, kLinguaIndex, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied for each case, so files from the previous case cannot change the
        // outcome.
        fs::remove_all(folder);
        fs::create_directory(folder);
        if (c.cfg) put("tabrix.cfg", c.cfg);
        if (c.withLingua) put("lingua.lng", lingua);
        const std::set<std::string> before = files();

        LanguageSetting s;
        EXPECT_EQ(s.LoadLanguageSetting(folder), c.index);
        EXPECT_EQ(s.languageIndex(), c.index);
        EXPECT_EQ(s.playerLanguage(), c.player);
        // kLinguaIndex has no built-in table to compare against, so one loaded line is checked
        // instead.
        if (c.index == kLinguaIndex) {
            EXPECT_EQ(s.text(0), "line 2");
        } else {
            EXPECT_EQ(s.texts(), table(c.index));
        }
        EXPECT_EQ(files(), before) << "start-up writes nothing";
    }
}

// The heading is skipped, so entry e comes from line e + 1 of the file. Only entries 0 to 218 are
// filled even though the file has 299 text lines. Entries 219 and 220 stay empty.
TEST_F(LanguageChoice, LinguaFileGivesEntriesUpTo218) {
    std::string lingua = "heading line, ignored\n";
    for (int i = 0; i < 299; ++i)
        lingua += "text " + std::to_string(i) + "\n";
    put("lingua.lng", lingua);
    LanguageSetting s;
    ASSERT_EQ(s.LoadLanguageSetting(folder), kLinguaIndex);
    for (int e = 0; e <= 218; ++e)
        EXPECT_EQ(s.text(e), "text " + std::to_string(e));
    EXPECT_EQ(s.text(219), "");
    EXPECT_EQ(s.text(220), "");
    // A language file gives player 0, whose code is ESP.
    EXPECT_EQ(s.playerLanguage(), 0);
    EXPECT_EQ(s.playerLanguageCode(), "ESP");
}

// Latin-1 bytes are converted to UTF-8 and the \r\n endings are stripped. Entries the file does
// not reach are empty. Out-of-range requests such as -1 and 221 also give an empty string.
TEST_F(LanguageChoice, ShortLinguaFileInLatin1LeavesTheRestEmpty) {
    put("lingua.lng", "Mi traducci\xF3n\r\nAbrir\r\nNuevo\r\nGuardar en espa\xF1ol\r\n");
    LanguageSetting s;
    ASSERT_EQ(s.LoadLanguageSetting(folder), kLinguaIndex);
    EXPECT_EQ(s.text(0), "Abrir");
    EXPECT_EQ(s.text(1), "Nuevo");
    EXPECT_EQ(s.text(2), "Guardar en español");
    for (int e = 3; e < kInterfaceTextCount; ++e)
        EXPECT_EQ(s.text(e), "") << e;
    EXPECT_EQ(s.text(-1), "");
    EXPECT_EQ(s.text(221), "");
}

// A file that holds only its heading still counts as the language file, but every entry stays
// empty.
TEST_F(LanguageChoice, ALinguaFileOfOneLineGivesNothing) {
    put("lingua.lng", "only the heading\n");
    LanguageSetting s;
    ASSERT_EQ(s.LoadLanguageSetting(folder), kLinguaIndex);
    for (const std::string& e : s.texts())
        EXPECT_EQ(e, "");
}

// SetLanguage returns an empty string on success and writes the code followed by a newline. The
// data is written first and then renamed into place, and only tabrix.cfg may remain afterwards.
TEST_F(LanguageChoice, ChoosingFrenchSavesItsCodeAndRecordsTheEnglishPlayer) {
    LanguageSetting s;
    s.LoadLanguageSetting(folder);
    EXPECT_EQ(s.SetLanguage(folder, 6), "");
    EXPECT_EQ(readFile(folder + "tabrix.cfg"), "FRA\n");
    EXPECT_EQ(files(), std::set<std::string>{"tabrix.cfg"}) << "no temporary file is left";
    EXPECT_EQ(s.languageIndex(), 6);
    EXPECT_EQ(s.text(0), "Ouvrir");
    // French uses player number 5, which maps to ENG.
    EXPECT_EQ(s.playerLanguage(), 5);
    EXPECT_EQ(s.playerLanguageCode(), "ENG");

    // From now on the choice wins over a language file.
    put("lingua.lng", "heading\nmine\n");
    // A new LanguageSetting reads the saved FRA and ignores the lingua.lng written after it.
    LanguageSetting next;
    EXPECT_EQ(next.LoadLanguageSetting(folder), 6);
    EXPECT_EQ(next.text(0), "Ouvrir");
}

// Each built-in language, once saved, comes back at the next load with the same table and player
// number.
TEST_F(LanguageChoice, EveryChoiceComesBackAtTheNextStart) {
    for (int index = 0; index < kLanguageCount; ++index) {
        LanguageSetting s;
        ASSERT_EQ(s.SetLanguage(folder, index), "");
        EXPECT_EQ(readFile(folder + "tabrix.cfg"), std::string(languageCode(index)) + "\n");
        LanguageSetting next;
        EXPECT_EQ(next.LoadLanguageSetting(folder), index);
        EXPECT_EQ(next.texts(), table(index));
        EXPECT_EQ(next.playerLanguage(), playerLanguageNumber(index));
    }
}

// Brazilian Portuguese, index 10, takes the Portuguese help stem and Portuguese player 4.
TEST_F(LanguageChoice, BrazilianPortugueseUsesThePortugueseHelpAndPlayer) {
    LanguageSetting s;
    ASSERT_EQ(s.SetLanguage(folder, 10), "");
    EXPECT_EQ(s.text(220), "tabrix_pt");
    EXPECT_EQ(s.playerLanguage(), 4);
    EXPECT_EQ(s.playerLanguageCode(), "POR");
}

// The folder is joined with "/" when its name lacks one, for both saving and loading.
TEST_F(LanguageChoice, AFolderWithoutTheFinalSlashIsJoinedProperly) {
    LanguageSetting s;
    const std::string bare = folder.substr(0, folder.size() - 1);
    ASSERT_EQ(s.SetLanguage(bare, 5), "");
    EXPECT_EQ(readFile(folder + "tabrix.cfg"), "ENG\n");
    LanguageSetting next;
    EXPECT_EQ(next.LoadLanguageSetting(bare), 5);
}

// Saving fails because the folder does not exist, so an error text is returned. The language still
// changes in memory, here to Italian, index 7, with player 5.
TEST_F(LanguageChoice, AnUnwritableConfigurationStillChangesTheLanguage) {
    LanguageSetting s;
    const std::string missing = folder + "no/such/folder/";
    EXPECT_NE(s.SetLanguage(missing, 7), "");
    EXPECT_EQ(s.languageIndex(), 7);
    EXPECT_EQ(s.text(0), "Apri");
    EXPECT_EQ(s.playerLanguage(), 5);
}

// The call reports an error and leaves the directory in place. It also leaves no temporary file
// beside it, and the in-memory language is English all the same.
TEST_F(LanguageChoice, AFailedRenameIsReportedAndLeavesNoTemporaryFile) {
    // A folder standing where tabrix.cfg belongs makes the final rename fail after the data was written.
    fs::create_directory(folder + "tabrix.cfg");
    LanguageSetting s;
    EXPECT_NE(s.SetLanguage(folder, 5), "");
    EXPECT_TRUE(fs::is_directory(folder + "tabrix.cfg"));
    EXPECT_EQ(files(), std::set<std::string>{"tabrix.cfg"});
    EXPECT_EQ(s.languageIndex(), 5);
    EXPECT_EQ(s.text(0), "Open");
}

// Loading an empty folder gives Spanish. Each bad index returns an error, writes no tabrix.cfg and
// leaves the Spanish table in use.
TEST_F(LanguageChoice, AnIndexOutsideTheBuiltInLanguagesChangesNothing) {
    LanguageSetting s;
    s.LoadLanguageSetting(folder);
    for (int bad : {-1, 12, kLinguaIndex}) {
        EXPECT_NE(s.SetLanguage(folder, bad), "");
        EXPECT_FALSE(fs::exists(folder + "tabrix.cfg"));
        EXPECT_EQ(s.languageIndex(), 0);
        EXPECT_EQ(s.text(195), "¿Cerrar Tabrix?");
    }
}
