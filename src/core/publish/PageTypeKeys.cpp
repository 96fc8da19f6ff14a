/*
 * Adds each page type's own keys to the properties object, one switch case per type number,
 * reading slots through PageData and writing through the Keys helpers. Single values go through
 * add, which drops empty ones. array keeps only set slots, aligned keeps positions across partner
 * lists, and items joins each present item's fields with SEP. Keys appear in the order each case
 * adds them; type 2 and any type without its own case add nothing.
 */
#include "publish/PageKeys.h"

namespace tabrix::publish {

namespace {

std::string twoSep() {
    // Two separators, used as the item tail on types 14 and 39.
    return std::string(SEP) + std::string(SEP);
}

} // namespace

void typeKeys(Keys& k, const PageData& p) {
    auto S = [&](int n) { return p.S[n]; };
    auto M = [&](int n) { return p.M(n); };
    switch (p.type) {
    case 1: {
        k.add("texto", k.T0());
        // If only slots 3 and 8 are set, length = max(3 - 2 + 1, 8 - 6 + 1) = 3, so respuestas
        // holds S2 to S4 and feed S6 to S8, blanks included.
        k.aligned({{"respuestas", 2, 5}, {"feed", 6, 9}});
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
        // Always written, as "1" or "0", unlike flag, whose off value leaves the key out.
        k.add("forma", p.is(8, "1") ? "1" : "0");
        break;
    case 4:
        // In mode 2 the statements are media references; otherwise both lists are plain slot
        // texts.
        if (p.is(26, "2")) {
            k.add("modo", "2");
            k.aligned({{"enunciados", 18, 25, Keys::Media}, {"palabras", 1, 8}});
        } else {
            k.add("modo", "1");
            k.aligned({{"enunciados", 18, 25}, {"palabras", 1, 8}});
        }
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
            k.aligned({{"textos", 3, 8}, {"caixas", 19, 24}});
        else
            k.aligned({{"imaxes", 3, 8, Keys::Media}, {"caixas", 19, 24}});
        // Box 1 and box 2: a name, a picture and its opacity each.
        k.aligned({{"txcaixas", 1, 2}, {"imfondo", 9, 10, Keys::Media}, {"trnsimf", 27, 28}});
        if (p.type == 7) {
            k.add("cfondo", S(18));
            k.add("cadro", S(11));
        }
        k.add("modo", S(26));
        break;
    case 8:
        k.aligned({{"textos", 4, 6}, {"sons", 7, 9, Keys::Media}, {"respuestas", 1, 3}});
        break;
    case 9:
        k.add("texto", k.T0());
        k.add("forma", M(8));
        // The four lists share one length: a target set in slot 7 makes every list three long even
        // where a text or position is empty, and only set targets go through A.
        k.aligned({{"liga", 2, 4}, {"posx", 9, 11}, {"posy", 19, 21}, {"ir", 5, 7, Keys::Address}});
        break;
    case 10:
        k.aligned({{"preguntas", 1, 4}, {"resp", 5, 8}});
        k.add("modo", flag(p.is(26, "1")));
        break;
    case 11:
        // An item appears only when its own slot i is set, giving the media of slot i and the
        // cleaned text of slot i + 5; with none set the key is written as [].
        k.items("etiquetas", 1, 5, [&](int i) { return std::vector<std::string>{M(i), Clean(S(i + 5))}; });
        // Slot 26 "1" gives "1" and "3" gives "2"; any other value leaves the key out.
        k.add("modo", p.is(26, "1") ? "1" : p.is(26, "3") ? "2" : "");
        break;
    case 12:
        k.items("etiquetas", 1, 6, [&](int i) {
            return std::vector<std::string>{M(i), M(i + 6), M(i + 12), Clean(S(i + 18))};
        });
        k.add("modo", "1");
        // Written only when slot 29 holds "0".
        k.add("ctapa", p.is(29, "0") ? "0" : "");
        break;
    case 13:
        k.aligned({{"textos", 6, 10}, {"unir", 1, 5}});
        break;
    case 14:
        k.items(
            "etiquetas", 1, 3,
            [&](int i) {
                // For i = 2 the fields read slots 5, 11, 2 and 8 in that order, followed by two
                // separators.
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
        // The typed address or code, else the activity file chosen in the editor, which the export
        // copies like any medium.
        if (p.set(18) || p.set(1)) {
            k.add("dimx", S(17));
            k.add("dimy", S(6));
            k.add("altimaxe", S(33));
            // The typed address in slot 18 takes precedence over the chosen file in slot 1; only
            // the typed one goes through A.
            k.add("externa", p.set(18) ? p.A(18) : M(1));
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
        // A gap may open its line: an item is there when its word or either text is.
        k.items(
            "textos", 1, 6,
            [&](int i) {
                return std::vector<std::string>{S(i + 6), S(i), S(i + 18)};
            },
            {}, [&](int i) { return p.set(i) || p.set(i + 6) || p.set(i + 18); });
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
            // When slot 26 is "7" the first field is a media reference instead of the slot text.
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
        // Slot 26 "2", "4" and "5" map to "1", "2" and "3"; any other value writes no key.
        k.add("modo", p.is(26, "2") ? "1" : p.is(26, "4") ? "2" : p.is(26, "5") ? "3" : "");
        break;
    case 23:
        k.add("modo", S(26));
        k.items("etiquetas", 1, 6, [&](int i) {
            return std::vector<std::string>{M(i), S(i + 6), S(i + 18)};
        });
        break;
    case 24:
        // The first field only flags the right cards: a card is there when it has a text or a picture.
        k.items(
            "etiquetas", 1, 6,
            [&](int i) {
                return std::vector<std::string>{S(i), S(i + 6), M(i + 18)};
            },
            {}, [&](int i) { return p.set(i + 6) || p.set(i + 18); });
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
        // array skips blanks: with slots 2 and 4 set, numeros holds just those two values, with no
        // empty place between them.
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
        k.aligned({{"liga", 20, 29}, {"ir", 3, 12, Keys::Address}});
        k.add("modo", "1");
        break;
    case 29:
        k.add("forma", S(8));
        k.add("modo", S(26));
        // Reads the raw text through html so its link and picture addresses are published first,
        // then escapes it and makes it a JSON text, instead of using T[0].
        k.add("texto", JText(escapeWideText(p.html(0))));
        // cfondo is written only when slot 30 is "1".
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
        // A single aligned range keeps inner blanks up to the last set slot: with slots 1 and 3
        // set it gives S1, "" and S3.
        k.aligned({{"cadros", 1, 7}}); // the rows of the figure, from the top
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
        // Only with a caption in slot 20; the target in slot 3 goes through A.
        if (p.set(20)) k.add("boton", S(20) + std::string(SEP) + p.A(3));
        break;
    case 39:
        k.add("tempo", S(28));
        if (p.is(26, "2")) {
            k.aligned({{"sons", 1, 12, Keys::Media}}); // sound i pairs with sound i + 6
        } else {
            k.items(
                "imaxes", 1, 6, [&](int i) { return std::vector<std::string>{M(i)}; }, twoSep());
            k.items(
                "etiquetas", 7, 12,
                [&](int i) {
                    // Item i of 7..12 pairs the media of slot i with the text of slot i + 12, ends
                    // with one SEP, and exists when either slot is set.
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
        k.aligned({{"numeros", 2, 5}}); // numerator, denominator, numerator, denominator
        // resp is added only when slot 5 is set.
        if (p.set(5)) k.aligned({{"resp", 6, 7}});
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
    case 46: {
        k.add("modo", S(26));
        k.add("forma", S(8));
        // Row i: first column S i, second S i + 6, third S i + 18. The rows stay together up to
        // the last one used, an empty first cell included.
        int rows = 0;
        for (int i = 1; i <= 6; ++i)
            if (p.set(i) || p.set(i + 6) || p.set(i + 18)) rows = i;
        // With only slots 2 and 21 set, rows = 3: palabras gets three items, each two fields
        // joined by SEP, and etiquetas from slots 7 to 9 is left out as none is set. With rows = 0
        // palabras is written as [].
        k.items(
            "palabras", 1, rows,
            [&](int i) {
                return std::vector<std::string>{S(i), S(i + 18)};
            },
            {}, [](int) { return true; });
        if (rows > 0) k.aligned({{"etiquetas", 7, 6 + rows}});
        break;
    }
    case 47:
        k.aligned({{"textos", 3, 8}, {"caixas", 19, 24}});
        k.add("txcaixas", S(1));
        break;
    case 48:
        k.aligned({{"imaxes", 19, 23, Keys::Media}, {"sons", 7, 11, Keys::Media}, {"respuestas", 1, 5}});
        k.add("modo", flag(p.is(26, "1")));
        break;
    case 49:
        k.add("modo", S(26));
        // The characters keep their columns: markers and attributes count from the same left edge.
        k.items(
            "etiquetas", 1, 6,
            [&](int i) {
                // All six items are written, empty or not, so item i stays row i.
                return std::vector<std::string>{S(i + 6), S(i + 18), S(i)};
            },
            {}, [](int) { return true; });
        break;
    case 50:
        k.add("modo", flag(p.is(26, "1")));
        // One length for all three lists: a sound in slot 12 makes each list three long.
        k.aligned({{"imaxes", 4, 6, Keys::Media}, {"sons", 10, 12, Keys::Media}, {"palabras", 1, 3}});
        k.add("letras", S(19));
        break;
    case 51:
        k.add("alea", flag(p.is(26, "1")));
        k.aligned({{"imaxes", 4, 5, Keys::Media}}); // picture 1 and picture 2
        k.add("cadro", S(11));
        k.add("numero", S(6));
        // flag writes "1" or nothing, so forma is absent unless slot 8 is "1".
        k.add("forma", flag(p.is(8, "1")));
        break;
    default:
        break;
    }
}

} // namespace tabrix::publish
