// Any bytes, opened as a book and published: the book object and every page's properties are valid
// JSON, the formatted texts and the menu hold nothing that runs or ends their element, and the player
// page made from the program's template holds exactly one data block per page plus the book's own,
// each of which parses as JSON where an HTML parser would cut it.

#include "../core/publish_test_support.h"
#include "book/BookReader.h"
#include "book/xmlparser.h"
#include "publish/JsonBookWriter.h"
#include "publish/TemplateExpander.h"
#include "util/FileIO.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tabrix;
using tabrix::testing::StrictJson;

namespace {

[[noreturn]] void finding(const char* what, std::string_view text, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n---\n", what, why.c_str());
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fprintf(stderr, "\n---\n");
    std::abort();
}

void mustBeJson(const char* what, std::string_view text) {
    std::string why;
    if (!StrictJson::valid(text, &why)) finding(what, text, why);
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case-insensitive search of a lower-case needle, as the HTML tokenizer matches tag names.
size_t ifind(std::string_view text, std::string_view needle, size_t from) {
    for (size_t p = from; p + needle.size() <= text.size(); ++p) {
        size_t k = 0;
        while (k < needle.size() && lower(text[p + k]) == needle[k])
            ++k;
        if (k == needle.size()) return p;
    }
    return std::string_view::npos;
}

// Every JSON data block of the page, cut where a browser ends a script element: at the first
// "</script" whatever follows. The count must be the pages' plus the book object's.
void checkPage(std::string_view page, size_t pages) {
    constexpr std::string_view open = "<script type=\"application/json\"";
    size_t blocks = 0;
    for (size_t p = ifind(page, open, 0); p != std::string_view::npos; p = ifind(page, open, p)) {
        const size_t body = page.find('>', p);
        if (body == std::string_view::npos) finding("data block", page.substr(p), "no end of the start tag");
        const size_t end = ifind(page, "</script", body + 1);
        if (end == std::string_view::npos) finding("data block", page.substr(p), "never closed");
        const std::string_view content = page.substr(body + 1, end - body - 1);
        // "<!--" in a script's text can make the browser swallow the closing tag.
        if (content.find("<!--") != std::string_view::npos) finding("data block", content, "comment opener");
        mustBeJson("data block", content);
        ++blocks;
        p = end;
    }
    if (blocks != pages + 1)
        finding("player page", page,
                std::to_string(blocks) + " data blocks for " + std::to_string(pages) + " pages");
}

bool space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The HTML of a text or the menu, read as a browser's tokenizer reads text: no comment (an unclosed
// one swallows the rest of the page), no element that runs or holds raw text, and no template tag
// (the text stands inside one).
void checkMarkup(const char* what, std::string_view html) {
    size_t i = 0;
    auto readName = [&] {
        std::string name;
        while (i < html.size() && !space(html[i]) && html[i] != '/' && html[i] != '>')
            name += lower(html[i++]);
        return name;
    };
    while ((i = html.find('<', i)) != std::string_view::npos) {
        ++i;
        if (html.substr(i, 3) == "!--") finding(what, html, "comment at " + std::to_string(i));
        const bool end = i < html.size() && html[i] == '/';
        if (end) ++i;
        if (i >= html.size() || !std::isalpha(static_cast<unsigned char>(html[i]))) continue;
        const std::string name = readName();
        for (std::string_view bad : {"script", "template", "iframe", "style", "textarea", "title", "xmp",
                                     "noembed", "noframes", "plaintext"})
            if (name == bad) finding(what, html, (end ? "</" : "<") + name);
        // Attributes up to the end of the tag; a quoted value may hold any "<" or ">".
        while (i < html.size() && html[i] != '>') {
            if (space(html[i]) || html[i] == '/') {
                ++i;
                continue;
            }
            ++i; // the first character of a name may be anything, even "="
            while (i < html.size() && !space(html[i]) && html[i] != '/' && html[i] != '>' && html[i] != '=')
                ++i;
            while (i < html.size() && space(html[i]))
                ++i;
            if (i >= html.size() || html[i] != '=') continue;
            ++i;
            while (i < html.size() && space(html[i]))
                ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const size_t close = html.find(html[i], i + 1);
                i = close == std::string_view::npos ? html.size() : close + 1;
            } else {
                while (i < html.size() && !space(html[i]) && html[i] != '>')
                    ++i;
            }
        }
    }
}

const std::string& playerTemplate() {
    static const std::string text = [] {
        const auto t = readFile(std::string(TABRIX_DATA) + "/tpl/html.tlm");
        if (!t) {
            std::fprintf(stderr, "cannot read the player template under %s\n", TABRIX_DATA);
            std::abort();
        }
        return *t;
    }();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Book book;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    xml::TXMLDoc doc;
    try {
        doc.LoadFromText(text);
    } catch (const xml::EXMLException&) {
        return 0;
    }
    if (doc.Nodes().Count() == 0) return 0;

    book.BookFolder = "/books/";
    book.inicializar(0);
    LoadItem(book, *doc.Nodes().Item(0), ReadMode{});

    publish::JsonBookOptions options;
    options.exportMode = size > 0 && (data[size - 1] & 1) == 0;
    options.resourceFolderName = "recursos";
    options.attachmentNames = {"guia.pdf", "notas \"1\".txt"};
    const publish::JsonBook json = publish::buildJsonBook(book, options);

    mustBeJson("book object", json.bookObject);
    for (const std::string& properties : json.properties)
        mustBeJson("page properties", properties);
    for (const std::string& fragment : json.fragments)
        checkMarkup("page fragment", fragment);
    checkMarkup("menu", json.menuHtml);

    publish::TemplateValues values;
    values.title = book.settings.titulo;
    values.subtitle = book.settings.subtitulo;
    values.tags = book.settings.tag;
    values.language = "gl";
    values.book = &json;
    checkPage(publish::expandTemplate(playerTemplate(), values), json.properties.size());
    return 0;
}
