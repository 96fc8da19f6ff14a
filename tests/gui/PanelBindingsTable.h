#pragma once
// What each page type's panel binds, written out by hand from the binding tables of the page types (not
// from the panel tables under test): slot, control, kind and, for flags and choices, the stored values.
// Types 24 to 51 as their binding tables give them.

#include <string>
#include <vector>

namespace tabrix::test {

enum class Bound {
    Text,     // a line edit, text box or combo box showing the slot
    Wide,     // slot 100 + i: the page's wide text T i
    Flag,     // values "on|off": ticked exactly when the slot is `on`; stores `on` or `off`
    Inverted, // values "on|off": ticked unless the slot is `off`; stores `on` when ticked, else `off`
    Choice,   // control "a|b|c", values "1|2|3": the button of the slot's value is ticked
    Colour,   // a colour swatch
    Left,     // positions and sizes of a control
    Top,
    Width,
    Height,
    Image,     // "picture|edit" (no edit: the panel's hidden one)
    Sound,     // "button|edit"
    FileName,  // a name edit alone
    ComboText, // a combo box of the items "a|b|c" (values) showing the slot
    CommaList, // edits "a|b|c|d" sharing one comma-separated slot
    GridRow,   // values "<row>": that row of a character grid, a character per cell
};

struct BoundSlot {
    int type;
    int slot;
    std::string control;
    Bound kind;
    std::string values = {};
    // Set by a hook of the panel, not by a row of its table (the menu's shared viewer).
    bool hook = false;
};

inline std::vector<BoundSlot> handWrittenBindings() {
    using B = Bound;
    std::vector<BoundSlot> t;
    auto add = [&t](int type, int slot, const std::string& control, Bound kind,
                    const std::string& values = {}) {
        t.push_back({type, slot, control, kind, values});
    };
    // n names with a running number: "txtmult" 1..4
    auto series = [&](int type, int firstSlot, const std::string& stem, int from, int to, Bound kind,
                      const std::string& values = {}) {
        for (int k = from; k <= to; ++k)
            add(type, firstSlot + k - from, stem + std::to_string(k), kind, values);
    };
    auto list = [&](int type, int firstSlot, const std::vector<std::string>& names, Bound kind,
                    const std::string& values = {}) {
        for (size_t k = 0; k < names.size(); ++k)
            add(type, firstSlot + static_cast<int>(k), names[k], kind, values);
    };
    const std::string flag = "1|0", inverted = "0|1";

    // 1 MultipleAnswer
    add(1, 100, "memult", B::Wide);
    series(1, 2, "txtmult", 1, 4, B::Text);
    series(1, 6, "txtmulta", 1, 4, B::Text);
    series(1, 19, "chktest", 1, 4, B::Flag, flag);
    add(1, 14, "Image4|txtresp", B::Image);
    add(1, 33, "altimxtest", B::Text);
    // 2 ImageText
    add(2, 14, "Image3|txtimtxt", B::Image);
    add(2, 15, "autoimx", B::Flag, flag);
    add(2, 28, "bimax", B::Left);
    add(2, 29, "bimax", B::Top);
    add(2, 8, "basetext", B::Left);
    add(2, 9, "basetext", B::Top);
    add(2, 10, "basetext", B::Height);
    add(2, 11, "basetext", B::Width);
    add(2, 18, "ctfondo", B::Colour);
    add(2, 19, "cttexto", B::Colour);
    add(2, 30, "snfd", B::Flag, flag);
    add(2, 21, "shtml", B::Flag, flag);
    add(2, 100, "navtexto", B::Wide);
    add(2, 33, "altimtx", B::Text);
    // 3 Puzzle
    add(3, 14, "Image1|impuzle", B::Image);
    add(3, 6, "Image15|impfondo", B::Image);
    add(3, 2, "tranpuz", B::Text);
    add(3, 3, "tranpfondo", B::Text);
    add(3, 4, "reixa", B::Flag, flag);
    add(3, 9, "filas", B::Text);
    add(3, 10, "colum", B::Text);
    add(3, 8, "chpuzzle1|chpuzzle2", B::Choice, "0|1");
    // 4 WordSearch
    series(4, 1, "sopa", 1, 8, B::Text);
    series(4, 18, "sopae", 1, 8, B::Text);
    list(4, 18, {"Image31", "Image32", "Image33", "Image34", "Image27", "Image28", "Image29", "Image30"},
         B::Image);
    add(4, 26, "CheckBox1", B::Flag, "2|1");
    add(4, 9, "enuncia", B::Flag, flag);
    add(4, 10, "colorea", B::Flag, flag);
    add(4, 11, "cadro", B::Flag, flag);
    add(4, 28, "fondosopa", B::Text);
    // 5 XRays
    add(5, 6, "Image17|raitxtf", B::Image);
    add(5, 14, "Image18|raitxt", B::Image);
    add(5, 8, "Image17", B::Left);
    add(5, 9, "Image17", B::Top);
    add(5, 2, "rairesp", B::Text);
    add(5, 4, "raibur", B::Text);
    add(5, 29, "raicol", B::Colour);
    add(5, 100, "raitext", B::Wide);
    // 6 ClassifyTexts
    series(6, 1, "nomcaixa", 1, 2, B::Text);
    list(6, 3, {"Edit45", "edit46", "edit47", "edit48", "edit49", "edit50"}, B::Text);
    list(6, 19,
         {"checkbox5|checkbox6", "checkbox7|checkbox8", "checkbox9|checkbox10", "checkbox11|checkbox12",
          "checkbox13|checkbox14", "checkbox15|checkbox16"},
         B::Choice, "1|2");
    series(6, 9, "caixaimx", 1, 2, B::Image);
    add(6, 26, "chtxtcla", B::Inverted, inverted);
    series(6, 27, "trp", 1, 2, B::Text);
    // 7 ClassifyImages (the pictures have no name edit)
    series(7, 1, "nomcaixaim", 1, 2, B::Text);
    series(7, 3, "imxcla", 1, 6, B::Image);
    series(7, 9, "imxcaixa", 1, 2, B::Image);
    add(7, 11, "chimxclac", B::Flag, flag);
    list(7, 19,
         {"checkbox17|checkbox18", "checkbox20|checkbox19", "checkbox22|checkbox21", "checkbox24|checkbox23",
          "checkbox26|checkbox25", "checkbox28|checkbox27"},
         B::Choice, "1|2");
    add(7, 26, "chimxcla", B::Inverted, inverted);
    series(7, 27, "trp", 3, 4, B::Text);
    add(7, 18, "imcorfondo", B::Colour);
    // 8 Sentences
    list(8, 1, {"Edit5", "Edit6", "Edit9"}, B::Text);
    list(8, 4, {"Edit1", "Edit3", "Edit8"}, B::Text);
    list(8, 7, {"plson2|txtfrson1", "plson3|txtfrson2", "plson4|txtfrson3"}, B::Sound);
    // 9 Links
    list(9, 2, {"txtliga1", "txtliga2", "txtliga4"}, B::Text);
    list(9, 5, {"txtenla1", "txtenla2", "txtenla4"}, B::Text);
    list(9, 9, {"Panel42", "Panel43", "Panel44"}, B::Left);
    list(9, 19, {"Panel42", "Panel43", "Panel44"}, B::Top);
    add(9, 14, "Image35|txtimliga", B::Image);
    add(9, 8, "Image25", B::Image);
    add(9, 100, "rtliga", B::Wide);
    // 10 Questions ("No order" is stored as an empty text when ticked)
    series(10, 1, "txtpreg", 1, 4, B::Text);
    series(10, 5, "txtresp", 1, 4, B::Text);
    add(10, 14, "Image12|txtpregim", B::Image);
    add(10, 26, "pregch", B::Inverted, "|1");
    // 11 IdentifyImages
    list(
        11, 1,
        {"Image16|txtidimx1", "Image5|txtidimx2", "Image6|txtidimx3", "Image9|txtidimx4", "Image8|txtidimx5"},
        B::Image);
    series(11, 6, "txtridimx", 1, 5, B::Text);
    add(11, 26, "op1imaxeid|op2imaxeid", B::Choice, "1|3");
    // 12 ImageGallery
    series(12, 1, "gimax", 1, 6, B::Image);
    series(12, 7, "txtimaxg", 1, 6, B::FileName);
    for (int k = 13; k <= 18; ++k)
        add(12, k, "imxgaleriabp" + std::to_string(k) + "|imxgaleriatx" + std::to_string(k), B::Sound);
    series(12, 19, "txtgimax", 1, 6, B::Text);
    add(12, 29, "chvercimaxe", B::Inverted, "1|0");
    // 13 DragTexts
    list(13, 1, {"Edit35", "Edit37", "Edit39", "Edit42", "Edit44"}, B::Text);
    list(13, 6, {"Edit38", "Edit36", "Edit40", "Edit41", "Edit43"}, B::Text);
    // 14 DragImages
    list(14, 1,
         {"arrimx4|imarrtxt4", "arrimx5|imarrtxt5", "arrimx6|imarrtxt6", "arrimx1|imarrtxt1",
          "arrimx2|imarrtxt2", "arrimx3|imarrtxt3"},
         B::Image);
    series(14, 7, "txtarrastra", 1, 3, B::Text);
    list(14, 10, {"SpeedButton156|txtarson1", "SpeedButton158|txtarson2", "SpeedButton160|txtarson3"},
         B::Sound);
    add(14, 18, "bcarrastra", B::Colour);
    // 15 Menu: six contents in one viewer, six pictures in one box
    series(15, 7, "txtmenu", 1, 6, B::Text);
    for (int k = 0; k < 6; ++k)
        t.push_back({15, 100 + k, "navmenu", B::Wide, {}, true});
    add(15, 22, "imxmenu|imxmenutxt", B::Image);
    add(15, 18, "cboton", B::Colour);
    add(15, 19, "cbtexto", B::Colour);
    add(15, 21, "mhtml", B::Inverted, "1|0");
    // 16 ExternalActivity
    add(16, 1, "txtext", B::FileName);
    add(16, 2, "Edit53", B::Text);
    add(16, 3, "Edit54", B::Text);
    add(16, 17, "dimxexterna", B::Text);
    add(16, 6, "dimyexterna", B::Text);
    add(16, 18, "txexterna", B::Text);
    add(16, 33, "altimxexterna", B::Text);
    // 17 Pairs
    for (int k = 1; k <= 6; ++k)
        add(17, k, "caraim" + std::to_string(k) + "|cara" + std::to_string(k), B::Image);
    add(17, 28, "caratempo", B::Text);
    add(17, 18, "caracol", B::Colour);
    add(17, 29, "caratapa", B::Colour);
    // 18 Complete
    series(18, 1, "completa", 1, 6, B::Text);
    series(18, 7, "completan", 1, 6, B::Text);
    series(18, 19, "completap", 1, 6, B::Text);
    add(18, 26, "modorel1|modorel2|modorel3", B::Choice, "1|2|3");
    // 19 SecretWord
    add(19, 2, "segpal", B::Text);
    add(19, 100, "segtext", B::Wide);
    add(19, 26, "chsegreda1", B::Flag, flag);
    add(19, 8, "chsegreda2", B::Flag, flag);
    add(19, 14, "segimax|segnomimax", B::Image);
    add(19, 33, "altimsegreda", B::Text);
    add(19, 6, "tecladosegreda", B::Text);
    // 20 Tags
    series(20, 1, "etiq", 1, 6, B::Text);
    add(20, 14, "Imxetiq|nomimxetiq", B::Image);
    add(20, 26, "modoetiq1|modoetiq2|modoetiq3|modoetiq4|modoetiq5|modoetiq6|modoetiq7|modoetiq8|modoetiq9",
        B::Choice, "1|2|3|4|5|6|7|8|9");
    series(20, 7, "punto", 1, 6, B::Left);
    series(20, 19, "punto", 1, 6, B::Top);
    // 21 SoundGallery (the pictures share the hidden name edit)
    series(21, 1, "sonimx", 1, 6, B::Image);
    list(21, 13,
         {"SpeedButton35|txtson1", "SpeedButton37|txtson2", "SpeedButton39|txtson3", "SpeedButton45|txtson4",
          "SpeedButton43|txtson5", "SpeedButton41|txtson6"},
         B::Sound);
    series(21, 19, "txtsonimx", 1, 6, B::Text);
    add(21, 29, "chvercsons", B::Inverted, "1|0");
    // 22 IdentifySounds
    list(22, 1,
         {"Image22|txtidsonimx1", "Image10|txtidsonimx2", "Image11|txtidsonimx3", "Image14|txtidsonimx4",
          "Image13|txtidsonimx5"},
         B::Image);
    series(22, 6, "txtidrson", 1, 5, B::Text);
    list(22, 18,
         {"SpeedButton65|txtidson1", "SpeedButton49|txtidson2", "SpeedButton67|txtidson3",
          "SpeedButton76|txtidson4", "SpeedButton73|txtidson5"},
         B::Sound);
    add(22, 26, "op1sonid|op2sonid|op3sonid", B::Choice, "2|4|5");
    // 23 MoveImages (the name edit is the panel's coordinate edit)
    for (int k = 1; k <= 6; ++k)
        add(23, k, "imxmov" + std::to_string(k) + "|etiqimx", B::Image);
    add(23, 14, "imxmov|imxmovnom", B::Image);
    series(23, 7, "imxmov", 1, 6, B::Left);
    series(23, 19, "imxmov", 1, 6, B::Top);
    add(23, 26, "movimxver|senorde|libre", B::Choice, "1|2|3");
    // 24 Choose
    series(24, 1, "chescolle", 1, 6, B::Flag, flag);
    series(24, 7, "txtescolle", 1, 6, B::Text);
    list(24, 19,
         {"Image2|imescolle1", "Image19|imescolle2", "Image20|imescolle3", "Image21|imescolle4",
          "Image23|imescolle5", "Image24|imescolle6"},
         B::Image);
    add(24, 18, "bcescolle", B::Colour);
    // 25 Clock: the time "hh:mm" in one field, hours in slot 3 and minutes in slot 2 (slot 2 by a hook);
    // kinds 5 and 6 on the sixth and fifth buttons; modes 0 or 4, 1 or 5, 2 or 3
    add(25, 3, "clockTime", B::Text);
    add(25, 8, "chhora1|chhora2|chhora3|chhora4|chhora6|chhora5", B::Choice, "1|2|3|4|5|6");
    add(25, 4, "chkhalea", B::Flag, flag);
    add(25, 26, "chhoram1|chhoram2|chhoram3", B::Choice, "4,0|5,1|3,2");
    add(25, 100, "Memo3", B::Wide);
    // 26 Operations: the operand edits of each operation (only the chosen one's are filled)
    add(26, 8, "chopera1|chopera2|chopera3|chopera4|chopera5", B::Choice, "+|-|x|/|d");
    list(26, 2, {"txtsuma4", "txtsuma3", "txtsuma2", "txtsuma1"}, B::Text);
    for (const char* op : {"txtresta", "txtmulti", "txtdivi", "txtdivd"})
        series(26, 2, op, 1, 2, B::Text);
    add(26, 26, "chnumero1|chnumero2|chnumero3", B::Choice, "0|1|2");
    // 27 Panel
    list(27, 1,
         {"Image36|impanel1", "Image37|impanel2", "Image38|impanel3", "Image39|impanel4", "Image40|impanel5",
          "Image41|impanel6", "Image43|impanel7", "Image47|impanel8"},
         B::Image);
    add(27, 14, "Image71|imxfondopalneltx", B::Image);
    // 28 Links2
    list(28, 20,
         {"Edit4", "Edit7", "Edit11", "Edit13", "Edit15", "Edit32", "Edit31", "Edit30", "Edit29", "Edit17"},
         B::Text);
    list(28, 3,
         {"Edit2", "Edit10", "Edit12", "Edit14", "Edit16", "Edit28", "Edit27", "Edit26", "Edit25", "Edit24"},
         B::Text);
    add(28, 14, "imxboton|nomimxboton", B::Image);
    // 29 Text
    add(29, 100, "txdicta", B::Wide);
    add(29, 8, "tamtextos", B::Text);
    add(29, 14, "Image3|txtimtxt", B::Image);
    add(29, 18, "Panel48", B::Colour);
    add(29, 19, "Panel56", B::Colour);
    add(29, 30, "sfdicta", B::Flag, flag);
    add(29, 26, "moddicta1|moddicta2|moddicta3", B::Choice, "0|1|2");
    // 30 Tags2: the picture's position in two edits and in the picture itself
    series(30, 1, "Edit", 18, 23, B::Text);
    add(30, 14, "imxetiq2|nomimxetiq2", B::Image);
    add(30, 28, "imxetiq2x", B::Text);
    add(30, 29, "imxetiq2y", B::Text);
    add(30, 28, "imxetiq2", B::Left);
    add(30, 29, "imxetiq2", B::Top);
    series(30, 7, "Panel", 49, 54, B::Left);
    series(30, 19, "Panel", 49, 54, B::Top);
    add(30, 18, "etq2tam", B::Text);
    add(30, 26, "chetiq21|chetiq23|chetiq22", B::Choice, "0|1|2");
    // 31 Measure
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        add(31, k, "immedir" + n + "val", B::Text);
        add(31, 6 + k, "immedir" + n + "tx", B::Text);
        add(31, 18 + k, "immedir" + n + "|immedir" + n + "nome", B::Image);
    }
    add(31, 6, "medirtx", B::Text);
    add(31, 18, "medirtotal", B::Text);
    add(31, 14, "Image59|immedirtx", B::Image);
    // 32 Series
    for (int k = 1; k <= 4; ++k)
        add(32, k, "imserie" + std::to_string(k) + "|imserie" + std::to_string(k) + "tx", B::Image);
    add(32, 26, "chserie", B::Flag, "1|");
    // 33 Operations2: multiplication read from "2" and "6", stored "6"
    add(33, 2, "txalea1", B::Text);
    add(33, 3, "txalea2", B::Text);
    add(33, 26, "chalea2|chalea1|chalea23", B::Choice, "0|1|2");
    add(33, 8, "chalea7|chalea8|chalea5|chalea6|chalea3|chalea4|chalea9|chalea10|chalea11", B::Choice,
        "0|1|6,2|3|4|5|7|8|9");
    // 34 SortTexts
    add(34, 1, "txpalabra", B::Text);
    add(34, 8, "modoordea", B::Flag, flag);
    add(34, 26, "chordea2|chordea0|chordea1", B::Choice, "0|1|2");
    add(34, 14, "Image61|LabeledEdit8", B::Image);
    // 35 SortImages
    for (int k = 1; k <= 5; ++k)
        add(35, k, "imxordea" + std::to_string(k) + "|txordeaimx" + std::to_string(k), B::Image);
    add(35, 8, "modoordeaimx", B::Flag, flag);
    // 36 Symmetry: rows 0..6 of the grid
    for (int r = 0; r < 7; ++r)
        add(36, 1 + r, "pncadros", B::GridRow, std::to_string(r));
    add(36, 8, "chcadro1|chcadro2|chcadro3|chcadro4", B::Choice, "0|1|2|3");
    add(36, 26, "chcadroalea", B::Inverted, inverted);
    add(36, 18, "chcadroaleacor", B::Flag, flag);
    // 37 Pyramid
    series(37, 1, "txpira", 1, 6, B::Text);
    add(37, 100, "textopir", B::Wide);
    // 38 Template
    add(38, 100, "navplantilla", B::Wide);
    add(38, 2, "resplan", B::Text);
    add(38, 20, "botonplantillatx", B::Text);
    add(38, 3, "botonplantillair", B::Text);
    add(38, 14, "planimx|txplanimx", B::Image);
    add(38, 18, "corfondoplan", B::Colour);
    add(38, 19, "cortexplan", B::Colour);
    add(38, 30, "scorfondoplan", B::Flag, flag);
    add(38, 8, "opplan1|opplan2|opplan3|opplan4", B::Choice, "0|1|2|3");
    add(38, 33, "altimxplantilla", B::Text);
    // 39 Pairs2: twelve cards, sounds when slot 26 is "2", else pictures
    add(39, 26, "chparson", B::Flag, "2|1");
    for (int k = 1; k <= 12; ++k) {
        const std::string n = std::to_string(k);
        add(39, k, "parsonbp" + n + "|parsontx" + n, B::Sound);
        add(39, k, "par2imx" + n + "|par2label" + n, B::Image);
    }
    series(39, 19, "par2tx", 1, 6, B::Text);
    add(39, 28, "tempopar2", B::Text);
    add(39, 18, "fondopar2", B::Colour);
    add(39, 29, "carapar2", B::Colour);
    // 40, 41 Fractions
    series(40, 2, "editfrac", 1, 6, B::Text);
    add(40, 8, "modofrac1", B::ComboText, "+|-|x|/");
    add(40, 26, "chkfrac1|chkfrac2", B::Choice, "0|1");
    add(40, 14, "fracimaxe|fractexto", B::Image);
    add(41, 2, "editafrac1", B::Text);
    add(41, 3, "editafrac2", B::Text);
    add(41, 8, "modoafrac", B::ComboText, "+|-|x|/");
    add(41, 18, "chkafracigualden", B::Flag, flag);
    add(41, 26, "chkalfrac1|chkalfrac2", B::Choice, "0|1");
    // 42 Scheme
    add(42, 100, "textoesq", B::Wide);
    add(42, 8, "rbesq1|rbesq2|rbesq3", B::Choice, "0|1|2");
    // 43 Orthography
    add(43, 1, "palabra_ortograf", B::Text);
    add(43, 19, "otras_ortograf", B::Text);
    add(43, 100, "texto_ortograf", B::Wide);
    add(43, 14, "imxortograf|tximxortograf", B::Image);
    // 44 IdentifyImages2
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        add(44, k, "imx" + n + "_arrastra2|tximx" + n + "_arrastra2", B::Image);
        add(44, 5 + k, "texto" + n + "_arrastra2", B::Text);
        add(44, 17 + k, "iden2sonar" + n + "|txarr2son" + n, B::Sound);
    }
    // 45 Dictation
    add(45, 100, "texto_dictado", B::Wide);
    add(45, 9, "playson_dictado|son_dictado", B::Sound);
    add(45, 8, "chktexto_dictado", B::Flag, flag);
    add(45, 26, "chkerros_dictado", B::Flag, flag);
    add(45, 14, "imxdicta|tximxdicta", B::Image);
    // 46 Relations
    series(46, 1, "relacionatx", 1, 6, B::Text);
    series(46, 7, "relaciona2tx", 1, 6, B::Text);
    series(46, 19, "relaciona3tx", 1, 6, B::Text);
    // 47 Classify
    add(47, 1, "clasifica2catx1|clasifica2catx2|clasifica2catx3|clasifica2catx4", B::CommaList);
    series(47, 3, "clasifica2paltx", 1, 6, B::Text);
    series(47, 19, "clasifica2detx", 1, 6, B::Text);
    // 48 Sentences2
    series(48, 1, "frases2tx", 1, 5, B::Text);
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        add(48, 6 + k, "frases2sonbt" + n + "|frases2sontx" + n, B::Sound);
        add(48, 18 + k, "frases2imx" + n + "|frases2imxtx" + n, B::Image);
    }
    add(48, 26, "chfrases2", B::Flag, flag);
    // 49 Formulae: the characters of rows 0..5 (attributes and markers are written by the grid's hooks)
    for (int r = 0; r < 6; ++r)
        add(49, 7 + r, "datosformula", B::GridRow, std::to_string(r));
    // 50 Letters
    series(50, 1, "letrastx", 1, 3, B::Text);
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        add(50, 3 + k, "letrasuimx" + n + "|letrasimxtx" + n, B::Image);
        add(50, 9 + k, "letrasusonar" + n + "|letrasusontx" + n, B::Sound);
    }
    // 51 Memory
    add(51, 4, "cadros2imx1|cadros2imxtx1", B::Image);
    add(51, 5, "cadros2imx2|cadros2imxtx2", B::Image);
    add(51, 18, "cadros2txnumero", B::Text);
    add(51, 11, "cdr_visible", B::Flag, flag);
    add(51, 8, "chcadros2numeros", B::Flag, flag);
    add(51, 26, "chcadros2alea", B::Flag, flag);
    return t;
}

} // namespace tabrix::test
