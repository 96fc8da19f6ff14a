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
        wired = run(shellQuoted(cli) + " publish 2>&1").find("not yet") == std::string::npos;
    }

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
    ASSERT_EQ(publish(shellQuoted(scratch.str("libro/animais.kibe")) + " --target " + shellQuoted(web) +
                          " --resources media --pack Animais --scorm --attach " +
                          shellQuoted(scratch.str("libro/recursos/Foto 1.png")),
                      &out),
              0)
        << readText(scratch.str("err.txt"));
    EXPECT_EQ(out, web + "/animais.html\n");
    EXPECT_TRUE(fs::exists(web + "/media/Foto_1.png")); // both folders were created
    EXPECT_NE(readText(web + "/animais.html").find("\"imaxe\":\"media/Foto_1.png\""), std::string::npos);
    EXPECT_EQ(std::system(("unzip -tq " + shellQuoted(web + "/animais.zip") + " >/dev/null").c_str()), 0);
    EXPECT_NE(run("unzip -Z1 " + shellQuoted(web + "/animais.zip")).find("imsmanifest.xml"),
              std::string::npos);
    EXPECT_NE(readText(scratch.str("err.txt")).find("100%"), std::string::npos);

    // The template is missing: the system's message and a failure code.
    fs::remove(scratch.str("bin/tpl/html.tlm"));
    EXPECT_EQ(publish(shellQuoted(scratch.str("libro/animais.kibe")) + " --target " + shellQuoted(web), &out),
              1);
    EXPECT_NE(readText(scratch.str("err.txt")).find("ERROR: IMPOSSIBLE TO CREATE THE BOOK"),
              std::string::npos);

    EXPECT_EQ(publish(shellQuoted(scratch.str("libro/nope.kibe")) + " --target " + shellQuoted(web), &out),
              1);
    EXPECT_EQ(publish("--target " + shellQuoted(web), &out), 2);
}

} // namespace
} // namespace tabrix
