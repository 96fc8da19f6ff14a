/*
 * Reads one child element of a page into the page's record slots and wide texts. Element and
 * attribute names become ids through two compile-time NameTables built from the same X-macro lists
 * as the Tag and Attr enums, so each name's id is its enum position. read() picks a slot per
 * element; repeated elements (answers, items, pieces) are numbered by the running counter a_, and
 * buttons by b_, both only growing during one reader's life. Branches that test rec_[slot::Type]
 * see only what earlier elements of the page stored, and media values get the read prefix unless
 * they are web addresses.
 */
#include "book/PageElementReader.h"

#include "book/NameTable.h"
#include "book/ReaderText.h"
#include "book/xmlparser.h"

namespace tabrix::reader {

namespace {

// The element names of a page, and the attribute names they carry.
// clang-format off
#define TABRIX_PAGE_TAGS(X) \
    X(tipo) X(nonpasar) X(cabeceira) X(pe) X(mais) X(evalua) X(cfondo) X(imaxe) X(son) X(modo) \
    X(forma) X(texto) X(menu) X(resp) X(ctexto) X(caixa1) X(caixa2) X(nome) X(mini) X(fondo) \
    X(filas) X(columnas) X(reixa) X(sopa) X(enunciado) X(colorea) X(cadro) X(chtml) \
    X(parellas) X(ccara) X(ctapa) X(tempo) X(imfondo) X(fondocaixa1) X(fondocaixa2) \
    X(pregunta) X(cousa) X(unir) X(frase) X(galeria) X(arrastra) X(valor) X(peza) X(externa) \
    X(rdim) X(estado) X(intentos) X(numero) X(reloxo) X(liga) X(etiqueta) X(completa) X(boton)

#define TABRIX_PAGE_ATTRIBUTES(X) \
    X(atras) X(ir) X(crt) X(icrt) X(trans) X(posx) X(posy) X(auto) X(alt) X(texto) X(valor) \
    X(caixa) X(enun) X(imaxe) X(son) X(res) X(nome) X(grande) X(dimx) X(dimy) X(hora) X(ant) \
    X(post) X(ancho) X(largo) X(archivo) X(boton)

// clang-format on

#define TABRIX_ENUM_ENTRY(n) n##_,
// Each entry pairs a name with its enum value: X(tipo) gives NamedId{"tipo", Id::tipo_}, where Id
// is the alias declared inside the lambda that expands it.
#define TABRIX_NAME_ENTRY(n) NamedId{#n, static_cast<int>(Id::n##_)},

struct Tag {
    // The names get consecutive ids from 0 and Count closes the list; the trailing underscore lets
    // names such as auto be enumerators, since auto is a keyword.
    enum Id { TABRIX_PAGE_TAGS(TABRIX_ENUM_ENTRY) Count };
};
struct Attr {
    enum Id { TABRIX_PAGE_ATTRIBUTES(TABRIX_ENUM_ENTRY) Count };
};

// 128 slots for 53 tag names and 64 for 27 attribute names keep each table below half full, as the
// NameTable constructor's static_assert requires.
constexpr NameTable<128> kTags{[] {
    using Id = Tag::Id;
    return std::array{TABRIX_PAGE_TAGS(TABRIX_NAME_ENTRY)};
}()};
constexpr NameTable<64> kAttributes{[] {
    using Id = Attr::Id;
    return std::array{TABRIX_PAGE_ATTRIBUTES(TABRIX_NAME_ENTRY)};
}()};

#undef TABRIX_NAME_ENTRY
#undef TABRIX_ENUM_ENTRY
#undef TABRIX_PAGE_ATTRIBUTES
#undef TABRIX_PAGE_TAGS

// Marks an element whose text is not stored; the check at the end of read() skips it.
constexpr int kNoSlot = 200;
constexpr int kCounterCap = 1000; // far past the last slot; keeps a hostile file from overflowing A or B
// Compared with the page type text in rec_[slot::Type].
constexpr std::string_view kExternalActivity = "16";

// Calls f(attribute id, raw value) for every known attribute of e, in document order.
template <class F> void eachAttribute(const xml::TXMLNode& e, F&& f) {
    // Unknown attribute names get -1 from the table and are skipped, so f sees only ids of the
    // list above.
    const xml::TXMLAttributes& list = e.Attributes();
    for (int i = 0; i < list.Count(); ++i) {
        const xml::TXMLAttribute& a = list.Item(i);
        const int id = kAttributes.find(a.Name);
        if (id >= 0) f(static_cast<Attr::Id>(id), std::string_view(a.Value));
    }
}

} // namespace

// Out-of-range slots are dropped silently, which also covers counter-based slots such as A + 21 on
// a long list; the stored copy is then unescaped in place.
void PageElementReader::put(int k, std::string_view v) {
    if (k < 0 || k >= kSlotCount) return;
    rec_[k].assign(v);
    unescapeInPlace(rec_[k]);
}

void PageElementReader::putMedia(int k, std::string_view v) {
    if (k < 0 || k >= kSlotCount) return;
    // Empty values and web addresses are stored without the read prefix; the first-byte test
    // settles most names before starts_with runs.
    if (v.empty() || (v[0] == 'h' && v.starts_with("http"))) {
        put(k, v);
        return;
    }
    std::string& s = rec_[k];
    // The whole joined string is unescaped, prefix included; prefix "res/" and value "a.png" give
    // "res/a.png".
    s.reserve(readPrefix_.size() + v.size());
    s.assign(readPrefix_);
    s.append(v);
    unescapeInPlace(s);
}

// Unlike putMedia, an empty value leaves the slot's earlier content untouched.
void PageElementReader::putMediaIfAny(int k, std::string_view v) {
    if (!v.empty()) putMedia(k, v);
}

void PageElementReader::putText(int k, std::string_view text, bool prefixed) {
    if (prefixed)
        putMedia(k, text);
    else
        put(k, text);
}

// Wide texts go to texts_, not the record; as with put, an index outside the array is ignored.
void PageElementReader::putWide(int t, const xml::TXMLNode& e) {
    if (t >= 0 && t < kTextCount) cdataOrTextWide(e, true, texts_[t]);
}

// Capped at kCounterCap, so endless repeated elements cannot overflow the counter; their slots
// then fall outside the record and put drops them.
void PageElementReader::nextItem() {
    if (a_ < kCounterCap) ++a_;
}

void PageElementReader::nextButton() {
    if (b_ < kCounterCap) ++b_;
}

// Each case sets k, the slot of the element's text, and whether its text is a media reference, then
// reads the attributes; the text itself is stored after the switch when the element has a child.
void PageElementReader::read(const xml::TXMLNode& e) {
    // An unknown element name is ignored entirely, its text included.
    const int tag = kTags.find(e.Name());
    if (tag < 0) return;
    // The raw text is unescaped later by put or putMedia, not here.
    const std::string_view text = rawText(e);
    int k = kNoSlot;
    bool prefixed = false;
    // A is a read-only alias of a_, so after nextItem() it shows the new count: the third resp
    // gives A = 3, its text in slot 4, texto in slot 8 and valor in slot 21.
    const int& A = a_;

    switch (static_cast<Tag::Id>(tag)) {
    case Tag::tipo_:
        k = 0;
        break;
    case Tag::nonpasar_:
        k = 31;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::atras_) put(32, v);
        });
        break;
    case Tag::cabeceira_:
        k = 35;
        break;
    case Tag::pe_:
        k = 34;
        break;
    case Tag::mais_:
        k = 38;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::ir_) put(39, v);
        });
        break;
    case Tag::evalua_:
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::crt_) put(40, v);
            if (a == Attr::icrt_) put(41, v);
        });
        break;
    case Tag::cfondo_:
        k = 18;
        // Any non-empty cfondo text also flags the page as having its own background.
        if (!text.empty()) put(slot::OwnBackground, "1");
        break;
    case Tag::imaxe_:
        k = slot::Image;
        prefixed = true;
        // Slots 27..29 are the image's opacity and position only on ImageText and Tags2 pages; on the
        // other types they belong to the type (times, colours, opacities), and a default here would
        // change an empty value of theirs every time the book is opened.
        if (rec_[slot::Type] == "2" || rec_[slot::Type] == "30") {
            put(27, "100");
            put(28, "0");
            put(29, "0");
        }
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            switch (a) {
            case Attr::trans_:
                // An empty trans still means full opacity, "100".
                put(27, v.empty() ? std::string_view("100") : v);
                break;
            case Attr::posx_:
                put(28, v);
                break;
            case Attr::posy_:
                put(29, v);
                break;
            case Attr::auto_:
                put(slot::ImageAuto, v);
                break;
            case Attr::alt_:
                put(slot::Alt, v);
                break;
            default:
                break;
            }
        });
        break;
    case Tag::son_:
        k = slot::Sound;
        prefixed = true;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::auto_) put(slot::SoundAuto, v);
        });
        break;
    case Tag::modo_:
        k = 26;
        break;
    case Tag::forma_:
        k = 8;
        prefixed = rec_[slot::Type] == "9"; // a Links page keeps an image here
        break;
    case Tag::texto_:
        // The page text also lands in slot 1, except on Pyramid and Orthography pages, whose slot 1 is
        // a word of their own: there the text would turn into a word that was never typed.
        k = rec_[slot::Type] == "37" || rec_[slot::Type] == "43" ? kNoSlot : 1;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            switch (a) {
            case Attr::posx_:
                put(8, v);
                break;
            case Attr::posy_:
                put(9, v);
                break;
            case Attr::ancho_:
                put(11, v);
                break;
            case Attr::largo_:
                put(10, v);
                break;
            case Attr::son_:
                putMediaIfAny(9, v);
                break;
            default:
                break;
            }
        });
        // A plain text is escaped XML text; a CDATA text is the page text as it stands.
        putWide(0, e);
        break;
    case Tag::menu_:
        nextItem();
        // Menu item A keeps its image in slot A + 21 and its button in A + 6; its label goes to
        // wide text A - 1, so the first menu element fills texts_[0].
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::imaxe_) putMediaIfAny(A + 21, v);
            if (a == Attr::boton_) put(A + 6, v);
        });
        putWide(A - 1, e);
        break;
    case Tag::resp_:
        nextItem();
        k = A + 1;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::texto_) put(A + 5, v);
            if (a == Attr::valor_) put(A + 18, v);
        });
        break;
    case Tag::ctexto_:
        k = 19;
        break;
    case Tag::caixa1_:
        k = 1;
        break;
    case Tag::caixa2_:
        k = 2;
        break;
    case Tag::nome_:
    case Tag::mini_:
        nextItem();
        k = A + 2;
        // The two tags share one counter and the same slots; only a mini text is a media
        // reference.
        prefixed = tag == Tag::mini_;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::caixa_) put(A + 18, v);
        });
        break;
    case Tag::fondo_:
        k = 28;
        break;
    case Tag::filas_:
        k = 9;
        break;
    case Tag::columnas_:
        k = 10;
        break;
    case Tag::reixa_:
        k = 4;
        break;
    case Tag::sopa_:
        nextItem();
        k = A;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a != Attr::enun_ || v.empty()) return;
            // An enun naming a media file gets the read prefix; any other is stored as plain text.
            if (namesMediaFile(v))
                putMedia(A + 17, v);
            else
                put(A + 17, v);
        });
        break;
    case Tag::enunciado_:
        k = 9;
        break;
    case Tag::colorea_:
        k = 10;
        break;
    case Tag::cadro_:
        k = 11;
        break;
    case Tag::chtml_:
        k = 21;
        break;
    case Tag::parellas_:
        nextItem();
        k = A;
        prefixed = true;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::texto_) put(A + 18, v);
            if (a == Attr::imaxe_ || a == Attr::son_) putMediaIfAny(A + 6, v);
        });
        break;
    case Tag::ccara_:
        k = 7;
        break;
    case Tag::ctapa_:
        k = 29;
        break;
    case Tag::tempo_:
        k = 28;
        break;
    case Tag::imfondo_:
        k = 6;
        prefixed = true;
        // Opacity is set to 100 before the attributes, so an imfondo without trans reads as fully
        // opaque.
        put(3, "100");
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::trans_) put(3, v);
            if (a == Attr::posx_) put(8, v);
            if (a == Attr::posy_) put(9, v);
        });
        break;
    case Tag::fondocaixa1_:
    case Tag::fondocaixa2_: {
        // The opacity of each box background lives in slot 27 / 28; slots 10 and 11 hold the second
        // box's picture and the frame flag and get no default here.
        const int opacity = tag == Tag::fondocaixa1_ ? 27 : 28;
        k = tag == Tag::fondocaixa1_ ? 9 : 10;
        prefixed = true;
        put(opacity, "100");
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::trans_) put(opacity, v.empty() ? std::string_view("100") : v);
        });
        break;
    }
    case Tag::pregunta_:
        nextItem();
        k = A;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            // The second question stores its text in slot 2 and res in slot 6.
            if (a == Attr::res_) put(A + 4, v);
        });
        break;
    case Tag::cousa_:
        nextItem();
        k = A;
        prefixed = true;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::nome_) put(A + 5, v);
            if (a == Attr::son_) putMediaIfAny(A + 17, v);
        });
        break;
    case Tag::unir_:
        nextItem();
        k = A;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::texto_) put(A + 5, v);
        });
        break;
    case Tag::frase_:
        nextItem();
        k = A;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::texto_) put(A + 3, v);
            if (a == Attr::son_) putMediaIfAny(A + 6, v);
            if (a == Attr::imaxe_) putMediaIfAny(A + 18, v);
        });
        break;
    case Tag::galeria_:
        nextItem();
        k = A;
        prefixed = true;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::grande_) putMediaIfAny(A + 6, v);
            if (a == Attr::texto_) put(A + 18, v);
            if (a == Attr::son_) putMediaIfAny(A + 12, v);
        });
        break;
    case Tag::arrastra_:
        k = 18;
        break;
    case Tag::valor_:
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::texto_) put(6, v);
        });
        // On an ExternalActivity page slot 18 is the activity code, saved in CDATA: take it from there,
        // and never let an empty `valor` wipe the code that `externa` brought.
        if (rec_[slot::Type] == kExternalActivity) {
            if (startsWithCData(e))
                put(18, cdataOrText(e, false));
            else if (!text.empty())
                put(18, text);
            // Leaving k at kNoSlot keeps the common text step from overwriting slot 18 again.
            break;
        }
        k = 18;
        break;
    case Tag::peza_:
        nextItem();
        // A Memory page names its two pictures "1" and "2"; the second keeps its place even when the
        // first is missing, rather than moving up into the first.
        if (rec_[slot::Type] == "51" && text == "2") a_ = 2;
        k = A;
        // Only a text that names a media file gets the prefix; piece 2 keeps its text in slot 2
        // and image, texto and sound in slots 5, 8 and 11.
        prefixed = namesMediaFile(text);
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::imaxe_) putMediaIfAny(A + 3, v);
            if (a == Attr::texto_) put(A + 6, v);
            if (a == Attr::son_) putMediaIfAny(A + 9, v);
        });
        break;
    case Tag::externa_:
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            switch (a) {
            case Attr::dimx_:
                put(17, v);
                break;
            case Attr::dimy_:
                put(6, v);
                break;
            case Attr::alt_:
                put(slot::Alt, v);
                break;
            case Attr::archivo_:
                put(1, v);
                break;
            default:
                break;
            }
        });
        // The content goes to slot 18 whatever the attributes were; k stays kNoSlot, so the text
        // is not stored a second time.
        put(18, cdataOrText(e, false));
        break;
    case Tag::rdim_:
        k = 4;
        break;
    case Tag::estado_:
        k = 2;
        break;
    case Tag::intentos_:
        k = 3;
        break;
    case Tag::numero_:
        nextItem();
        k = A + 1;
        break;
    case Tag::reloxo_:
        k = 2;
        // Only a hora that is the first attribute is read, matched by its raw name rather than
        // through the attribute table.
        if (e.Attributes().Count() > 0 && e.Attributes().Item(0).Name == "hora")
            put(3, e.Attributes().Item(0).Value);
        break;
    case Tag::liga_:
        nextItem();
        k = A + 1;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::posx_) put(A + 8, v);
            if (a == Attr::posy_) put(A + 18, v);
            if (a == Attr::ir_) put(A + 4, v);
        });
        break;
    case Tag::etiqueta_:
        nextItem();
        k = A;
        prefixed = namesMediaFile(text);
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::posx_ || a == Attr::texto_) put(A + 6, v);
            if (a == Attr::posy_) put(A + 18, v);
            if (a == Attr::imaxe_) putMediaIfAny(A + 18, v);
        });
        break;
    case Tag::completa_:
        nextItem();
        k = A;
        prefixed = namesMediaFile(text);
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            // ant and post go to A + 6 and A + 18, the element's own text to A.
            if (a == Attr::ant_) put(A + 6, v);
            if (a == Attr::post_) put(A + 18, v);
        });
        break;
    case Tag::boton_:
        nextButton();
        // Buttons count on b_, apart from the other items: button 2 keeps its text in slot 4 and
        // texto in slot 21.
        k = b_ + 2;
        eachAttribute(e, [&](Attr::Id a, std::string_view v) {
            if (a == Attr::texto_) put(b_ + 19, v);
        });
        break;
    case Tag::Count:
        break;
    }

    // An element without a child node leaves slot k as it was, whatever case set k.
    if (k != kNoSlot && hasChild(e)) putText(k, text, prefixed);
}

} // namespace tabrix::reader
