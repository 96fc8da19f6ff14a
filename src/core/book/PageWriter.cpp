#include "book/PageWriter.h"

#include "book/BookLines.h"
#include "text/Utf.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tabrix {

namespace {

using booklines::Line;

// One page being written: its slot values, its wide texts and the output.
struct Page {
    std::string& out;
    SlotValues& s;
    const PageTexts& t;
    std::string& scratch; // holds one wide text at a time as UTF-8

    std::string_view at(int k) const { return s[k]; }
    bool has(int k) const { return booklines::hasXmlText(s[k]); }
    bool is(int k, std::string_view v) const { return booklines::xmlTextIs(s[k], v); }

    Line open(std::string_view name, int indent = 14) { return Line(out, indent, name); }
    // <name>content</name>, whatever the content.
    void line(std::string_view name, std::string_view content, int indent = 14) {
        booklines::element(out, indent, name, content);
    }
    // <name>slot k</name>, only when slot k is set.
    void slotLine(std::string_view name, int k, int indent = 14) {
        if (has(k)) line(name, s[k], indent);
    }
    // Wide text i as UTF-8 (cleaned when it is written). Valid until the next call.
    std::string_view wide(int i) {
        scratch.clear();
        utf16ToUtf8Append(scratch, t[i]);
        return scratch;
    }
    // `texto` with T0 escaped, when T0 is non-empty.
    void plainText() {
        if (!t[0].empty()) line("texto", wide(0));
    }
    // `texto` with T0 in CDATA, when T0 is non-empty.
    void cdataText() {
        if (!t[0].empty()) open("texto").endCdata(wide(0));
    }
};

// An attribute of an item line carrying slot i + offset; a few are preceded by two spaces.
struct Attr {
    std::string_view name;
    int offset;
    bool twoSpaces = false;
};

// One line per item i = from..to whose slot i is non-empty, content slot i.
void items(Page& p, std::string_view name, int from, int to, std::initializer_list<Attr> attrs = {},
           int indent = 14) {
    for (int i = from; i <= to; ++i) {
        if (!p.has(i)) continue;
        Line l = p.open(name, indent);
        for (const Attr& a : attrs) {
            if (a.twoSpaces) l.raw(" ");
            l.attr(a.name, p.at(i + a.offset));
        }
        l.end(p.at(i));
    }
}

void commonLines(Page& p, int type) {
    p.line("tipo", p.at(0));
    if (p.is(31, "1") || p.is(32, "1")) {
        Line l = p.open("nonpasar", 12);
        if (p.is(32, "1")) l.raw(" atras=\"1\" ");
        l.end(p.at(31));
    }
    p.slotLine("cabeceira", 35);
    p.slotLine("pe", 34);
    if (p.has(38)) p.open("mais").attr("ir", p.at(39)).end(p.at(38));
    if (p.has(40) || p.has(41)) {
        Line l = p.open("evalua");
        l.raw(" ");
        if (p.has(40)) l.attr("crt", p.at(40));
        if (p.has(41)) l.attr("icrt", p.at(41));
        l.end("1");
    }
    // On the two galleries slot 14 belongs to the items.
    if (p.has(14) && type != 12 && type != 21) {
        Line l = p.open("imaxe");
        if (type == 2 || type == 30) {
            if (p.is(15, "1")) l.raw(" auto=\"1\" ");
            if (p.has(28)) l.attr("posx", p.at(28));
            if (p.has(29)) l.attr("posy", p.at(29));
            if (p.has(33)) l.attr("alt", p.at(33));
        } else if (type == 1 || type == 19 || type == 38) {
            if (p.has(33)) l.attr("alt", p.at(33));
        }
        l.end(p.at(14));
    }
    if (p.has(36)) {
        Line l = p.open("son");
        if (p.is(37, "1")) l.attr("auto", "1");
        l.end(p.at(36));
    }
}

// ---- the types, one function each ----

void multipleAnswer(Page& p) {
    p.plainText();
    items(p, "resp", 2, 5, {{"texto", 4}, {"valor", 17}});
}

void imageText(Page& p) {
    if (!p.t[0].empty()) {
        Line l = p.open("texto");
        if (p.has(8)) l.attr("posx", p.at(8));
        if (p.has(9)) l.attr("posy", p.at(9));
        if (p.has(11)) l.attr("ancho", p.at(11));
        if (p.has(10)) l.attr("largo", p.at(10));
        l.endCdata(p.wide(0));
    }
    if (p.has(18) && p.is(30, "1")) p.line("cfondo", p.at(18));
    p.slotLine("ctexto", 19);
    if (p.is(21, "1")) p.line("chtml", "1");
}

void puzzle(Page& p) {
    if (p.has(6)) {
        Line l = p.open("imfondo");
        l.raw(" ");
        if (p.has(3)) l.attr("trans", p.at(3));
        l.end(p.at(6));
    }
    p.line("filas", p.at(9));
    p.line("columnas", p.at(10));
    p.line("reixa", p.at(4));
    p.line("forma", p.is(8, "1") ? "1" : "0", 12);
    // The picture's opacity has no element of its own; `estado` is read back into slot 2 whatever the
    // page type, so the value the author typed survives a save.
    p.slotLine("estado", 2);
}

void wordSearch(Page& p) {
    p.line("modo", p.is(26, "2") ? "2" : "1");
    items(p, "sopa", 1, 8, {{"enun", 17}});
    p.slotLine("enunciado", 9);
    p.slotLine("colorea", 10);
    p.slotLine("cadro", 11);
    p.slotLine("fondo", 28);
}

void xRays(Page& p) {
    p.cdataText();
    if (p.has(6)) {
        Line l = p.open("imfondo");
        l.raw(" ");
        if (p.has(8)) l.attr("posx", p.at(8));
        if (p.has(9)) l.attr("posy", p.at(9));
        l.end(p.at(6));
    }
    p.slotLine("ctapa", 29);
    p.slotLine("resp", 2);
    p.slotLine("rdim", 4);
}

void boxBackgrounds(Page& p) {
    if (p.has(9)) {
        Line l = p.open("fondocaixa1");
        if (p.has(27)) l.attr("trans", p.at(27));
        l.end(p.at(9));
    }
    if (p.has(10)) {
        Line l = p.open("fondocaixa2");
        if (p.has(28)) l.attr("trans", p.at(28));
        l.end(p.at(10));
    }
}

void classifyTexts(Page& p) {
    boxBackgrounds(p);
    items(p, "nome", 3, 8, {{"caixa", 16}});
    p.slotLine("caixa1", 1);
    p.slotLine("caixa2", 2);
    if (!p.is(26, "0")) p.line("modo", p.at(26));
}

void classifyImages(Page& p) {
    boxBackgrounds(p);
    p.slotLine("caixa1", 1);
    p.slotLine("caixa2", 2);
    items(p, "mini", 3, 8, {{"caixa", 16}});
    p.slotLine("cfondo", 18);
    if (!p.is(11, "0")) p.line("cadro", p.at(11));
    if (!p.is(26, "0")) p.line("modo", p.at(26));
}

void sentences(Page& p) {
    items(p, "frase", 1, 3, {{"texto", 3}, {"son", 6}});
}

void links(Page& p) {
    p.slotLine("forma", 8);
    p.cdataText();
    items(p, "liga", 2, 4, {{"posx", 7}, {"posy", 17}, {"ir", 3}});
}

void questions(Page& p) {
    if (p.is(26, "1")) p.line("modo", "1");
    items(p, "pregunta", 1, 4, {{"res", 4}});
}

void identifyImages(Page& p) {
    p.line("modo", p.at(26));
    items(p, "cousa", 1, 5, {{"nome", 5}});
}

void imageGallery(Page& p) {
    p.line("modo", "1");
    if (p.is(29, "0")) p.line("ctapa", "0");
    items(p, "galeria", 1, 6, {{"grande", 6}, {"son", 12}, {"texto", 18}});
}

void dragTexts(Page& p) {
    items(p, "unir", 1, 5, {{"texto", 5}});
}

void dragImages(Page& p) {
    items(p, "peza", 1, 3, {{"imaxe", 3}, {"texto", 6}, {"son", 9}});
    p.slotLine("cfondo", 18);
}

void menu(Page& p) {
    p.slotLine("cfondo", 18);
    p.slotLine("ctexto", 19);
    for (int j = 1; j <= 6; ++j) {
        if (!p.has(j + 6) || p.t[j - 1].empty()) continue;
        Line l = p.open("menu");
        l.attr("boton", p.at(j + 6));
        if (p.has(j + 21)) l.attr("imaxe", p.at(j + 21));
        l.endCdata(p.wide(j - 1));
    }
    if (p.is(21, "1")) p.line("chtml", "1");
}

// The activity file (slot 1) travels in the `archivo` attribute, since `externa` has no other place
// for it. The block is written whenever the file, the code (18), the state (2) or the attempts (3) is
// set, so a page read from an older file without `archivo` keeps all of them at its next save. `valor`
// still depends on slot 7 alone, which the editor never sets: written for every page it would repeat
// the code in an element that the reader also takes into slot 18.
void externalActivity(Page& p) {
    if (!(p.has(1) || p.has(18) || p.has(2) || p.has(3))) return;
    Line l = p.open("externa");
    if (p.has(17)) l.attr("dimx", p.at(17));
    if (p.has(6)) l.attr("dimy", p.at(6));
    if (p.has(33)) l.attr("alt", p.at(33));
    if (p.has(1)) l.attr("archivo", p.at(1));
    // The code goes into its section escaped, as the files in use have it.
    const std::string code = booklines::escaped(p.at(18));
    l.endCdata(code);
    p.slotLine("estado", 2);
    p.slotLine("intentos", 3);
    if (p.has(7)) p.open("valor").endCdata(code);
}

void pairs(Page& p) {
    items(p, "parellas", 1, 6);
    p.slotLine("cfondo", 18);
    p.slotLine("ctapa", 29);
    p.slotLine("tempo", 28);
}

void complete(Page& p) {
    p.line("modo", p.at(26));
    items(p, "completa", 1, 6, {{"ant", 6}, {"post", 18}});
}

void secretWord(Page& p) {
    if (!p.has(2)) return;
    p.open("texto").endCdata(p.wide(0));
    p.open("resp").attr("texto", p.at(6)).end(p.at(2));
    p.slotLine("modo", 26);
    p.slotLine("forma", 8);
}

void tags(Page& p) {
    p.line("modo", p.at(26));
    items(p, "etiqueta", 1, 6, {{"posx", 6}, {"posy", 18}});
}

void soundGallery(Page& p) {
    p.line("modo", "2", 0);
    if (p.is(29, "0")) p.line("ctapa", "0");
    items(p, "galeria", 1, 6, {{"son", 12}, {"texto", 18}});
}

void identifySounds(Page& p) {
    p.line("modo", p.at(26));
    items(p, "cousa", 1, 5, {{"nome", 5}, {"son", 17}});
}

void choose(Page& p) {
    for (int i = 1; i <= 6; ++i)
        p.open("etiqueta").attr("imaxe", p.at(i + 18)).attr("texto", p.at(i + 6)).end(p.at(i));
    p.slotLine("cfondo", 18);
}

void clock(Page& p) {
    p.line("modo", p.at(26));
    p.slotLine("forma", 8);
    p.plainText();
    if (p.has(3)) p.open("reloxo").attr("hora", p.at(3)).end(p.at(2));
}

void operations(Page& p) {
    p.slotLine("modo", 26);
    p.slotLine("forma", 8);
    items(p, "numero", 2, 5);
}

void panel(Page& p) {
    items(p, "etiqueta", 1, 8);
}

void links2(Page& p) {
    items(p, "boton", 3, 12, {{"texto", 17}});
}

void text(Page& p) {
    p.cdataText();
    if (p.is(30, "1")) p.slotLine("cfondo", 18);
    p.slotLine("ctexto", 19);
    p.line("modo", p.at(26));
    p.line("forma", p.at(8));
}

void tags2(Page& p) {
    p.line("modo", p.at(26));
    p.slotLine("valor", 18);
    items(p, "etiqueta", 1, 6, {{"posx", 6}, {"posy", 18}});
}

void measure(Page& p) {
    p.open("valor").attr("texto", p.at(6)).end(p.at(18));
    items(p, "etiqueta", 1, 4, {{"imaxe", 18}, {"texto", 6}});
}

void series(Page& p) {
    p.line("modo", p.at(26));
    items(p, "etiqueta", 1, 4);
}

void operations2(Page& p) {
    p.slotLine("modo", 26);
    p.slotLine("forma", 8);
    items(p, "numero", 2, 3);
}

void sortTexts(Page& p) {
    p.slotLine("forma", 8);
    p.slotLine("modo", 26);
    p.slotLine("completa", 1);
}

void sortImages(Page& p) {
    p.slotLine("forma", 8);
    items(p, "completa", 1, 6);
}

void symmetry(Page& p) {
    p.slotLine("forma", 8);
    if (p.is(18, "1")) p.line("valor", "1");
    if (p.is(26, "1")) {
        p.line("modo", "1");
        items(p, "etiqueta", 1, 7);
    }
}

void pyramid(Page& p) {
    p.cdataText();
    items(p, "completa", 1, 6);
}

void templatePage(Page& p) {
    p.line("forma", p.at(8));
    p.cdataText();
    p.slotLine("resp", 2);
    if (p.is(30, "1")) p.slotLine("cfondo", 18);
    p.slotLine("ctexto", 19);
    if (p.has(3)) p.open("boton").attr("texto", p.at(20)).end(p.at(3));
}

void pairs2(Page& p) {
    if (p.is(26, "2")) {
        p.line("modo", "2");
        items(p, "parellas", 1, 6, {{"son", 6}});
    } else {
        p.line("modo", "1");
        // The first line written is indented 12. Counting it among the lines actually written (not by
        // item number) keeps the file stable when the reader closes gaps between items.
        bool first = true;
        for (int i = 1; i <= 6; ++i) {
            if (!p.has(i)) continue;
            p.open("parellas", first ? 12 : 14)
                .attr("imaxe", p.at(i + 6))
                .attr("texto", p.at(i + 18))
                .end(p.at(i));
            first = false;
        }
    }
    p.slotLine("cfondo", 18);
    p.slotLine("ctapa", 29);
    p.slotLine("tempo", 28);
}

void fractions(Page& p) {
    p.slotLine("modo", 26, 12);
    p.slotLine("forma", 8, 12);
    items(p, "numero", 2, 7, {}, 12);
}

void fractions2(Page& p) {
    p.slotLine("modo", 26, 12);
    p.slotLine("forma", 8, 12);
    if (p.is(18, "1")) p.line("valor", "1", 12);
    p.slotLine("numero", 2, 12);
    p.slotLine("numero", 3, 12);
}

// The scheme's lines travel as one line, separated by "|".
void scheme(Page& p) {
    p.slotLine("forma", 8, 12);
    if (p.t[0].find(u"[o]") != std::u16string::npos) p.line("modo", "1", 12);
    if (p.t[0].empty()) return;
    std::string lines(p.wide(0));
    std::replace(lines.begin(), lines.end(), '\n', '|');
    p.open("texto").endCdata(lines);
}

void orthography(Page& p) {
    p.plainText();
    if (p.has(1)) p.open("completa").attr("post", p.at(19)).end(p.at(1));
}

void identifyImages2(Page& p) {
    items(p, "cousa", 1, 3, {{"nome", 5}, {"son", 17}});
}

void dictation(Page& p) {
    p.slotLine("forma", 8, 12);
    p.slotLine("modo", 26, 12);
    if (!p.t[0].empty()) p.open("texto").attr("son", p.at(9)).endCdata(p.wide(0));
}

void labelsWithPositions(Page& p) {
    items(p, "etiqueta", 1, 6, {{"texto", 6}, {"posy", 18, true}});
}

// A relation with a text but no label still needs its line: "-" stands for the missing label.
void relations(Page& p) {
    for (int i = 1; i <= 6; ++i)
        if (!p.has(i) && p.has(i + 6)) p.s[i] = "-";
    labelsWithPositions(p);
}

void classify(Page& p) {
    if (!p.has(1)) return;
    p.line("caixa1", p.at(1));
    items(p, "nome", 3, 9, {{"caixa", 16}});
}

void sentences2(Page& p) {
    items(p, "frase", 1, 5, {{"imaxe", 18}, {"son", 6, true}});
    if (p.is(26, "1")) p.line("modo", "1");
}

void formulae(Page& p) {
    if (p.is(26, "1")) p.line("modo", "1");
    labelsWithPositions(p);
}

void letters(Page& p) {
    items(p, "peza", 1, 3, {{"imaxe", 3}, {"son", 9, true}});
}

void memory(Page& p) {
    if (!p.has(18)) p.s[18] = "6"; // the default number of pairs
    p.line("valor", p.at(18));
    if (p.has(1)) p.open("peza").attr("imaxe", p.at(4)).end("1");
    if (p.has(2)) p.open("peza").attr("imaxe", p.at(5)).end("2");
    if (p.is(8, "1")) p.line("forma", "1");
    if (p.is(26, "1")) p.line("modo", "1");
    if (p.is(11, "1")) p.line("cadro", "1");
}

void typeLines(Page& p, int type) {
    switch (type) {
    case 1:
        multipleAnswer(p);
        break;
    case 2:
        imageText(p);
        break;
    case 3:
        puzzle(p);
        break;
    case 4:
        wordSearch(p);
        break;
    case 5:
        xRays(p);
        break;
    case 6:
        classifyTexts(p);
        break;
    case 7:
        classifyImages(p);
        break;
    case 8:
        sentences(p);
        break;
    case 9:
        links(p);
        break;
    case 10:
        questions(p);
        break;
    case 11:
        identifyImages(p);
        break;
    case 12:
        imageGallery(p);
        break;
    case 13:
        dragTexts(p);
        break;
    case 14:
        dragImages(p);
        break;
    case 15:
        menu(p);
        break;
    case 16:
        externalActivity(p);
        break;
    case 17:
        pairs(p);
        break;
    case 18:
        complete(p);
        break;
    case 19:
        secretWord(p);
        break;
    case 20:
        tags(p);
        break;
    case 21:
        soundGallery(p);
        break;
    case 22:
        identifySounds(p);
        break;
    case 23:
        tags(p);
        break; // MoveImages: as Tags
    case 24:
        choose(p);
        break;
    case 25:
        clock(p);
        break;
    case 26:
        operations(p);
        break;
    case 27:
        panel(p);
        break;
    case 28:
        links2(p);
        break;
    case 29:
        text(p);
        break;
    case 30:
        tags2(p);
        break;
    case 31:
        measure(p);
        break;
    case 32:
        series(p);
        break;
    case 33:
        operations2(p);
        break;
    case 34:
        sortTexts(p);
        break;
    case 35:
        sortImages(p);
        break;
    case 36:
        symmetry(p);
        break;
    case 37:
        pyramid(p);
        break;
    case 38:
        templatePage(p);
        break;
    case 39:
        pairs2(p);
        break;
    case 40:
        fractions(p);
        break;
    case 41:
        fractions2(p);
        break;
    case 42:
        scheme(p);
        break;
    case 43:
        orthography(p);
        break;
    case 44:
        identifyImages2(p);
        break;
    case 45:
        dictation(p);
        break;
    case 46:
        relations(p);
        break;
    case 47:
        classify(p);
        break;
    case 48:
        sentences2(p);
        break;
    case 49:
        formulae(p);
        break;
    case 50:
        letters(p);
        break;
    case 51:
        memory(p);
        break;
    default:
        break; // an unknown type keeps its common lines
    }
}

} // namespace

void writePageBlock(std::string& out, int id, int type, SlotValues& s, const PageTexts& t) {
    out += "        <paxina id=\"";
    out += std::to_string(id);
    out += "\" >\n";
    std::string scratch;
    Page p{out, s, t, scratch};
    commonLines(p, type);
    typeLines(p, type);
    out += "        </paxina>\n";
}

} // namespace tabrix
