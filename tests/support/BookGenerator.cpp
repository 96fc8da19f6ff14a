#include "BookGenerator.h"

#include "text/Utf.h"

#include <random>
#include <string>

namespace tabrix::testing {

namespace {

const char* const kPieces[] = {"gato", "can", "Ñandú", "& co", "<b>", "a > b", "\"quoted\"", "it's",
                               "]]>", "x]]y", "línea\nnova", "ü", "€", "&amp;", "&lt;", "  padded  ",
                               "1", "0", "http://example.org/a?b=1&c=2", "/tmp/res/foto ñ.jpg", "&#65;",
                               "tab\there", "naïve", "日本"};

class Gen {
public:
    explicit Gen(uint64_t seed) : rng_(seed) {}

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }

    std::string text() {
        std::string s;
        const int n = 1 + pick(3);
        for (int i = 0; i < n; ++i) {
            if (i) s += ' ';
            s += kPieces[pick(std::size(kPieces))];
        }
        // The file keeps no blanks at either end of an element's text (the parser trims them).
        const auto first = s.find_first_not_of(" \t\n");
        const auto last = s.find_last_not_of(" \t\n");
        return first == std::string::npos ? std::string("x") : s.substr(first, last - first + 1);
    }

    std::string flag() { return chance(50) ? "1" : "0"; }

private:
    std::mt19937_64 rng_;
};

void fillSettings(BookSettings& s, Gen& g, bool all) {
    auto t = [&](std::string& field) {
        if (all || g.chance(60)) field = g.text();
    };
    auto f = [&](bool& b) { b = all || g.chance(50); };
    t(s.tag);
    s.recursos = "/tmp/tabrix-res ñ/";
    t(s.licencia);
    if (all || g.chance(50)) s.adxuntos = {"/tmp/a one.pdf", "/tmp/b.txt"};
    t(s.modo);
    s.corfondo = "A0B1C2";
    s.corbanda = "112233";
    f(s.chbanda);
    s.cornavega = "445566";
    f(s.chbarra);
    s.cormensaxes = "778899";
    s.cortexto = "AABBCC";
    t(s.titulo);
    t(s.subtitulo);
    t(s.autor);
    t(s.iden);
    t(s.logo);
    t(s.saltologo);
    t(s.imaxefondo);
    s.fondox = std::to_string(g.pick(500));
    s.fondoy = std::to_string(g.pick(500));
    s.trpf = std::to_string(g.pick(101));
    t(s.imbarra);
    if (all || g.chance(50)) {
        s.aspectosup = "/tmp/res/top skin.png";
        s.aspectoinf = "/tmp/res/bottom.png";
    } else {
        f(s.chskin2);
    }
    if (all || g.chance(50)) s.axuda = g.chance(50) ? "http://help.example.org/?a=1&b=2" : "/tmp/res/axuda.htm";
    f(s.pel);
    f(s.informe);
    f(s.botonson);
    f(s.maximizar);
    f(s.desordenar);
    t(s.sonido);
    s.sonvol = std::to_string(g.pick(101));
    f(s.chkrepiteson);
    t(s.correcto);
    t(s.benson);
    f(s.chkben);
    t(s.incorrecto);
    t(s.malson);
    f(s.chkmal);
    t(s.caracteres);
    if (all || g.chance(50)) s.chhorizontal = true;
    else f(s.chdereita);
    for (auto& link : s.liga) {
        if (all || g.chance(40)) {
            link.text = g.text();
            link.target = g.text();
        }
    }
    t(s.final_);
}

// Values the editor always stores for a page, so that a random book looks like one the editor made:
// the reader gives these slots their defaults when the file leaves them out.
void editorDefaults(int type, PageRecord& r) {
    auto orDefault = [&](int s, const char* value) {
        if (r[s].empty()) r[s] = value;
    };
    switch (type) {
    case 3: // the background opacity edit shows "100" when empty
        orDefault(3, "100");
        break;
    case 2: // the image position is written as "0" when empty
    case 30:
        orDefault(28, "0");
        orDefault(29, "0");
        break;
    case 16: // slot 7, which asks for a `valor` line, is never set by the editor
        r[7].clear();
        break;
    case 6: // the two box opacity edits show "100" when empty
    case 7:
        orDefault(27, "100");
        orDefault(28, "100");
        // A "0" in these flags writes no line and reads back empty, which the editor loads as "0"
        // again: the same page, but not the same bytes.
        for (int s : {11, 26})
            if (r[s] == "0") r[s] = "1";
        break;
    default:
        break;
    }
}

} // namespace

std::unique_ptr<Book> randomBook(uint64_t seed) {
    Gen g(seed);
    auto book = std::make_unique<Book>();
    Book& b = *book;
    b.inicializar(g.pick(12));
    fillSettings(b.settings, g, false);
    const int pages = 1 + g.pick(g.chance(10) ? 99 : 12);
    for (int p = 1; p <= pages; ++p) {
        b.paxinanova(1);
        const int page = b.CurrentPage;
        const int type = 1 + g.pick(51);
        b.at(page, 0) = std::to_string(type);
        for (int s = 1; s < kSlotCount; ++s)
            if (g.chance(55)) b.at(page, s) = g.text();
        // Flags that the editor always stores as "1" or "0".
        for (int s : {slot::NoPass, slot::NoBack, slot::SoundAuto}) b.at(page, s) = g.flag();
        for (int t = 0; t < kTextCount; ++t)
            if (g.chance(50)) b.text(page, t) = utf8ToUtf16(g.text());
        editorDefaults(type, b.record(page));
    }
    b.CurrentPage = 1;
    return book;
}

std::unique_ptr<Book> fullBook(size_t textLength) {
    Gen g(42);
    auto book = std::make_unique<Book>();
    Book& b = *book;
    b.inicializar(1);
    fillSettings(b.settings, g, true);
    auto longText = [&] {
        std::string s;
        while (s.size() < textLength) s += g.text() + ' ';
        return s;
    };
    for (int page = 1; page <= kMaxPages; ++page) {
        b.paxinanova(1);
        const int p = b.CurrentPage;
        b.at(p, 0) = std::to_string((page - 1) % 51 + 1);
        for (int s = 1; s < kSlotCount; ++s) b.at(p, s) = longText();
        b.at(p, slot::NoPass) = "1";
        b.at(p, slot::NoBack) = "1";
        for (int t = 0; t < kTextCount; ++t) b.text(p, t) = utf8ToUtf16(longText());
    }
    b.CurrentPage = 1;
    return book;
}

} // namespace tabrix::testing
