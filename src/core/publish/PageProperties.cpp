#include "pages/PageCatalogue.h"
#include "publish/JsonBookWriter.h"
#include "publish/JsonText.h"
#include "publish/PageData.h"
#include "text/Utf.h"
#include "util/Paths.h"

#include <functional>

namespace tabrix::publish {

PageData::PageData(const Book& book, int pg, const JsonBookOptions& options)
    : type(book.pageType(pg)), page(pg), exportMode(options.exportMode), folder(options.resourceFolderName) {
    for (int s = 0; s < kSlotCount; ++s)
        S[s] = escapeSlot(book.at(pg, s));
    for (int t = 0; t < kTextCount; ++t)
        T[t] = escapeWideText(utf16ToUtf8(book.text(pg, t)));
}

// The working copy has no backslashes left, so preview mode keeps the slot as it is.
std::string PageData::M(int n) const {
    return exportMode ? MediaRef(S[n], true, folder) : S[n];
}

namespace {

// The key / value pairs of one properties object. Values are text or arrays of texts; which of the
// two is recorded, not guessed from the first character (a text may well begin with "[").
class Props {
  public:
    // AddProp: nothing for an empty value; `first` puts the pair in front.
    void add(std::string key, std::string value, bool first = false) {
        if (value.empty()) return;
        std::string pair = "\"" + key + "\":\"" + jsonSafe(value) + "\"";
        insert(std::move(pair), first);
    }
    // An array; absent when the list is empty unless `keepEmpty` (item lists are written as "[]").
    void array(std::string key, const std::vector<std::string>& values, bool keepEmpty = false) {
        if (values.empty() && !keepEmpty) return;
        std::string pair = "\"" + key + "\":[";
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) pair += ',';
            pair += '"';
            pair += jsonSafe(values[i]);
            pair += '"';
        }
        pair += ']';
        insert(std::move(pair), false);
    }
    std::string text() const {
        std::string out = "{\"properties\": { ";
        for (size_t i = 0; i < pairs_.size(); ++i) {
            if (i) out += ',';
            out += pairs_[i];
        }
        out += "}}";
        return out;
    }

  private:
    void insert(std::string pair, bool first) {
        if (first)
            pairs_.insert(pairs_.begin(), std::move(pair));
        else
            pairs_.push_back(std::move(pair));
    }
    std::vector<std::string> pairs_;
};

std::string flag(bool on) {
    return on ? "1" : "";
}

struct Keys {
    const PageData& p;
    Props& props;

    std::string T0() const { return JText(p.T[0]); }
    void add(const char* key, std::string v) { props.add(key, std::move(v)); }

    // Array(from, to, media): the set slots of the range.
    std::vector<std::string> arr(int from, int to, bool media = false) const {
        std::vector<std::string> out;
        for (int s = from; s <= to; ++s)
            if (p.set(s)) out.push_back(media ? p.M(s) : p.S[s]);
        return out;
    }
    void array(const char* key, int from, int to, bool media = false) {
        props.array(key, arr(from, to, media));
    }

    // Items: one text per item i = from..to whose own slot i is set, the fields joined by SEP.
    using Fields = std::function<std::vector<std::string>(int)>;
    void items(const char* key, int from, int to, const Fields& fields, std::string_view tail = {},
               const std::function<bool(int)>& exists = {}) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) {
            if (exists ? !exists(i) : !p.set(i)) continue;
            std::string item;
            const auto f = fields(i);
            for (size_t k = 0; k < f.size(); ++k) {
                if (k) item += SEP;
                item += f[k];
            }
            item += tail;
            out.push_back(std::move(item));
        }
        props.array(key, out, true);
    }
};

std::string twoSep() {
    return std::string(SEP) + std::string(SEP);
}

void typeKeys(Keys& k, const PageData& p) {
    auto S = [&](int n) { return p.S[n]; };
    auto M = [&](int n) { return p.M(n); };
    switch (p.type) {
    case 1: {
        k.add("texto", k.T0());
        k.array("respuestas", 2, 5);
        k.array("feed", 6, 9);
        std::string corr;
        for (int s = 19; s <= 22; ++s)
            corr += p.is(s, "0") ? '0' : '1';
        k.add("corr", corr);
        break;
    }
    case 2:
        break;
    case 3:
        if (p.set(6)) {
            k.add("imfondo", M(6));
            k.add("trans", S(3));
        }
        k.add("filas", S(9));
        k.add("columnas", S(10));
        k.add("reixa", S(4));
        k.add("forma", p.is(8, "1") ? "1" : "0");
        break;
    case 4:
        if (p.is(26, "2")) {
            k.add("modo", "2");
            k.array("enunciados", 18, 25, true);
        } else {
            k.add("modo", "1");
            k.array("enunciados", 18, 25);
        }
        k.array("palabras", 1, 8);
        k.add("enunciado", S(9));
        k.add("colorea", S(10));
        k.add("cadro", S(11));
        k.add("fondo", S(28));
        k.add("letras", ""); // the key has no source on this type: always left out
        k.add("tam", "16");
        break;
    case 5:
        k.add("texto", k.T0());
        k.add("imfondo", M(6));
        k.add("posx", S(8));
        k.add("posy", S(9));
        k.add("ctapa", S(29));
        k.add("resp", S(2));
        k.add("rdim", S(4));
        break;
    case 6:
    case 7:
        if (p.type == 6)
            k.array("textos", 3, 8);
        else
            k.array("imaxes", 3, 8, true);
        k.array("caixas", 19, 24);
        k.array("txcaixas", 1, 2);
        k.array("imfondo", 9, 10, true);
        k.array("trnsimf", 27, 28);
        if (p.type == 7) {
            k.add("cfondo", S(18));
            k.add("cadro", S(11));
        }
        k.add("modo", S(26));
        break;
    case 8:
        k.array("textos", 4, 6);
        k.array("sons", 7, 9, true);
        k.array("respuestas", 1, 3);
        break;
    case 9:
        k.add("texto", k.T0());
        k.add("forma", M(8));
        k.array("liga", 2, 4);
        k.array("posx", 9, 11);
        k.array("posy", 19, 21);
        k.array("ir", 5, 7);
        break;
    case 10:
        k.array("preguntas", 1, 4);
        k.array("resp", 5, 8);
        k.add("modo", flag(p.is(26, "1")));
        break;
    case 11:
        k.items("etiquetas", 1, 5, [&](int i) { return std::vector<std::string>{M(i), Clean(S(i + 5))}; });
        k.add("modo", p.is(26, "1") ? "1" : p.is(26, "3") ? "2" : "");
        break;
    case 12:
        k.items("etiquetas", 1, 6, [&](int i) {
            return std::vector<std::string>{M(i), M(i + 6), M(i + 12), Clean(S(i + 18))};
        });
        k.add("modo", "1");
        k.add("ctapa", p.is(29, "0") ? "0" : "");
        break;
    case 13:
        k.array("textos", 6, 10);
        k.array("unir", 1, 5);
        break;
    case 14:
        k.items(
            "etiquetas", 1, 3,
            [&](int i) {
                return std::vector<std::string>{M(i + 3), M(i + 9), M(i), Clean(S(i + 6))};
            },
            twoSep());
        k.add("cfondo", S(18));
        break;
    case 15:
        k.add("cfondo", S(18));
        k.add("ctexto", S(19));
        break;
    case 16:
        if (p.set(18)) {
            k.add("dimx", S(17));
            k.add("dimy", S(6));
            k.add("altimaxe", S(33));
            k.add("externa", S(18));
            k.add("estado", S(2));
            k.add("intentos", S(3));
        }
        break;
    case 17:
        k.array("imaxes", 1, 6, true);
        k.add("cfondo", S(18));
        k.add("ctapa", S(29));
        k.add("tempo", S(28));
        k.add("modo", "0");
        break;
    case 18:
        k.add("modo", S(26));
        k.items("textos", 1, 6, [&](int i) { return std::vector<std::string>{S(i + 6), S(i), S(i + 18)}; });
        break;
    case 19:
        if (p.set(2)) {
            k.add("texto", k.T0());
            k.add("palabras", S(2));
            k.add("letras", S(6));
            k.add("modo", S(26));
            k.add("forma", S(8));
        }
        break;
    case 20:
        k.add("modo", S(26));
        k.items("etiquetas", 1, 6, [&](int i) {
            return std::vector<std::string>{p.is(26, "7") ? M(i) : S(i), S(i + 6), S(i + 18)};
        });
        break;
    case 21:
        k.items("etiquetas", 1, 6, [&](int i) {
            return std::vector<std::string>{M(i + 12), M(i), Clean(S(i + 18))};
        });
        k.add("modo", S(26));
        break;
    case 22:
        k.items("etiquetas", 1, 5, [&](int i) {
            return std::vector<std::string>{M(i), M(i + 17), Clean(S(i + 5))};
        });
        k.add("modo", p.is(26, "2") ? "1" : p.is(26, "4") ? "2" : p.is(26, "5") ? "3" : "");
        break;
    case 23:
        k.add("modo", S(26));
        k.items("etiquetas", 1, 6, [&](int i) {
            return std::vector<std::string>{M(i), S(i + 6), S(i + 18)};
        });
        break;
    case 24:
        k.items("etiquetas", 1, 6, [&](int i) {
            return std::vector<std::string>{S(i), S(i + 6), M(i + 18)};
        });
        k.add("cfondo", S(18));
        break;
    case 25:
        k.add("forma", S(8));
        k.add("modo", S(26));
        k.add("texto", k.T0());
        k.add("hora", S(3));
        k.add("reloxo", S(2));
        break;
    case 26:
        k.add("forma", S(8));
        k.add("modo", S(26));
        k.array("numeros", 2, 5);
        break;
    case 27:
        k.add("forma", S(8));
        k.add("modo", S(26));
        k.array("etiquetas", 1, 8, true);
        break;
    case 28:
        k.add("texto", k.T0());
        k.add("forma", M(8));
        k.array("liga", 20, 29);
        k.array("ir", 3, 12);
        k.add("modo", "1");
        break;
    case 29:
        k.add("forma", S(8));
        k.add("modo", S(26));
        k.add("texto", k.T0());
        if (p.is(30, "1")) k.add("cfondo", S(18));
        k.add("ctexto", S(19));
        break;
    case 30:
        k.add("modo", S(26));
        k.add("tam", S(18));
        k.items("etiquetas", 1, 6, [&](int i) {
            return std::vector<std::string>{S(i), S(i + 6), S(i + 18)};
        });
        break;
    case 31:
        k.add("texto", S(6));
        k.add("valor", S(18));
        k.items("etiquetas", 1, 4, [&](int i) {
            return std::vector<std::string>{S(i), S(i + 6), M(i + 18)};
        });
        break;
    case 32:
        k.add("modo", S(26));
        k.array("etiquetas", 1, 4, true);
        break;
    case 33:
        k.add("modo", S(26));
        k.add("forma", S(8));
        k.add("valor", "1");
        k.add("alea", "1");
        k.array("numeros", 2, 3);
        break;
    case 34:
        k.add("modo", S(26));
        k.add("forma", S(8));
        k.add("texto", S(1));
        break;
    case 35:
        k.add("modo", S(26));
        k.add("forma", S(8));
        k.array("imaxes", 1, 6, true);
        break;
    case 36:
        k.add("forma", S(8));
        k.add("valor", flag(p.is(18, "1")));
        k.add("modo", p.is(26, "1") ? "1" : "");
        k.array("cadros", 1, 7);
        break;
    case 37:
        k.add("texto", k.T0());
        k.array("palabras", 1, 6);
        break;
    case 38:
        k.add("forma", S(8));
        k.add("resp", S(2));
        if (p.is(30, "1")) k.add("cfondo", S(18));
        k.add("ctexto", S(19));
        if (p.set(20)) k.add("boton", S(20) + std::string(SEP) + S(3));
        break;
    case 39:
        k.add("tempo", S(28));
        if (p.is(26, "2")) {
            k.array("sons", 1, 12, true);
        } else {
            k.items(
                "imaxes", 1, 6, [&](int i) { return std::vector<std::string>{M(i)}; }, twoSep());
            k.items(
                "etiquetas", 7, 12,
                [&](int i) {
                    return std::vector<std::string>{M(i), S(i + 12)};
                },
                SEP, [&](int i) { return p.set(i) || p.set(i + 12); });
        }
        k.add("modo", S(26));
        k.add("cfondo", S(18));
        k.add("ctapa", S(29));
        break;
    case 40:
        k.add("modo", S(26));
        k.add("forma", S(8));
        k.add("valor", flag(p.is(18, "1")));
        k.array("numeros", 2, 5);
        if (p.set(5)) k.array("resp", 6, 7);
        break;
    case 41:
        k.add("modo", S(26));
        k.add("forma", S(8));
        k.add("alea", "1");
        k.add("valor", flag(p.is(18, "1")));
        k.array("numeros", 2, 3);
        break;
    case 42:
        k.add("forma", S(8));
        k.add("modo", "1");
        k.add("texto", k.T0());
        break;
    case 43:
        k.add("forma", "1");
        k.array("palabras", 1, 1);
        k.array("imaxes", 14, 14, true);
        k.add("letras", S(19));
        k.add("texto", k.T0());
        k.add("modo", flag(p.is(26, "1")));
        break;
    case 44:
        k.items("etiquetas", 1, 3, [&](int i) {
            return std::vector<std::string>{M(i), M(i + 17), Br(Clean(S(i + 5)))};
        });
        k.add("modo", "2");
        break;
    case 45:
        k.add("modo", S(26));
        k.add("forma", S(8));
        k.add("texto", k.T0());
        k.add("son", M(9));
        break;
    case 46:
        k.add("modo", S(26));
        k.add("forma", S(8));
        k.items("palabras", 1, 6, [&](int i) { return std::vector<std::string>{S(i), S(i + 18)}; });
        k.array("etiquetas", 7, 12);
        break;
    case 47:
        k.array("textos", 3, 8);
        k.array("caixas", 19, 24);
        k.add("txcaixas", S(1));
        break;
    case 48:
        k.array("imaxes", 19, 23, true);
        k.array("sons", 7, 11, true);
        k.array("respuestas", 1, 5);
        k.add("modo", flag(p.is(26, "1")));
        break;
    case 49: {
        k.add("modo", S(26));
        auto trim = [](std::string s) {
            const auto b = s.find_first_not_of(' ');
            if (b == std::string::npos) return std::string();
            return s.substr(b, s.find_last_not_of(' ') - b + 1);
        };
        k.items(
            "etiquetas", 1, 6,
            [&](int i) {
                return std::vector<std::string>{trim(S(i + 6)), S(i + 18), S(i)};
            },
            {}, [](int) { return true; });
        break;
    }
    case 50:
        k.add("modo", flag(p.is(26, "1")));
        k.array("imaxes", 4, 6, true);
        k.array("sons", 10, 12, true);
        k.array("palabras", 1, 3);
        k.add("letras", S(19));
        break;
    case 51:
        k.add("alea", flag(p.is(26, "1")));
        k.array("imaxes", 4, 5, true);
        k.add("cadro", S(11));
        k.add("numero", S(6));
        k.add("forma", flag(p.is(8, "1")));
        break;
    default:
        break;
    }
}

} // namespace

std::string pageProperties(const Book& book, int page, const JsonBookOptions& options,
                           std::string* fragment) {
    const PageData p(book, page, options);
    Props props;
    Keys k{p, props};

    k.add("id", std::to_string(page));
    if (p.is(slot::NoBack, "1")) k.add("ipasar", "1");
    if (p.is(slot::NoPass, "1")) k.add("dpasar", "1");
    k.add("txcabe", p.S[slot::Header]);
    k.add("txpe", p.S[slot::Footer]);
    if (p.set(slot::MoreText)) k.add("pxliga", p.S[slot::MoreText] + "||" + p.S[slot::MoreLink]);
    k.add("mensaben", p.S[slot::EvalCorrect]);
    k.add("mensamal", p.S[slot::EvalWrong]);

    if (p.set(slot::Image) && p.type != 12 && p.type != 21 && p.type != 43) {
        k.add("imaxe", p.M(slot::Image));
        if (p.type == 2 || p.type == 30) {
            k.add("autoim", flag(p.is(slot::ImageAuto, "1")));
            k.add("posx", p.S[28]);
            k.add("posy", p.S[29]);
            k.add("altim", p.S[slot::Alt]);
        } else if (p.type == 1 || p.type == 19 || p.type == 38) {
            k.add("altim", p.S[slot::Alt]);
        }
    }
    if (p.type != 28 && p.set(slot::Sound)) {
        k.add("ison", p.M(slot::Sound));
        k.add("autoson", flag(p.is(slot::SoundAuto, "1")));
    }

    typeKeys(k, p);
    if (const PageTypeInfo* info = pageTypeInfo(p.type))
        props.add("type", std::string(info->playerType), true);
    if (fragment) *fragment = htmlFragment(p);
    return props.text();
}

} // namespace tabrix::publish
