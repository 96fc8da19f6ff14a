// The player data: properties objects of every page type, the book object, the menu, the fragments,
// and their validity as JSON whatever the texts hold.
#include "publish/JsonBookWriter.h"
#include "publish/JsonText.h"
#include "publish_test_support.h"
#include "text/Utf.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tabrix::publish {
namespace {

using testing::StrictJson;

// Options for export mode: media become references under "recursos" and the language is GAL.
// Preview tests copy these and switch exportMode off.
JsonBookOptions exportOptions() {
    JsonBookOptions o;
    o.exportMode = true;
    o.resourceFolderName = "recursos";
    o.languageCode = "GAL";
    return o;
}

// Page n has type n; every slot holds "v<slot>" except a few flags and choices, so the golden file
// shows which slot feeds which key and which keys are media (they carry "recursos/").
Book everyType() {
    // Fills all 51 page types; slot 0 holds each page's type number.
    Book book;
    book.PageCount = 51;
    for (int t = 1; t <= 51; ++t) {
        book.at(t, 0) = std::to_string(t);
        for (int s = 1; s < kSlotCount; ++s)
            book.at(t, s) = "v" + std::to_string(s);
        // These slots hold "1" instead of "v<slot>"; slot 29 holds "0".
        for (int s : {8, 15, 18, 26, 30, 31, 32, 37})
            book.at(t, s) = "1";
        book.at(t, 29) = "0";
        // Media paths with spaces, so export mode shows the sanitised "recursos/" names.
        book.at(t, slot::Image) = "/libro/foto 14.jpg";
        book.at(t, slot::Sound) = "/libro/son 36.mp3";
        // A newline and quotes in the first text, to show how texts are escaped.
        book.text(t, 0) = u"Texto\n\"1\"";
        for (int j = 1; j < kTextCount; ++j)
            book.text(t, j) = u"menu " + utf8ToUtf16(std::to_string(j));
    }
    return book;
}

TEST(JsonBookWriter, EveryPageTypeMatchesTheGoldenFile) {
    Book book = everyType();
    const JsonBook json = buildJsonBook(book, exportOptions());
    ASSERT_EQ(json.properties.size(), 51u);
    std::string text;
    for (size_t k = 0; k < json.properties.size(); ++k) {
        std::string why;
        // Each properties object must pass the strict JSON check on its own.
        EXPECT_TRUE(StrictJson::valid(json.properties[k], &why)) << "type " << k + 1 << ": " << why;
        // The type number travels as a JSON number right after the player's type name.
        const std::string tipo = "\",\"tipo\":" + std::to_string(k + 1) + ",\"id\":";
        EXPECT_NE(json.properties[k].find(tipo), std::string::npos) << json.properties[k];
        text += json.properties[k] + "\n";
    }
    // Only non-empty fragments are recorded, numbered from 1 like the pages.
    for (size_t k = 0; k < json.fragments.size(); ++k)
        if (!json.fragments[k].empty())
            text += "fragment " + std::to_string(k + 1) + ": " + json.fragments[k] + "\n";

    const std::string golden = std::string(TABRIX_FIXTURES) + "/publish/properties.golden";
    // With TABRIX_UPDATE_GOLDEN set, the golden file is rewritten from this run before the
    // comparison, so the test passes by construction; the file's diff is what needs review.
    if (std::getenv("TABRIX_UPDATE_GOLDEN")) testing::writeText(golden, text);
    EXPECT_EQ(text, testing::readText(golden));
}

TEST(JsonBookWriter, EdgeCasesOfPageProperties) {
    Book book;
    book.PageCount = 5;
    book.at(1, 0) = "13"; // nothing set
    book.at(2, 0) = "1";  // answers in slots 2 and 4 only: answer 2 keeps its place
    book.at(2, 2) = "uno";
    book.at(2, 4) = "tres";
    book.at(3, 0) = "18"; // an item list without items
    book.at(4, 0) = "29";
    book.at(4, slot::Image) = "/home/ana/Foto 1.png";
    book.at(4, slot::Sound) = "http://sons.org/a.mp3";
    book.at(5, 0) = "34";
    book.at(5, 1) = "a \"b\" \\c 'd'\te";
    const JsonBookOptions o = exportOptions();

    // A page with nothing set yields only type, tipo and id.
    EXPECT_EQ(pageProperties(book, 1, o, nullptr), R"({"properties": { "type":"unir","tipo":13,"id":"1"}})");
    EXPECT_EQ(
        pageProperties(book, 2, o, nullptr),
        R"({"properties": { "type":"test","tipo":1,"id":"2","respuestas":["uno","","tres"],"corr":"1111"}})");
    EXPECT_EQ(pageProperties(book, 3, o, nullptr),
              R"({"properties": { "type":"completar","tipo":18,"id":"3","textos":[]}})");
    EXPECT_EQ(
        pageProperties(book, 4, o, nullptr),
        R"({"properties": { "type":"texto","tipo":29,"id":"4","imaxe":"recursos/Foto_1.png","ison":"http://sons.org/a.mp3"}})");
    EXPECT_EQ(
        pageProperties(book, 5, o, nullptr),
        R"({"properties": { "type":"ordenar","tipo":34,"id":"5","texto":"a \"b\" /c &#39;d&#39;    e"}})");

    // Preview mode leaves local paths as they are; the web address is unchanged in both modes.
    JsonBookOptions preview = o;
    preview.exportMode = false;
    EXPECT_EQ(
        pageProperties(book, 4, preview, nullptr),
        R"({"properties": { "type":"texto","tipo":29,"id":"4","imaxe":"/home/ana/Foto 1.png","ison":"http://sons.org/a.mp3"}})");
}

// The player asks for a page's media under the names the export gives the copied files.
TEST(JsonBookWriter, MediaNamesAreTheNamesOfTheCopiedFiles) {
    Book book;
    book.PageCount = 1;
    book.at(1, 0) = "29";
    // Export keeps only the file name, replacing spaces with "_" and "ñ" with "nn"; the quotes
    // stay, escaped for JSON.
    book.at(1, slot::Image) = "/home/ana/it's \"my\" ñ.png";
    // The Windows path splits at backslashes in export mode. In preview mode the backslashes
    // become forward slashes.
    book.at(1, slot::Sound) = "C:\\sons\\a b.ogg";
    EXPECT_EQ(pageProperties(book, 1, exportOptions(), nullptr),
              R"({"properties": { "type":"texto","tipo":29,"id":"1","imaxe":"recursos/it's_\"my\"_nn.png",)"
              R"("ison":"recursos/a_b.ogg"}})");
    JsonBookOptions preview = exportOptions();
    preview.exportMode = false;
    EXPECT_EQ(pageProperties(book, 1, preview, nullptr),
              R"({"properties": { "type":"texto","tipo":29,"id":"1","imaxe":"/home/ana/it's \"my\" ñ.png",)"
              R"("ison":"C:/sons/a b.ogg"}})");
}

TEST(JsonBookWriter, FragmentsStayWithTheirPageAcrossGaps) {
    Book book;
    book.PageCount = 3;
    book.at(1, 0) = "29";
    // Page 2 has no type, so it yields no properties.
    book.at(3, 0) = "2"; // record 2 is no page
    book.text(3, 0) = u"Ola";
    const JsonBook json = buildJsonBook(book, exportOptions());
    // Properties and fragments both follow the typed pages, so index 1 belongs to record 3, not
    // record 2.
    ASSERT_EQ(json.properties.size(), 2u);
    ASSERT_EQ(json.fragments.size(), 2u);
    // The type-29 page on record 1 has no text, so its fragment is empty.
    EXPECT_EQ(json.fragments[0], "");
    EXPECT_EQ(
        json.fragments[1],
        R"( <div class="cltexto-b"><div class="cltexto-tx" style="position:absolute;">Ola</div></div>)");
    EXPECT_NE(json.properties[1].find("\"id\":\"3\""), std::string::npos);
}

TEST(JsonBookWriter, TemplatePageLayouts) {
    const struct {
        const char* image;
        const char16_t* text;
        const char* layout;
        const char* inner;
    } cases[] = {
        {"", u"T", "0", R"(<div class="clplan-z5t" >T</div>)"},
        {"/r/a.png", u"", "0",
         R"(<div class="clplan-z5m" > <div class="clplan-im" ><img src="recursos/a.png" ></div></div>)"},
        {"/r/a.png", u"T", "1",
         R"(<div class="clplan-z2t" >T</div><div class="clplan-z2m"> <div class="clplan-im" ><img src="recursos/a.png" ></div></div>)"},
        {"/r/a.mp4", u"T", "3",
         R"(<div class="clplan-z4m"> <div class="clplan-vi" ><video width="100%" height="100%" controls  src="recursos/a.mp4"></video></div></div><div class="clplan-z4t">T</div>)"},
    };
    for (const auto& c : cases) {
        Book book;
        book.PageCount = 1;
        book.at(1, 0) = "38";
        book.at(1, slot::Image) = c.image;
        // Slot 8 chooses the layout. Together with which of image and text are present, it decides
        // the zone classes and their order.
        book.at(1, 8) = c.layout;
        book.text(1, 0) = c.text;
        std::string fragment;
        pageProperties(book, 1, exportOptions(), &fragment);
        // Every layout is wrapped in one clplan-b div.
        EXPECT_EQ(fragment, std::string(" <div class=\"clplan-b\">") + c.inner + "</div>") << c.layout;
    }
}

TEST(JsonBookWriter, BookObjectAndMenu) {
    Book book;
    BookSettings& st = book.settings;
    st.tag = "mar";
    st.titulo = "O \"mar\"";
    st.logo = "/r/Logo novo.png";
    st.saltologo = "https://escola.gal";
    st.imaxefondo = "/r/fondo.jpg";
    st.fondox = "12";
    // Empty positions and volume fall back to defaults: posy becomes 0 and the sound volume
    // becomes 1.
    st.fondoy = "";
    st.imbarra = "/r/barra azul.png";
    st.sonido = "/r/onda.mp3";
    st.sonvol = "";
    st.chkrepiteson = true;
    st.chkben = true;
    st.chhorizontal = true;
    // liga[1] is left empty and does not appear in the menu.
    st.liga[0] = {"Inicio", "1"};
    st.liga[2] = {"Fin", "9"};
    st.final_ = "https://escola.gal/fin";
    JsonBookOptions o = exportOptions();
    o.attachmentNames = {"guia.pdf"};
    const JsonBook json = buildJsonBook(book, o);
    EXPECT_EQ(st.correcto, ""); // the default text goes to the player, not into the open book
    EXPECT_EQ(
        json.bookObject,
        R"({"version":"5.6","tag":"mar","recursos":"recursos","idioma":"GAL","licencia":"","adxuntos":"guia.pdf",)"
        R"("corfondo":"ffffff","cormensaxes":"000000","cortexto":"000000","titulo":"O \"mar\"",)"
        R"("logo":"recursos/Logo_novo.png","lnklogo":"https://escola.gal",)"
        R"("imaxefondo":{"nome":"recursos/fondo.jpg","posy":0,"posx":12,"trans":"100","repeat":"0"},)"
        R"("imbarra":"barra_azul.png","sonido":"recursos/onda.mp3||1||1","ben":"CORRECTO","mal":"INCORRECTO",)"
        R"("modomenu":"1","menu":["Inicio||1","Fin||9"],"final":"https://escola.gal/fin"})");
    std::string why;
    EXPECT_TRUE(StrictJson::valid(json.bookObject, &why)) << why;
    // Menu lines are joined with "\r", one link per entry, each calling the player's KIB.salto.
    EXPECT_EQ(json.menuHtml, "\r<ul>\r<li><a href=\"javascript:KIB.salto('1')\">Inicio</a></li>\r"
                             "<li><a href=\"javascript:KIB.salto('9')\">Fin</a></li>\r</ul>\r");

    JsonBookOptions preview = o;
    preview.exportMode = false;
    // Preview mode adds npax from CurrentPage and keeps the logo path unsanitised.
    book.CurrentPage = 7;
    const std::string object = bookObject(book, preview);
    EXPECT_NE(object.find(R"("npax":"7")"), std::string::npos);
    EXPECT_NE(object.find(R"("logo":"/r/Logo novo.png")"), std::string::npos);
}

// Every text a book can hold must leave the page's data valid JSON.
TEST(JsonBookWriter, HostileTextsStayValidJson) {
    // Each string hits one escaping risk: control bytes, quotes, backslashes, script end tags,
    // invalid UTF-8 and a Unicode line separator.
    const std::string hostile[] = {
        "line\nfeed",
        "cr\rlf",
        "</script><script>alert(1)</script>",
        "back\\slash\\",
        "\"quoted\"",
        "\\\"",
        std::string("nul\0byte", 8),
        "\x01\x1f\x7f",
        "tab\there",
        "[not an array",
        "{\"json\":1}",
        "\xff\xfe broken utf8 \xc3",
        "\xe2\x80\xa8",
        "'apostrophe'",
        "||sep||",
        "&amp; <b>",
    };
    // Each hostile string fills every slot, text, setting, link, resource folder name and
    // attachment name.
    for (const std::string& h : hostile) {
        Book book;
        book.PageCount = 51;
        for (int t = 1; t <= 51; ++t) {
            book.at(t, 0) = std::to_string(t);
            for (int s = 1; s < kSlotCount; ++s)
                book.at(t, s) = h;
            for (int j = 0; j < kTextCount; ++j)
                book.text(t, j) = utf8ToUtf16(h);
        }
        BookSettings& st = book.settings;
        for (std::string* f :
             {&st.tag,      &st.licencia, &st.modo,       &st.corfondo,  &st.titulo,     &st.subtitulo,
              &st.autor,    &st.iden,     &st.logo,       &st.saltologo, &st.imaxefondo, &st.fondox,
              &st.trpf,     &st.imbarra,  &st.aspectosup, &st.axuda,     &st.sonido,     &st.sonvol,
              &st.correcto, &st.benson,   &st.caracteres, &st.final_})
            *f = h;
        st.chbanda = true;
        st.corbanda = h;
        for (auto& l : st.liga)
            l = {h, h};
        // Both modes, because export mode rewrites media references and preview mode does not.
        for (bool exportMode : {true, false}) {
            JsonBookOptions o = exportOptions();
            o.exportMode = exportMode;
            o.resourceFolderName = h;
            o.attachmentNames = {h};
            const JsonBook json = buildJsonBook(book, o);
            std::string why;
            EXPECT_TRUE(StrictJson::valid(json.bookObject, &why)) << why << " in " << json.bookObject;
            // "</" must never appear, so no text can end an enclosing script element early.
            EXPECT_EQ(json.bookObject.find("</"), std::string::npos);
            for (const std::string& p : json.properties) {
                EXPECT_TRUE(StrictJson::valid(p, &why)) << why << " in " << p;
                EXPECT_EQ(p.find("</"), std::string::npos) << p;
            }
        }
    }
}

TEST(JsonText, ConversionsAndSafety) {
    // A backslash becomes "/", an apostrophe becomes &#39; and a tab becomes four spaces.
    EXPECT_EQ(escapeSlot("a\"b\\c'd\te"), "a\\\"b/c&#39;d    e");
    // A CRLF becomes "</br>"; quotes are escaped.
    EXPECT_EQ(JText("l1\r\nl2 \"q\"\t"), "l1</br>l2 \\\"q\\\"    ");
    // Each "||" is removed, so three bars leave one.
    EXPECT_EQ(Clean("a||b|||c"), "ab|c");
    EXPECT_EQ(jsonSafe("a\\\"b"), "a\\\"b");       // an escape already made stays
    EXPECT_EQ(jsonSafe("a\"b\\c"), "a\\\"b\\\\c"); // lone ones are escaped
    // "</" is written as "<\/" and a newline as "\n".
    EXPECT_EQ(jsonSafe("</br>\n"), "<\\/br>\\n");
    EXPECT_EQ(jsonSafe(std::string("\x02", 1)), "\\u0002");
    // Preview mode only turns backslashes into slashes.
    EXPECT_EQ(MediaRef("C:\\fotos\\a b.png", false, "r"), "C:/fotos/a b.png");
    // An empty folder name gives the bare sanitised file name.
    EXPECT_EQ(MediaRef("/x/a b.png", true, ""), "a_b.png");
    // Web addresses are never rewritten, even in export mode.
    EXPECT_EQ(MediaRef("https://x.org/a b.png", true, "r"), "https://x.org/a b.png");
}

} // namespace
} // namespace tabrix::publish
