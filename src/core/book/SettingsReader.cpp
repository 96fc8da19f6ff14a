/*
 * Reads the `config` element into the book. readSettings walks its children once, finds each
 * element name in a table built from the tag list, and a switch stores the text and attributes in
 * book.settings. readPrefix is shared state: it starts as the book folder, and only a `recursos`
 * element changes it. Media names read before that element keep the book folder prefix, and those
 * read after it get the new one. readImportedResourceFolder runs the same folder rule alone for an
 * import and changes no book state.
 */
#include "book/SettingsReader.h"

#include "book/MovedMedia.h"
#include "book/NameTable.h"
#include "book/ReaderText.h"
#include "book/xmlparser.h"
#include "resources/FileKind.h"
#include "util/Paths.h"

namespace tabrix::reader {

namespace {

// clang-format off
#define TABRIX_CONFIG_TAGS(X) \
    X(recursos) X(adxuntos) X(corbanda) X(cornavega) X(cortexto) X(corfondo) X(cormensaxes) \
    X(final) X(titulo) X(subtitulo) X(licencia) X(autor) X(iden) X(caracteres) X(modo) X(tag) \
    X(logo) X(aspectosup) X(aspectoinf) X(imbarra) X(imaxefondo) X(desordenar) X(pel) \
    X(informe) X(botonson) X(maximizar) X(axuda) X(sonido) X(correcto) X(incorrecto) \
    X(modomenu) X(liga)

// clang-format on

#define TABRIX_ENUM_ENTRY(n) n##_,
#define TABRIX_NAME_ENTRY(n) NamedId{#n, static_cast<int>(Id::n##_)},

struct Tag {
    // The enum and the name table expand the same list, so each enumerator and its table entry
    // come from one place and stay in the same order.
    enum Id { TABRIX_CONFIG_TAGS(TABRIX_ENUM_ENTRY) Count };
};

constexpr NameTable<128> kTags{[] {
    using Id = Tag::Id;
    return std::array{TABRIX_CONFIG_TAGS(TABRIX_NAME_ENTRY)};
}()};

#undef TABRIX_NAME_ENTRY
#undef TABRIX_ENUM_ENTRY
#undef TABRIX_CONFIG_TAGS

// The attribute of that name, unescaped; empty when absent.
std::string attribute(const xml::TXMLNode& e, std::string_view name) {
    const xml::TXMLAttribute* a = e.Attributes().Find(name);
    // The parser keeps attribute values raw, so references are decoded here.
    return a == nullptr ? std::string() : unescaped(a->Value);
}

// A media reference of the file as the book keeps it: web addresses as they are, file names with
// readPrefix in front.
std::string media(const std::string& readPrefix, std::string_view name) {
    // An empty name stays empty, so an unset media field gets no bare prefix. "http" covers both
    // http and https addresses. Example: prefix "/b/res/" and "a.png" give "/b/res/a.png".
    if (name.empty() || name.starts_with("http")) return std::string(name);
    std::string out;
    out.reserve(readPrefix.size() + name.size());
    out.append(readPrefix).append(name);
    return out;
}

// "$" marks the current layout, whose media names are used as they are; a "/" marks a full path of the
// older layout, used as it is as well.
bool namesAreComplete(std::string_view folderText) {
    // Example: "$/home/u/res" and "/home/u/res" are complete; "res" is relative to the book
    // folder.
    return folderText.starts_with('$') || folderText.find('/') != std::string_view::npos;
}

void readResourceFolder(Book& book, const std::string& text, std::string& readPrefix) {
    BookSettings& s = book.settings;
    if (namesAreComplete(text)) {
        const std::string folder = text.starts_with('$') ? text.substr(1) : text;
        // An empty folder (the text was "$" alone) or a missing one falls back to the folder
        // beside the book, and then to the book folder itself.
        if (!folder.empty() && folderExists(folder)) {
            s.recursos = folder;
        } else {
            // A book moved with its resources folder finds the folder beside it.
            const std::string beside = resourceFolderBesideTheBook(folder, book.BookFolder);
            s.recursos = !beside.empty() ? beside : book.BookFolder;
        }
        // Complete names already hold their path, so nothing is put in front of them.
        readPrefix.clear();
    } else {
        s.recursos = text;
        book.relativeResourceFolder = text;
        // Example: BookFolder "/b/" and text "res" give "/b/res", which the line below turns into
        // "/b/res/".
        readPrefix = book.BookFolder + text;
    }
    if (!readPrefix.empty() && !readPrefix.ends_with('/')) readPrefix += '/';
}

void readAttachments(BookSettings& s, std::string_view list, const std::string& readPrefix) {
    s.adxuntos.clear();
    size_t start = 0;
    // `<=` lets the piece after the last comma be read even when it is empty. Example:
    // "a.png,,b.mp3" takes start 0, 6, 7 and 13, and keeps two names.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        const std::string_view name = list.substr(start, comma - start);
        if (!name.empty()) s.adxuntos.push_back(media(readPrefix, name));
        start = comma + 1;
    }
}

} // namespace

void readSettings(Book& book, const xml::TXMLNode& config, std::string& readPrefix) {
    BookSettings& s = book.settings;
    // These defaults hold when the file has no `recursos` element or only an empty one.
    readPrefix = book.BookFolder;
    s.recursos = book.BookFolder;
    int links = 0;

    for (int i = 0; i < config.ChildCount(); ++i) {
        const xml::TXMLNode& e = *config.Child(i);
        if (e.Kind() != xml::NodeKind::Element) continue;
        const int tag = kTags.find(e.Name());
        if (tag < 0) continue;
        if (tag == Tag::liga_) {
            // Every `liga` takes the next menu link, with text or not; there are fourteen.
            const int n = links++;
            // The counter grows even for a link without text, so a link keeps its position in the
            // list. Only the first attribute is checked for "ir".
            if (n >= kMenuLinkCount || !hasChild(e)) continue;
            s.liga[n].text = unescaped(rawText(e));
            if (e.Attributes().Count() > 0 && e.Attributes().Item(0).Name == "ir")
                s.liga[n].target = unescaped(e.Attributes().Item(0).Value);
            continue;
        }
        // A message element without text still carries its switch (a message switched off).
        const bool message = tag == Tag::correcto_ || tag == Tag::incorrecto_;
        if (!hasChild(e) && !message) continue;
        // Only message elements reach here without a child, and they get empty text.
        const std::string text = hasChild(e) ? unescaped(rawText(e)) : std::string();

        switch (static_cast<Tag::Id>(tag)) {
        case Tag::recursos_:
            if (!text.empty()) readResourceFolder(book, text, readPrefix);
            break;
        case Tag::adxuntos_:
            readAttachments(s, text, readPrefix);
            break;
        case Tag::corbanda_:
            s.corbanda = text;
            // Setting a colour also turns on its switch. An empty element was skipped above, so
            // the switch stays off.
            s.chbanda = true;
            break;
        case Tag::cornavega_:
            s.cornavega = text;
            s.chbarra = true;
            break;
        case Tag::cortexto_:
            s.cortexto = text;
            break;
        case Tag::corfondo_:
            s.corfondo = text;
            break;
        case Tag::cormensaxes_:
            s.cormensaxes = text;
            break;
        case Tag::final_:
            s.final_ = text;
            break;
        case Tag::titulo_:
            s.titulo = text;
            break;
        case Tag::subtitulo_:
            s.subtitulo = text;
            break;
        case Tag::licencia_:
            s.licencia = text;
            break;
        case Tag::autor_:
            s.autor = text;
            break;
        case Tag::iden_:
            s.iden = text;
            break;
        case Tag::caracteres_:
            s.caracteres = text;
            break;
        case Tag::modo_:
            s.modo = text;
            break;
        case Tag::tag_:
            s.tag = text;
            break;
        case Tag::logo_: {
            std::string link = attribute(e, "ir");
            // An empty or missing "ir" keeps the jump the book already had.
            if (!link.empty()) s.saltologo = std::move(link);
            s.logo = media(readPrefix, text);
            break;
        }
        case Tag::aspectosup_:
        case Tag::aspectoinf_:
            // Any non-media text other than "2" changes nothing.
            if (IsMediaFile(text))
                (tag == Tag::aspectosup_ ? s.aspectosup : s.aspectoinf) = media(readPrefix, text);
            else if (text == "2")
                s.chskin2 = true;
            break;
        case Tag::imbarra_:
            s.imbarra = media(readPrefix, text);
            break;
        case Tag::imaxefondo_: {
            s.imaxefondo = media(readPrefix, text);
            // Each `imaxefondo` resets opacity and position first. A "trans" attribute that is
            // empty still gives "100", but a "posx" or "posy" that is present and empty gives an
            // empty position.
            s.trpf = "100";
            s.fondox = "0";
            s.fondoy = "0";
            std::string opacity = attribute(e, "trans");
            if (!opacity.empty()) s.trpf = std::move(opacity);
            if (e.Attributes().Find("posx")) s.fondox = attribute(e, "posx");
            if (e.Attributes().Find("posy")) s.fondoy = attribute(e, "posy");
            break;
        }
        case Tag::desordenar_:
            // Any text but exactly "0" switches on. Example: "false" gives true.
            s.desordenar = text != "0";
            break;
        case Tag::pel_:
            s.pel = text != "0";
            break;
        case Tag::informe_:
            s.informe = text != "0";
            break;
        case Tag::botonson_:
            s.botonson = text != "0";
            break;
        case Tag::maximizar_:
            s.maximizar = text != "0";
            break;
        case Tag::axuda_:
            s.axuda = text;
            break;
        case Tag::sonido_: {
            // An empty element leaves the sound and its volume as they were.
            if (text.empty()) break;
            s.sonido = media(readPrefix, text);
            s.sonvol = "100";
            std::string level = attribute(e, "nivel");
            if (!level.empty()) s.sonvol = std::move(level);
            // Only "1" sets the repeat flag; other values never clear it.
            if (attribute(e, "modo") == "1") s.chkrepiteson = true;
            break;
        }
        case Tag::correcto_:
        case Tag::incorrecto_: {
            const bool right = tag == Tag::correcto_;
            (right ? s.correcto : s.incorrecto) = text;
            const std::string sound = attribute(e, "son");
            if (!sound.empty()) (right ? s.benson : s.malson) = media(readPrefix, sound);
            // Without `modo` the switch stays as a new book has it (on), as older files expect; "0",
            // which only this program writes, keeps a message that was switched off.
            const std::string mode = attribute(e, "modo");
            if (mode == "1") (right ? s.chkben : s.chkmal) = true;
            if (mode == "0") (right ? s.chkben : s.chkmal) = false;
            break;
        }
        case Tag::modomenu_:
            // Values other than "1" and "2" leave both layout flags unchanged.
            if (text == "1") s.chhorizontal = true;
            if (text == "2") s.chdereita = true;
            break;
        // `liga` was handled before the switch and Count is never found. They are listed so the
        // switch names every enumerator.
        case Tag::liga_:
        case Tag::Count:
            break;
        }
    }
}

void readImportedResourceFolder(const xml::TXMLNode& config, const std::string& fileFolder,
                                std::string& readPrefix) {
    // Without a usable `recursos`, media names are read relative to the imported file's folder.
    readPrefix = fileFolder;
    for (int i = 0; i < config.ChildCount(); ++i) {
        const xml::TXMLNode& e = *config.Child(i);
        if (e.Kind() != xml::NodeKind::Element || e.Name() != "recursos") continue;
        const std::string text = unescaped(rawText(e));
        // Every non-empty `recursos` overwrites the prefix, so the last one wins.
        if (text.empty()) continue;
        // Example: fileFolder "/imp/" and "res" give "/imp/res/"; "$..." gives an empty prefix.
        readPrefix = namesAreComplete(text) ? std::string() : fileFolder + text + "/";
    }
}

} // namespace tabrix::reader
