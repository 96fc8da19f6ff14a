// tabrix-cli publish, run as a program with its tpl/ folder beside it.
#include "book/BookWriter.h"
#include "publish_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace tabrix {
namespace {

namespace fs = std::filesystem;
using testing::readText;
using testing::run;
using testing::shellQuoted;

// The fixture copies the built command and the tpl fixture folder into one scratch bin folder, so
// the program finds its templates beside itself. It then saves a one-page book of type 29 whose
// picture has a blank in its name and lives in the book's "recursos" folder.
class PublishCli : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(scratch.str("bin"));
        fs::copy_file(TABRIX_CLI, cli);
        fs::copy(std::string(TABRIX_FIXTURES) + "/publish/tpl", scratch.str("bin/tpl"),
                 fs::copy_options::recursive);
        testing::writeText(scratch.str("libro/recursos/Foto 1.png"), "PNG");
        Book book;
        book.inicializar(0);
        book.settings.recursos = "recursos";
        book.settings.titulo = "Animais";
        book.PageCount = 1;
        book.at(1, 0) = "29";
        book.at(1, slot::Image) = "Foto 1.png";
        book.text(1, 0) = u"Ola";
        ASSERT_TRUE(gardalocal(book, scratch.str("libro/animais.kibe")).ok());
        // Running publish with no arguments is used as a probe: output containing "not yet" means
        // the command is not dispatched, and both tests skip.
        wired = run(shellQuoted(cli) + " publish 2>&1").find("not yet") == std::string::npos;
    }

    // stderr goes to err.txt, and the captured stdout is returned through out; the exit code is
    // taken from the wait status that run fills in.
    int publish(const std::string& args, std::string* out) {
        int status = -1;
        *out =
            run(shellQuoted(cli) + " publish " + args + " 2>" + shellQuoted(scratch.str("err.txt")), &status);
        return WEXITSTATUS(status);
    }

    testing::ScratchFolder scratch;
    std::string cli = scratch.str("bin/tabrix-cli");
    bool wired = false;
};

TEST_F(PublishCli, PublishesPacksAndReportsFailures) {
    if (!wired) GTEST_SKIP() << "tabrix-cli does not dispatch the publish command yet";
    std::string out;
    const std::string web = scratch.str("web");
    // Packing with --scorm and --attach writes the HTML page, a zip with a SCORM manifest and the
    // pictures in the "media" folder named by --resources.
    ASSERT_EQ(publish(shellQuoted(scratch.str("libro/animais.kibe")) + " --target " + shellQuoted(web) +
                          " --resources media --pack Animais --scorm --attach " +
                          shellQuoted(scratch.str("libro/recursos/Foto 1.png")),
                      &out),
              0)
        << readText(scratch.str("err.txt"));
    // stdout carries only the path of the published page, and the blank in the picture's name
    // becomes an underscore in both the copied file and the page's JSON.
    EXPECT_EQ(out, web + "/animais.html\n");
    EXPECT_TRUE(fs::exists(web + "/media/Foto_1.png")); // both folders were created
    EXPECT_NE(readText(web + "/animais.html").find("\"imaxe\":\"media/Foto_1.png\""), std::string::npos);
    // unzip -tq exits with 0 only when every entry of the archive tests good.
    EXPECT_EQ(std::system(("unzip -tq " + shellQuoted(web + "/animais.zip") + " >/dev/null").c_str()), 0);
    EXPECT_NE(run("unzip -Z1 " + shellQuoted(web + "/animais.zip")).find("imsmanifest.xml"),
              std::string::npos);
    // The progress report goes to stderr and must reach 100%.
    EXPECT_NE(readText(scratch.str("err.txt")).find("100%"), std::string::npos);

    // The template is missing: the system's message and a failure code.
    fs::remove(scratch.str("bin/tpl/html.tlm"));
    // With the page template gone, publishing fails with exit code 1 and the fixed error message.
    EXPECT_EQ(publish(shellQuoted(scratch.str("libro/animais.kibe")) + " --target " + shellQuoted(web), &out),
              1);
    EXPECT_NE(readText(scratch.str("err.txt")).find("ERROR: IMPOSSIBLE TO CREATE THE BOOK"),
              std::string::npos);

    // A book file that does not exist gives 1; a call with no book argument is a usage error and
    // gives 2.
    EXPECT_EQ(publish(shellQuoted(scratch.str("libro/nope.kibe")) + " --target " + shellQuoted(web), &out),
              1);
    EXPECT_EQ(publish("--target " + shellQuoted(web), &out), 2);
}

TEST_F(PublishCli, RefusesToOverwriteABookAndReportsMediaItCouldNotCopy) {
    if (!wired) GTEST_SKIP() << "tabrix-cli does not dispatch the publish command yet";
    const std::string source = scratch.str("libro/animais.kibe");
    const std::string saved = readText(source);
    std::string out;
    // Publishing into the book's own folder under the book's file name is refused in either letter
    // case, so the name comparison ignores case; the source stays byte for byte the same, and no
    // template is copied into that folder.
    for (const char* name : {"animais.kibe", "ANIMAIS.kibe"}) {
        EXPECT_EQ(publish(shellQuoted(source) + " --target " + shellQuoted(scratch.str("libro")) +
                              " --book-file " + std::string(name),
                          &out),
                  1)
            << name;
        EXPECT_NE(readText(scratch.str("err.txt")).find("would overwrite the book file"), std::string::npos);
        EXPECT_EQ(readText(source), saved);
        EXPECT_FALSE(fs::exists(scratch.str("libro/html.tlm"))); // nothing spread into the book's folder
    }

    // A file that is no book is refused, whatever the parser makes of it.
    testing::writeText(scratch.str("libro/empty.kibe"), "");
    testing::writeText(scratch.str("libro/page.kibe"), "<!DOCTYPE html>\n<html><body>x</body></html>\n");
    testing::writeText(scratch.str("libro/other.xml"), "<?xml version=\"1.0\"?>\n<project/>\n");
    // An empty file, an HTML page and another XML document are each refused with exit code 1 and
    // the checked message, before the target folder is created.
    for (const char* notABook : {"empty.kibe", "page.kibe", "other.xml"}) {
        EXPECT_EQ(publish(shellQuoted(scratch.str("libro/") + notABook) + " --target " +
                              shellQuoted(scratch.str("nothing")),
                          &out),
                  1)
            << notABook;
        EXPECT_NE(readText(scratch.str("err.txt")).find("non \xc3\xa9 correcto"), std::string::npos)
            << notABook;
        EXPECT_FALSE(fs::exists(scratch.str("nothing")));
    }

    // A missing picture and one that cannot be read (a folder under a picture's name): the rest is
    // published, both are listed, and the exit status says something went wrong.
    Book book;
    // This book names its pictures by absolute paths: one exists, one is missing, and one is a
    // folder standing under a picture's name, so it cannot be read as a file.
    book.inicializar(0);
    book.settings.recursos = scratch.str("libro/recursos/");
    book.PageCount = 3;
    book.at(1, 0) = "29";
    book.at(1, slot::Image) = scratch.str("libro/recursos/Foto 1.png");
    book.at(2, 0) = "29";
    book.at(2, slot::Image) = scratch.str("libro/recursos/perdida.png");
    book.at(3, 0) = "29";
    fs::create_directories(scratch.str("libro/recursos/rota.png"));
    book.at(3, slot::Image) = scratch.str("libro/recursos/rota.png");
    ASSERT_TRUE(gardalocal(book, scratch.str("libro/fotos.kibe")).ok());
    const std::string web = scratch.str("fotos_web");
    // Exit code 1 comes with stderr naming only the two failed pictures, while the good picture
    // and the page are still written.
    EXPECT_EQ(publish(shellQuoted(scratch.str("libro/fotos.kibe")) + " --resources recursos --target " +
                          shellQuoted(web),
                      &out),
              1);
    const std::string err = readText(scratch.str("err.txt"));
    EXPECT_NE(err.find("perdida.png"), std::string::npos) << err;
    EXPECT_NE(err.find("rota.png"), std::string::npos) << err;
    EXPECT_EQ(err.find("Foto 1.png"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(web + "/recursos/Foto_1.png"));
    EXPECT_TRUE(fs::exists(web + "/fotos.html"));
}

} // namespace
} // namespace tabrix
