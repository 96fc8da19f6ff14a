// Where the programs find tpl/: beside the executable, in the installed share folder, or in the
// source tree's data folder, in that order.
#include "util/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using tabrix::dataFolderFor;

namespace {

struct Tree {
    fs::path root = fs::temp_directory_path() / ("tabrix-datafolder-" + std::to_string(::getpid()));
    Tree() {
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
        fs::create_directories(root / "src" / "data");
    }
    ~Tree() { fs::remove_all(root); }
    std::string bin() const { return (root / "prefix" / "bin").string() + "/"; }
    std::string share() const { return (root / "prefix" / "share" / "tabrix").string() + "/"; }
    std::string data() const { return (root / "src" / "data").string(); }
};

} // namespace

TEST(DataFolder, TakesTheFirstPlaceThatHoldsTpl) {
    Tree t;
    // None holds tpl/: the program's folder, where the export will report the missing template.
    EXPECT_EQ(dataFolderFor(t.bin(), t.data()), t.bin());
    EXPECT_EQ(dataFolderFor("", ""), "");

    fs::create_directories(fs::path(t.data()) / "tpl");
    EXPECT_EQ(dataFolderFor(t.bin(), t.data()), t.data() + "/");

    fs::create_directories(fs::path(t.share()) / "tpl");
    EXPECT_EQ(dataFolderFor(t.bin(), t.data()), t.share());

    fs::create_directories(fs::path(t.bin()) / "tpl");
    EXPECT_EQ(dataFolderFor(t.bin(), t.data()), t.bin());
    // Without the trailing "/" the answer still ends in one.
    EXPECT_EQ(dataFolderFor(t.bin().substr(0, t.bin().size() - 1), ""), t.bin());
}

TEST(DataFolder, ExecutableFolderEndsInSlash) {
    const std::string folder = tabrix::executableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(DataFolder, InsideFolderComparesWholePathParts) {
    struct Case {
        const char* executable;
        const char* tree;
        bool inside;
    };
    const Case cases[] = {
        {"/b/tree/src/app/", "/b/tree", true},
        {"/b/tree/src/app", "/b/tree/", true},
        {"/b/tree", "/b/tree", true},
        {"/b/tree/../tree/src/", "/b/tree", true},
        {"/b/tree-2/src/app/", "/b/tree", false}, // a sibling whose name starts the same
        {"/b/src/app/", "/b/tree", false},
        {"/b/tree/../other/", "/b/tree", false},
        {"/usr/bin/", "/b/tree", false},
        {"/usr/bin/", "", false}, // a build that names no tree
        {"", "/b/tree", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tabrix::insideFolder(c.executable, c.tree), c.inside) << c.executable << " in " << c.tree;
}

TEST(DataFolder, ATestRunFromTheBuildTreeFallsBackToTheSourceData) {
    // This test program lives in the build tree, so it may use the source tree's data; an installed
    // program gets "" here (the install tests run one from outside the tree).
    EXPECT_TRUE(tabrix::runningFromBuildTree());
    const std::string data = tabrix::sourceDataFolder();
    ASSERT_FALSE(data.empty());
    EXPECT_TRUE(fs::is_directory(fs::path(data) / "tpl"));
}
