// File names of the export: sanitising, the sheet's name rules and the list of files to copy.
#include "publish/ExportFields.h"
#include "publish/ExportFileList.h"
#include "publish/SanitizeFileName.h"

#include <gtest/gtest.h>

namespace tabrix::publish {
namespace {

// Each input goes through SanitizeFileName. The cases show a space becoming "_", "ñ" becoming
// "nn", "à" becoming "_a", "À" becoming "A" and "Ü" becoming "UU". A character outside the table,
// such as "Ï", passes unchanged, and an empty name stays empty.
TEST(SanitizeFileName, ReplacesTheTableInOrder) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Mi foto ñ.jpg", "Mi_foto_nn.jpg"},
        {"Ü.png", "UU.png"},
        {"Foto 1.png", "Foto_1.png"},
        {"àáâãä", "_a_a_a_a_a"},
        {"èéêë ìíîï", "_e_e_e_e__i_i_i_i"},
        {"òóôõö ùúû ü", "_o_o_o_o_o__u_u_u_uu"},
        {"ÀÁÂÃÄ ÈÉÊË ÌÍÎ ÒÓÔ", "AAAAA_EEEE_III_OOO"},
        {"ÕÖ ÙÚÛ", "_O_O__U_U_U"},
        {"çÇñÑ", "ccCCnnNN"},
        {"nº 3ª", "n_o_3_a"},
        {"Ïsla.png", "Ïsla.png"}, // not in the table
        {"plain_name-1.mp3", "plain_name-1.mp3"},
        {"", ""},
    };
    // The input is streamed after a failure so that the failing case names itself.
    for (const auto& c : cases)
        EXPECT_EQ(SanitizeFileName(c.in), c.out) << c.in;
}

TEST(SanitizeFileName, ExportedNameDropsTheFolder) {
    // Everything up to the last "/" is dropped and only the file name is sanitised.
    EXPECT_EQ(exportedName("/home/ana/libro/recursos/Mi foto ñ.jpg"), "Mi_foto_nn.jpg");
    // With no folder the whole name is sanitised; "ó" gives "_o".
    EXPECT_EQ(exportedName("só nome.png"), "s_o_nome.png");
}

// The empty name and "/r/", a folder with no file name, are not added, "/r/b.png" is kept once,
// and the items come back sorted.
TEST(ExportFileList, SortedOnceAndSkipsEmptyNames) {
    ExportFileList list;
    for (const char* r : {"/r/b.png", "/r/a.png", "/r/b.png", "", "/r/", "http://x.org/v.mp4"})
        list.copiarec(r);
    EXPECT_EQ(list.items(), (std::vector<std::string>{"/r/a.png", "/r/b.png", "http://x.org/v.mp4"}));
}

TEST(ExportFields, NameRulesOfTheSheet) {
    Book book;
    ExportFields f;
    f.nlibro = "historia";
    // The exit handler adds ".kib" when it is missing. Because the book has no name yet, it also
    // copies the name as typed into bookName.
    nlibroExit(f, book);
    EXPECT_EQ(f.nlibro, "historia.kib");
    EXPECT_EQ(book.bookName, "historia"); // an unnamed book takes the name as typed
    // The page name is the book name without ".kib", plus ".html".
    nlibroChange(f);
    EXPECT_EQ(f.txthtml, "historia.html");

    f.txthtml = "portada";
    // A name without an extension gets ".html", while ".htm" is kept as typed.
    txthtmlExit(f);
    EXPECT_EQ(f.txthtml, "portada.html"); // a web page, not ".text"
    f.txthtml = "portada.htm";
    txthtmlExit(f);
    EXPECT_EQ(f.txthtml, "portada.htm");

    f.empa = true;
    empaClick(f);
    EXPECT_EQ(f.txtempa, "historia.zip");
    f.txtempa = "paquete.tar";
    // Any other extension is replaced by ".zip", and a name with none gets ".zip" added.
    txtempaExit(f);
    EXPECT_EQ(f.txtempa, "paquete.zip");
    f.txtempa = "paquete";
    txtempaExit(f);
    EXPECT_EQ(f.txtempa, "paquete.zip");
    f.empa = false;
    empaClick(f);
    EXPECT_EQ(f.txtempa, "");

    // An empty book name leaves the page name empty.
    f.nlibro.clear();
    nlibroChange(f);
    EXPECT_EQ(f.txthtml, "");
}

TEST(ExportFields, SheetOpensWithTheBooksValues) {
    Book book;
    book.bookName = "ciencias";
    book.BookFolder = "/home/ana/libros/";
    book.filePath = "/home/ana/libros/ciencias.kibe";
    book.settings.adxuntos = {"/home/ana/guia.pdf"};
    book.settings.licencia = "CC BY";
    ExportFields f;
    // The sheet takes nlibro from bookName plus ".kib" and nalmacen from the third argument. It
    // builds donde from the folder of filePath plus bookName and "_web/".
    TabSheet5Show(f, book, "recursos", "/tmp/");
    EXPECT_EQ(f.nlibro, "ciencias.kib");
    EXPECT_EQ(f.nalmacen, "recursos");
    EXPECT_EQ(f.donde, "/home/ana/libros/ciencias_web/"); // beside the book, never its own folder
    EXPECT_EQ(f.adxuntos, book.settings.adxuntos);
    EXPECT_EQ(f.txtlicencia, "CC BY");

    // A new book, after another was open: the folder of that book is not the new book's.
    for (const char* lastOpened : {"", "/home/ana/libros/"}) {
        ExportFields g;
        Book fresh;
        fresh.BookFolder = lastOpened;
        TabSheet5Show(g, fresh, "", "/tmp/");
        EXPECT_EQ(g.donde, "/tmp/book_web/") << lastOpened;
        EXPECT_EQ(g.nlibro, "");
    }
}

} // namespace
} // namespace tabrix::publish
