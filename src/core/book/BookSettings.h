#pragma once
#include <array>
#include <string>
#include <vector>

namespace tabrix {

// One entry of the book menu: the text shown and the target it opens.
struct MenuLink {
    std::string text;   // txmenuN
    std::string target; // txligaN
    bool operator==(const MenuLink&) const = default;
};

constexpr int kMenuLinkCount = 14;

// The book-wide settings that the book file stores in its <config> element. The book-properties sheet
// mirrors this struct field by field. Member initialisers are the values of a new book. Media fields
// hold the full reference the writer stores; the name a widget shows is derived with fileNameOf().
struct BookSettings {
    std::string tag;                 // txtag
    std::string recursos;            // txtdirrec: the resources folder of the book
    int idioma = 0;                  // interface language when saved; written, never read back
    std::string licencia;            // txtlicencia
    std::vector<std::string> adxuntos; // attached files
    std::string modo;                // tipolibro: book mode

    std::string corfondo = "ffffff";    // bcorfondo
    std::string corbanda = "ffffff";    // bcorbanda
    bool chbanda = false;               // band colour switch
    std::string cornavega = "ffffff";   // bcornave
    bool chbarra = false;               // navigation bar colour switch
    std::string cormensaxes = "000000"; // bcormensa
    std::string cortexto = "000000";    // bcortexto

    std::string titulo, subtitulo, autor, iden;

    std::string logo;      // full reference of the logo picture
    std::string saltologo; // link opened from the logo

    std::string imaxefondo;        // full reference of the background picture
    std::string fondox = "0";      // its x position (edit text)
    std::string fondoy = "0";      // its y position (edit text)
    std::string trpf = "100";      // its opacity in percent (edit text)

    std::string imbarra;    // full reference of the bar picture
    std::string aspectosup; // upper custom skin picture
    std::string aspectoinf; // lower custom skin picture
    bool chskin1 = false;   // skin 1 switch (kept across a new book)
    bool chskin2 = false;   // skin 2 switch (kept across a new book)

    std::string axuda; // help file reference or web address

    bool pel = false;        // mask
    bool informe = false;    // binfor: report
    bool botonson = false;   // bson: sound button
    bool maximizar = false;  // bmaxi
    bool desordenar = false; // desordenpax: shuffle the pages

    std::string sonido;         // soncontinuo: background sound, full reference
    std::string sonvol = "100"; // its volume
    bool chkrepiteson = false;  // repeat it

    std::string correcto;   // txtben: message for a solved page
    std::string benson;     // its sound, full reference
    bool chkben = true;     // the message is used
    std::string incorrecto; // txtmal
    std::string malson;
    bool chkmal = true;

    std::string caracteres;     // txcaracter
    bool chhorizontal = false;  // modomenu 1
    bool chdereita = false;     // modomenu 2
    std::array<MenuLink, kMenuLinkCount> liga{};
    std::string final_;         // txtenlacefinal: final link ("final" is a C++ identifier)

    bool operator==(const BookSettings&) const = default;

    // Back to the values of a new book. The two skin switches keep their state, as the editor does.
    void reset(const std::string& defaultResourceFolder, int languageIndex);
};

} // namespace tabrix
