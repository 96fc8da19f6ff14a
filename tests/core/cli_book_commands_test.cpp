// tabrix-cli check, resave and dump, run as the user runs them.
#include "publish_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

using namespace tabrix::testing;

namespace {

// Both paths come from the TABRIX_CLI and TABRIX_DATA macros, so every test runs the built program
// on the shipped sample whatever the working directory is.
const std::string kCli = TABRIX_CLI;
const std::string kSample = std::string(TABRIX_DATA) + "/samples/animals/animals.kibe";

// What one run left behind: the exit code, standard output and standard error.
struct Outcome {
    int code;
    std::string out, err;
};

// Standard output comes back from run, and the wait status is stored in status. Standard error
// goes through a file in the scratch folder, because the shell redirect is the only way it is
// captured here. Each call overwrites stderr.txt, so o.err holds only the latest run.
Outcome cli(const ScratchFolder& dir, const std::string& args) {
    int status = 0;
    const std::string errFile = dir.str("stderr.txt");
    Outcome o;
    o.out = run(shellQuoted(kCli) + " " + args + " 2>" + shellQuoted(errFile), &status);
    // A run ended by a signal has no exit status. The -1 then never equals the 0, 1 or 2 the tests
    // expect.
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.err = readText(errFile);
    return o;
}

} // namespace

TEST(CliBookCommands, CheckListsThePagesOfTheSample) {
    ScratchFolder dir;
    const Outcome o = cli(dir, "check " + shellQuoted(kSample));
    ASSERT_EQ(o.code, 0) << o.err;
    // The first line names the book and its page count. The two later lines checked are the
    // entries of the first page and the eighth page.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')), kSample + ": 8 pages");
    EXPECT_NE(o.out.find("\n1 2 ImageText\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\n8 18 Complete\n"), std::string::npos) << o.out;
}

TEST(CliBookCommands, ResaveWritesABookThatReadsTheSame) {
    ScratchFolder dir;
    // Resaving the sample and then resaving that copy must give identical files. A book this
    // program wrote resaves byte for byte, even if the first pass changed the sample's form.
    ASSERT_EQ(cli(dir, "resave " + shellQuoted(kSample) + " " + shellQuoted(dir.str("a.kibe"))).code, 0);
    ASSERT_EQ(cli(dir, "resave " + shellQuoted(dir.str("a.kibe")) + " " + shellQuoted(dir.str("b.kibe"))).code, 0);
    EXPECT_EQ(readText(dir.str("a.kibe")), readText(dir.str("b.kibe")));
    // The dump of the original and the dump of the twice-resaved copy must be equal, so nothing
    // the reader exposes is lost by saving.
    const Outcome first = cli(dir, "dump " + shellQuoted(kSample));
    const Outcome again = cli(dir, "dump " + shellQuoted(dir.str("b.kibe")));
    // Media keep their full references, so the resaved book names the same files.
    EXPECT_EQ(first.out, again.out);
}

TEST(CliBookCommands, DumpIsOneValidJsonObjectWithSlotsAndTexts) {
    ScratchFolder dir;
    const Outcome o = cli(dir, "dump " + shellQuoted(kSample));
    ASSERT_EQ(o.code, 0) << o.err;
    std::string why;
    EXPECT_TRUE(StrictJson::valid(o.out, &why)) << why;
    // rfind from position 0 returns 0 only when the output starts with this prefix.
    EXPECT_EQ(o.out.rfind("{\"pageCount\":8,\"currentPage\":1,\"settings\":{", 0), 0u);
    EXPECT_NE(o.out.find("\"titulo\":\"Farm animals\""), std::string::npos);
    // An older book names its media relative to its resources folder; the reader keeps full paths.
    EXPECT_NE(o.out.find("\"logo\":\"" + std::string(TABRIX_DATA) + "/samples/animals/recursos/logo.png\""),
              std::string::npos);
    EXPECT_NE(o.out.find("{\"record\":2,\"slots\":{\"0\":\"1\","), std::string::npos);
    EXPECT_NE(o.out.find("\"texts\":{\"0\":\"Listen to the sound and choose the animal.\"}"), std::string::npos);
}

TEST(CliBookCommands, FailuresGiveAMessageAndAnExitCode) {
    ScratchFolder dir;
    // The file stops inside an open <config> element. Reading it fails, and the parser's
    // end-of-tag text follows the file-name message.
    writeText(dir.str("broken.kibe"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kib version=\"5.6.3\"><config>");
    struct Case {
        std::string args;
        int code;
        std::string err;
    } cases[] = {
        {"", 2, "usage: tabrix-cli COMMAND"},
        {"frobnicate", 2, "unknown command 'frobnicate'"},
        {"check", 2, "usage: tabrix-cli check BOOK"},
        {"resave " + shellQuoted(kSample), 2, "usage: tabrix-cli resave IN OUT"},
        {"check " + shellQuoted(dir.str("missing.kibe")), 1, "O arquivo :: missing.kibe :: non é correcto. Comprobe a sintaxi"},
        {"dump " + shellQuoted(dir.str("broken.kibe")), 1, "O arquivo :: broken.kibe :: non é correcto. Comprobe a sintaxi\nEnd of tag"},
        {"resave " + shellQuoted(kSample) + " " + shellQuoted(dir.str("no/such/folder/x.kibe")), 1,
         "ERROR: IMPOSSIBLE TO CREATE THE BOOK"},
    };
    // Wrong usage exits with 2, and a book that cannot be read or written exits with 1. Each case
    // only asks that its message appear somewhere in standard error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Outcome o = cli(dir, c.args);
        EXPECT_EQ(o.code, c.code);
        EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
    }
}
