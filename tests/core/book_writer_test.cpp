/*
 * Checks the text that bookFileText produces, one writer rule per test, by matching exact lines or
 * pieces of the output instead of golden files. Most tests build a fresh book with newBook, add
 * pages with addPage, set slots through at and wide texts through text, and then call
 * bookFileText. pageLines cuts the libro element out of the file and drops the paxina and tipo
 * lines, so a page test compares only the lines that its type writes from its slots. Several tests
 * also check that writing leaves the book's own fields as they were, or that a bad value throws
 * before any output.
 */
#include "book/BookWriter.h"
#include "book_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tabrix;
using namespace tabrix::booktest;

namespace {

// The lines of the libro element, without the paxina tags and the tipo line.
std::vector<std::string> pageLines(const std::string& file) {
    std::vector<std::string> out;
    // Both searches rely on the writer's exact indentation of four spaces; the libro element opens
    // after config and closes just before the kib end tag.
    size_t at = file.find("    <libro>\n");
    size_t end = file.find("    </libro>\n");
    // Steps past the opening libro line, so the loop starts on the first paxina line, or on the
    // closing line when the book has no pages.
    at = file.find('\n', at) + 1;
    while (at < end) {
        size_t eol = file.find('\n', at);
        std::string line = file.substr(at, eol - at);
        // Matching is by substring anywhere in the line, so every paxina and tipo line is left
        // out, and so is any content line that contains one of these tags.
        if (line.find("<paxina ") == std::string::npos && line.find("</paxina>") == std::string::npos &&
            line.find("<tipo>") == std::string::npos)
            out.push_back(line);
        at = eol + 1;
    }
    return out;
}

using Lines = std::vector<std::string>;

} // namespace

// Each pair is checked in both directions, so EscapeText and UnescapeText must invert each other
// on these inputs. The five XML special characters become entities, an ampersand that already
// starts an entity is escaped again, and non-ASCII text and the empty string pass through
// unchanged.
TEST(BookWriter, EscapeAndUnescape) {
    struct Case {
        std::string plain, escaped;
    } cases[] = {
        {"Tom & Jerry \"cartoon\"", "Tom &amp; Jerry &quot;cartoon&quot;"},
        {"it's <b>", "it&apos;s &lt;b&gt;"},
        {"&lt;", "&amp;lt;"}, // a text holding an entity comes back as that text
        {"&amp;", "&amp;amp;"},
        {"ñ €", "ñ €"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeText(c.plain), c.escaped);
        EXPECT_EQ(UnescapeText(c.escaped), c.plain);
    }
}

TEST(BookWriter, NewEmptyBook) {
    // The expected text pins the exact indentation, which differs from line to line, and the space
    // before '>' in the two aspecto tags; any change to either breaks this comparison.
    const std::string expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<kib version=\"5.6.3\">\n"
                                 "    <config>\n"
                                 "          <recursos>$/home/u/recursos/</recursos>\n"
                                 "        <idioma>2</idioma>\n"
                                 "        <licencia></licencia>\n"
                                 "          <corfondo>ffffff</corfondo>\n"
                                 "        <cormensaxes>000000</cormensaxes>\n"
                                 "          <cortexto>000000</cortexto>\n"
                                 "        <aspectosup >0</aspectosup>\n"
                                 "        <aspectoinf >0</aspectoinf>\n"
                                 "          <informe>0</informe>\n"
                                 "          <botonson>0</botonson>\n"
                                 "          <maximizar>0</maximizar>\n"
                                 "        <desordenar>0</desordenar>\n"
                                 "        <correcto son=\"\" modo=\"1\" >CORRECTO</correcto>\n"
                                 "        <incorrecto son=\"\" modo=\"1\" >INCORRECTO</incorrecto>\n"
                                 "    </config>\n"
                                 "    <libro>\n"
                                 "    </libro>\n"
                                 "</kib>\n";
    // A new book after a book with pages: the old records keep their slot 0, yet no page is written.
    Book b = newBook();
    addPage(b, 1);
    addPage(b, 2);
    // The two pages were added before this call, yet the expected libro below is empty, so records
    // left over from before inicializar must not reach the output.
    b.inicializar(2);
    EXPECT_EQ(bookFileText(b), expected);
    // The file has the default texts; the open book keeps its empty fields.
    EXPECT_EQ(b.settings.correcto, "");
    EXPECT_EQ(b.settings.incorrecto, "");
}

// Reads the lines between the cortexto and informe lines, where the aspecto lines go, for each mix
// of the two skin switches and chkben. From the cases: chskin1 writes no aspecto lines, chskin2
// writes 2 in both, and neither writes 0.
TEST(BookWriter, SkinAndMessageSwitches) {
    struct Case {
        bool skin1, skin2, ben;
        std::string correcto;
        std::string skinLines, messageLine;
    } cases[] = {
        {true, false, true, "", "", "        <correcto son=\"\" modo=\"1\" >CORRECTO</correcto>\n"},
        // A message switched off is written with modo "0", even without text, so it stays off.
        {false, true, false, "", "        <aspectosup >2</aspectosup>\n        <aspectoinf >2</aspectoinf>\n",
         "        <correcto son=\"\" modo=\"0\" ></correcto>\n"},
        {false, false, false, "Good",
         "        <aspectosup >0</aspectosup>\n        <aspectoinf >0</aspectoinf>\n",
         "        <correcto son=\"\" modo=\"0\" >Good</correcto>\n"},
    };
    for (const Case& c : cases) {
        Book b = newBook();
        b.settings.chskin1 = c.skin1;
        b.settings.chskin2 = c.skin2;
        b.settings.chkben = c.ben;
        b.settings.correcto = c.correcto;
        const std::string file = bookFileText(b);
        const size_t from = file.find("          <cortexto>"), to = file.find("          <informe>");
        // The slice starts one character past the newline that ends the cortexto line and runs up
        // to the informe line's indentation, so it holds only whole lines.
        const std::string skin = file.substr(file.find('\n', from) + 1, to - file.find('\n', from) - 1);
        EXPECT_EQ(skin, c.skinLines);
        if (c.messageLine.empty())
            EXPECT_EQ(file.find("<correcto"), std::string::npos) << file;
        else
            EXPECT_NE(file.find(c.messageLine), std::string::npos) << file;
    }
    // An upper custom image without a lower one writes only aspectosup, whatever the switches.
    Book b = newBook();
    b.settings.chskin1 = true;
    b.settings.aspectosup = "/r/top.png";
    const std::string file = bookFileText(b);
    EXPECT_NE(file.find("        <aspectosup >/r/top.png</aspectosup>\n"), std::string::npos);
    // Searching for the bare name rather than for a full line shows that no lower line is written
    // in any form.
    EXPECT_EQ(file.find("aspectoinf"), std::string::npos);
}

// The background position is parsed and written as a plain integer: leading zeros and a plus sign
// are dropped, surrounding spaces are ignored, and "-0" becomes "0". The trans value is copied as
// text, so "070" keeps its leading zero.
TEST(BookWriter, BackgroundImagePositionsAreIntegers) {
    struct Case {
        std::string x, y, posx, posy;
    } cases[] = {
        {"", "", "0", "0"},
        {"007", "0010", "7", "10"},
        {"-5", "+3", "-5", "3"},
        {" 12 ", "-0", "12", "0"},
    };
    for (const Case& c : cases) {
        Book b = newBook();
        b.settings.imaxefondo = "/r/bg.png";
        b.settings.fondox = c.x;
        b.settings.fondoy = c.y;
        b.settings.trpf = "070";
        const std::string line = "          <imaxefondo posx=\"" + c.posx + "\" posy=\"" + c.posy +
                                 "\" trans=\"070\">/r/bg.png</imaxefondo>\n";
        EXPECT_NE(bookFileText(b).find(line), std::string::npos) << c.x << " " << c.y;
        EXPECT_EQ(b.settings.fondox, c.x); // the edits stay as typed
    }
    // Without a background image the edits are not looked at.
    Book b = newBook();
    b.settings.fondox = "abc";
    // With imaxefondo empty, "abc" in fondox does not throw, so the position is parsed only when a
    // background image is set.
    EXPECT_NO_THROW(bookFileText(b));
    // With one, a non-integer stops the save before the settings are touched.
    for (const char* bad : {"abc", "1.5", "12px", "99999999999", "-"}) {
        Book b2 = newBook();
        b2.settings.imaxefondo = "/r/bg.png";
        b2.settings.fondoy = bad;
        try {
            bookFileText(b2);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const BookConversionError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("\"") + bad + "\" is an invalid integer");
        }
        EXPECT_EQ(b2.settings.correcto, "");
    }
}

// Slots 31 and 32 of a type 13 page decide the nonpasar line. Both "0" writes no line. Slot 31
// gives the element text, and slot 32 adds atras="1", so with only slot 32 set the text is 0.
TEST(BookWriter, NonPasarRows) {
    struct Case {
        const char *s31, *s32, *line;
    } cases[] = {
        {"0", "0", nullptr},
        {"1", "0", "            <nonpasar>1</nonpasar>"},
        {"0", "1", "            <nonpasar atras=\"1\" >0</nonpasar>"},
        {"1", "1", "            <nonpasar atras=\"1\" >1</nonpasar>"},
    };
    for (const Case& c : cases) {
        Book b = newBook();
        const int p = addPage(b, 13);
        b.at(p, 31) = c.s31;
        b.at(p, 32) = c.s32;
        // Type 13 with nothing else set writes no other line, so each case's whole page output is
        // this one line or nothing.
        EXPECT_EQ(pageLines(bookFileText(b)), c.line ? Lines{c.line} : Lines{}) << c.s31 << c.s32;
    }
}

// Clearing slot 0 of the middle page leaves it without a type, so it writes no paxina. The third
// page still gets id 3, so ids follow page numbers, not a count of the pages written.
TEST(BookWriter, RecordsWithoutTypeLeaveGapsInIds) {
    Book b = newBook();
    addPage(b, 27);
    addPage(b, 27);
    addPage(b, 27);
    b.at(2, 0).clear();
    const std::string file = bookFileText(b);
    EXPECT_NE(
        file.find(
            "    <libro>\n        <paxina id=\"1\" >\n              <tipo>27</tipo>\n        </paxina>\n"
            "        <paxina id=\"3\" >\n"),
        std::string::npos)
        << file;
    EXPECT_EQ(file.find("id=\"2\""), std::string::npos);
}

// Each case sets a few slots and text 0 on one page and lists every line that page writes. Some
// types write a line only when a given slot is set, some always write fixed lines, and some fill a
// missing value.
TEST(BookWriter, TypeRowsThatDependOnTheirSlots) {
    struct Case {
        const char* name;
        int type;
        std::vector<std::pair<int, std::string>> slots;
        std::u16string t0;
        Lines lines;
    } cases[] = {
        {"word search keeps the order of its words",
         4,
         {{1, "CAT"}, {2, "DOG"}, {5, "COW"}, {26, "1"}},
         u"",
         {"              <modo>1</modo>", "              <sopa enun=\"\">CAT</sopa>",
          "              <sopa enun=\"\">DOG</sopa>", "              <sopa enun=\"\">COW</sopa>"}},
        {"scheme lines joined by bars, modo only with [o]",
         42,
         {},
         u"one\ntwo",
         {"              <texto><![CDATA[one|two]]></texto>"}},
        {"choose always writes its six labels",
         24,
         {},
         u"",
         Lines(6, "              <etiqueta imaxe=\"\" texto=\"\"></etiqueta>")},
        {"memory defaults to six pairs", 51, {}, u"", {"              <valor>6</valor>"}},
        {"relations fill a missing label with -",
         46,
         {{8, "text 2"}, {3, "label 3"}},
         u"",
         {"              <etiqueta texto=\"text 2\"  posy=\"\">-</etiqueta>",
          "              <etiqueta texto=\"\"  posy=\"\">label 3</etiqueta>"}},
        {"formulae have no - filling", 49, {{8, "text 2"}}, u"", {}},
        {"secret word writes nothing without its answer", 19, {{6, "hint"}, {26, "1"}}, u"word", {}},
        {"secret word writes an empty text with its answer",
         19,
         {{2, "CAT"}},
         u"",
         {"              <texto><![CDATA[]]></texto>", "              <resp texto=\"\">CAT</resp>"}},
        {"classify writes nothing without its first box", 47, {{3, "name"}}, u"", {}},
        {"classify texts writes an empty mode unless it is 0", 6, {}, u"", {"              <modo></modo>"}},
        {"classify texts writes no mode 0", 6, {{26, "0"}}, u"", {}},
        {"puzzle always writes its grid and shape",
         3,
         {},
         u"",
         {"              <filas></filas>", "              <columnas></columnas>",
          "              <reixa></reixa>", "            <forma>0</forma>"}},
        {"pairs with sounds",
         39,
         {{26, "2"}, {1, "a.mp3"}, {7, "b.mp3"}},
         u"",
         {"              <modo>2</modo>", "              <parellas son=\"b.mp3\">a.mp3</parellas>"}},
        {"clock writes its hour without a content",
         25,
         {{3, "10:30"}},
         u"",
         {"              <modo></modo>", "              <reloxo hora=\"10:30\"></reloxo>"}},
        {"image text writes no background colour while it is off", 2, {{18, "FF0000"}, {30, "0"}}, u"", {}},
        {"galleries never write slot 14 as the page image", 21, {{14, "s2.mp3"}}, u"", {"<modo>2</modo>"}},
        {"an unknown type keeps its common lines",
         77,
         {{35, "head"}},
         u"",
         {"              <cabeceira>head</cabeceira>"}},
    };
    for (const Case& c : cases) {
        Book b = newBook();
        const int p = addPage(b, c.type);
        // Slot 0 is set by addPage and left alone, so each page keeps its case's type.
        for (const auto& [k, v] : c.slots)
            b.at(p, k) = v;
        b.text(p, 0) = c.t0;
        EXPECT_EQ(pageLines(bookFileText(b)), c.lines) << c.name;
    }
    // The fillings of Relations and Memory go to the file, not into the book.
    Book b = newBook();
    // Both pages live in one book, so a single bookFileText call covers both fillings.
    const int memory = addPage(b, 51);
    const int relations = addPage(b, 46);
    b.at(relations, 7) = "text";
    bookFileText(b);
    EXPECT_EQ(b.at(memory, 18), "");
    EXPECT_EQ(b.at(relations, 1), "");
}

// A line starting with the [o] marker makes the scheme page write modo 1 before its text, whose
// lines are joined with |. This modo line has two fewer spaces of indent than the texto line.
TEST(BookWriter, SchemeModeFollowsTheMarker) {
    Book b = newBook();
    const int p = addPage(b, 42);
    b.text(p, 0) = u"root\n[o] a\nb";
    EXPECT_EQ(pageLines(bookFileText(b)),
              (Lines{"            <modo>1</modo>", "              <texto><![CDATA[root|[o] a|b]]></texto>"}));
}

// Type 16 pages: archivo comes from slot 1, dimx from slot 17, dimy from slot 6, and the CDATA
// text from slot 18, with its markup escaped inside the CDATA. Slot 2 writes estado and slot 3
// writes intentos. Slot 7 writes valor, which carries slot 18's text. Slot 17 alone writes
// nothing.
TEST(BookWriter, ExternalActivityKeepsItsValuesAcrossSaves) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> slots;
        Lines lines;
    } cases[] = {
        {"a page from the editor",
         {{1, "/r/act.html"}, {18, "<b>code</b>"}, {17, "400"}, {2, "1"}},
         {"              <externa dimx=\"400\" "
          "archivo=\"/r/act.html\"><![CDATA[&lt;b&gt;code&lt;/b&gt;]]></externa>",
          "              <estado>1</estado>"}},
        {"a page read from a file without archivo",
         {{18, "code"}, {6, "300"}, {3, "2"}},
         {"              <externa dimy=\"300\"><![CDATA[code]]></externa>",
          "              <intentos>2</intentos>"}},
        {"only the state",
         {{2, "1"}},
         {"              <externa><![CDATA[]]></externa>", "              <estado>1</estado>"}},
        {"nothing set", {{17, "400"}}, {}},
        {"valor only with slot 7",
         {{1, "a.html"}, {7, "1"}, {18, "x"}},
         {"              <externa archivo=\"a.html\"><![CDATA[x]]></externa>",
          "              <valor><![CDATA[x]]></valor>"}},
    };
    for (const Case& c : cases) {
        Book b = newBook();
        const int p = addPage(b, 16);
        for (const auto& [k, v] : c.slots)
            b.at(p, k) = v;
        EXPECT_EQ(pageLines(bookFileText(b)), c.lines) << c.name;
    }
}
