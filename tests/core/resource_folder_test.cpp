// The resources folder: folder rules, file kinds, list masks, listing and import copies.
#include "resources/FileKind.h"
#include "resources/ResourceFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace tabrix {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempFolder {
    // The folder made by mkdtemp; str() gives it with a final "/", the form the resolved folder
    // texts in ResolveResourceFolder's cases take.
    fs::path path;
    TempFolder() {
        // mkdtemp replaces the six trailing X characters in place and creates the folder, so it
        // needs a writable buffer, which tmpl.data() gives.
        std::string tmpl = (fs::temp_directory_path() / "tabrix-res-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // The owner's bits are added back first because UnreadableFolderFails removes them, and
        // remove_all could not list or delete the folder's files without them; the error_code
        // overloads keep the destructor from throwing.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    std::string str() const { return path.string() + "/"; }
    // Written in binary so the content lands byte for byte; the temporary stream closes at the end
    // of the statement, so the file is whole before anything lists or reads it.
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path / name, std::ios::binary) << content;
    }
};

// Reads the whole file through stream-buffer iterators; a file that cannot be opened gives an
// empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Traced from the cases: a bare name is put under the book folder with a "/" added ("media"
// becomes "/home/u/book/media/"), an absolute text gets "/" only when it lacks one, empty text
// gives no folder, and an empty book folder leaves "media/".
TEST(ResourceFolder, ResolvesTheFolderText) {
    const struct {
        const char* text;
        const char* bookFolder;
        std::optional<std::string> folder;
    } cases[] = {
        {"media", "/home/u/book/", "/home/u/book/media/"},
        {"/data/media", "/home/u/book/", "/data/media/"},
        {"/data/media/", "/home/u/book/", "/data/media/"},
        {"media/", "/home/u/book/", "media/"}, // a "/" anywhere makes the text the folder itself
        {"", "/home/u/book/", std::nullopt},
        {"media", "", "media/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveResourceFolder(c.text, c.bookFolder), c.folder) << c.text;
}

// The kinds follow the four masks in ImportFilter's order: 1 image, 2 sound, 3 animation, 4 text,
// 0 none. Extensions match in any case; endings not in a mask ("aac", "wav", "ogv") are 0, a dot
// in a folder name ("/r.d/noext") or a final dot gives no extension, and a name that is only
// ".png" still counts.
TEST(ResourceFolder, FileKindByExtension) {
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"/r/a.jpg", 1},    {"/r/a.JPEG", 1}, {"a.gif", 1},      {"a.png", 1},
        {"a.jp", 1}, // found inside the image mask as it is written
        {"/r/SONG.MP3", 2}, {"a.ogg", 2},     {"a.acc", 2},      {"a.aac", 0},
        {"a.wav", 0},       {"clip.webm", 3}, {"a.swf", 3},      {"a.mp4", 3},
        {"a.ogv", 0},       {"page.html", 4}, {"page.htm", 4},   {"notes.txt", 4},
        {"README", 0},      {"name.", 0},     {"/r.d/noext", 0}, {"", 0},
        {"a.tar.png", 1},   {"/r/.png", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileKind(c.name), c.kind) << c.name;
        // IsMediaFile must agree with FileKind being non-zero for every case.
        EXPECT_EQ(IsMediaFile(c.name), c.kind != 0) << c.name;
    }
}

// A mask is a ";"-separated list of patterns where "*" takes any run and "?" exactly one
// character; case is ignored, the whole name must match ("a.jpg.txt" fails), an empty mask matches
// nothing and empty pieces between semicolons are skipped.
TEST(ResourceFolder, MaskMatching) {
    const struct {
        const char* name;
        std::string_view mask;
        bool match;
    } cases[] = {
        {"Photo 1.JPG", kImageMask, true},
        {"a.jpeg", kImageMask, true},
        {"a.jpg.txt", kImageMask, false},
        {"jpg", kImageMask, false},
        {"a.jp", kImageMask, false}, // the list matches whole patterns, unlike FileKind
        {"tune.acc", kSoundMask, true},
        {"tune.aac", kSoundMask, false},
        {"clip.WebM", kAnimationMask, true},
        {"x.html", kTextMask, true},
        {"x.htmlx", kTextMask, false},
        {"a1.png", "a?.png", true},
        {"a12.png", "a?.png", false},
        {"anything", "*", true},
        {"ab", "a*b*", true},
        {"x", "", false},
        {"x.png", ";;*.png;", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " / " << c.mask;
}

TEST(ResourceFolder, ListsMatchingFilesSorted) {
    TempFolder t;
    for (const char* name :
         {"zeta.png", "Alpha.PNG", "alpha.png", "beta.jpg", ".hidden.png", "song.mp3", "notes.txt", "b.gif"})
        t.write(name, "x");
    // A folder whose name fits the image mask must stay out of the listing.
    fs::create_directory(t.path / "folder.png"); // a folder is not a file
    // A link to a file is listed under its own name, while the dangling link, which reaches no
    // file, is left out.
    fs::create_symlink(t.path / "beta.jpg", t.path / "link.jpg");
    fs::create_symlink(t.path / "missing.jpg", t.path / "dangling.jpg");

    const FolderListing images = ListResourceFiles(t.str(), kImageMask);
    EXPECT_TRUE(images.ok);
    // The order is plain byte order of the names, so "Alpha.PNG" comes before "alpha.png" and
    // "b.gif" before "beta.jpg"; ".hidden.png" is left out.
    EXPECT_EQ(images.names, (std::vector<std::string>{"Alpha.PNG", "alpha.png", "b.gif", "beta.jpg",
                                                      "link.jpg", "zeta.png"}));
    EXPECT_EQ(ListResourceFiles(t.str(), kSoundMask).names, std::vector<std::string>{"song.mp3"});
    EXPECT_TRUE(ListResourceFiles(t.str(), kAnimationMask).names.empty());
    // The folder given without its final "/" lists the same.
    EXPECT_EQ(ListResourceFiles(t.path.string(), kTextMask).names, std::vector<std::string>{"notes.txt"});
}

TEST(ResourceFolder, MissingFolderIsEmpty) {
    TempFolder t;
    t.write("file.png", "x");
    // A folder that does not exist, a path naming a file and empty text all list nothing yet keep
    // ok true, so ok is false only when a folder exists and cannot be read.
    for (const std::string& folder : {t.str() + "nothing/", t.str() + "file.png", std::string()}) {
        const FolderListing missing = ListResourceFiles(folder, kImageMask);
        EXPECT_TRUE(missing.ok) << folder;
        EXPECT_TRUE(missing.names.empty()) << folder;
    }
}

TEST(ResourceFolder, UnreadableFolderFails) {
    TempFolder t;
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every folder; the unreadable case needs a user";
    t.write("a.png", "x");
    // With the owner's bits removed the folder cannot be listed; the TempFolder destructor puts
    // them back before removing it.
    fs::permissions(t.path, fs::perms::owner_all, fs::perm_options::remove);
    EXPECT_FALSE(ListResourceFiles(t.str(), kImageMask).ok);
}

TEST(ResourceFolder, ImportCopyReplacesAFileOfTheSameName) {
    TempFolder from, store;
    from.write("pic.png", "new picture");
    store.write("pic.png", "old");
    // The copy overwrites the file of the same name in the store and leaves the source as it was.
    EXPECT_TRUE(CopyIntoFolder((from.path / "pic.png").string(), store.str()));
    EXPECT_EQ(readAll(store.path / "pic.png"), "new picture");
    EXPECT_EQ(readAll(from.path / "pic.png"), "new picture");

    // Failures: no source, no target folder, and a file copied onto itself (which must stay whole).
    EXPECT_FALSE(CopyIntoFolder((from.path / "none.png").string(), store.str()));
    // A target folder that does not exist is not created; the copy fails.
    EXPECT_FALSE(CopyIntoFolder((from.path / "pic.png").string(), store.str() + "missing/"));
    EXPECT_FALSE(CopyIntoFolder((store.path / "pic.png").string(), store.str()));
    EXPECT_EQ(readAll(store.path / "pic.png"), "new picture");
}

TEST(ResourceFolder, ImportFilterJoinsTheFourMasks) {
    // A label, then "|", then the image, sound, animation and text masks joined by ";" in that
    // order.
    EXPECT_EQ(ImportFilter(),
              "IMG/AUDIO/VID/TXT|*.jpg;*.jpeg;*.gif;*.png;*.mp3;*.acc;*.ogg;*.swf;*.flv;*.mp4;"
              "*.f4v;*.webm;*.txt;*.htm;*.html");
}

} // namespace
} // namespace tabrix
