// A whole export on disk: folders, copies, the exported book file, the page, the zip and SCORM.
#include "book/BookWriter.h"
#include "publish/Export.h"
#include "publish/ExportMessages.h"
#include "publish_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace tabrix::publish {
namespace {

namespace fs = std::filesystem;
using testing::readText;
using testing::run;
using testing::shellQuoted;
using testing::writeText;

// Fixture for the export tests. It builds a three-page book whose media sit in a scratch book
// folder, copies the fixture template into the program folder, fills the export fields, and wires
// an environment that records every progress value and every question. Each test then calls Export
// and checks what landed on disk.
class ExportTest : public ::testing::Test {
  protected:
    // Each run starts from a fresh scratch folder. The template copy comes first because Export
    // reads tpl/ from env.programFolder: with tpl/html.tlm gone, WriteFailuresAreReported gets
    // BookNotCreated.
    void SetUp() override {
        fs::create_directories(program + "tpl");
        fs::copy(std::string(TABRIX_FIXTURES) + "/publish/tpl", program + "tpl", fs::copy_options::recursive);
        // The space and the "ñ" in this name let the tests check that the copy is renamed
        // Mi_foto_nn.jpg while the source keeps its own name.
        writeText(res + "Mi foto ñ.jpg", "JPEGDATA");
        writeText(res + "son.mp3", "MP3DATA");
        // 4000 identical bytes compress well, so the zip test can expect this attachment to be
        // deflated rather than stored.
        writeText(res + "guia.txt", std::string(4000, 'g'));
        // The logo lives outside the book's resource folder, so the export has to fetch it from
        // there and publish it as recursos/UU.png.
        writeText(scratch.str("fora/Ü.png"), "PNGDATA");

        book.PageCount = 3;
        book.CurrentPage = 1;
        book.settings.titulo = "O mar";
        book.settings.logo = scratch.str("fora/Ü.png");
        // Slot 0 holds the page type, which pageProperties in the JSON tests turns into "tipo".
        // Page 1 is a type-29 page with an image and a text.
        book.at(1, 0) = "29";
        book.at(1, slot::Image) = res + "Mi foto ñ.jpg";
        book.text(1, 0) = u"Ola";
        book.at(2, 0) = "21";
        book.at(2, 1) = res + "son.mp3";
        book.at(2, 13) = res + "missing.mp3"; // a reference to nothing: skipped
        book.at(3, 0) = "2";
        book.at(3, slot::Image) = res + "Mi foto ñ.jpg"; // shared: copied once

        // Export writes its normalised names back into these fields. "Libro Mar" becomes
        // libro_mar.kib for nlibro and libro_mar.html for txthtml.
        fields.donde = target;
        fields.nlibro = "Libro Mar";
        fields.nalmacen = "recursos/";
        fields.txthtml = "Libro Mar";
        // nope.pdf is never written, so it is the missing attachment that
        // MediaThatCannotBeCopiedAreListed expects in notCopied.
        fields.adxuntos = {res + "guia.txt", res + "nope.pdf"};

        env.programFolder = program;
        env.currentFolder = scratch.str();
        env.languageCode = "GAL";
        // Keeping every value lets the first test check that progress never goes down and ends at
        // 100.
        env.progress = [this](int p) { progress.push_back(p); };
        // Every question's message id is recorded. The reply is the fixture's answer flag, so
        // FolderQuestions can decline with answer = false.
        env.confirm = [this](int message, const std::string&) {
            questions.push_back(message);
            return answer;
        };
        // The target already exists, so a default run asks only ResourcesMissing, for recursos/
        // inside it, and not TargetMissing.
        fs::create_directories(target);
    }

    // Lists entry names in archive order, one per line as unzip -Z1 prints them, so tests can
    // compare the exact order. This needs unzip on the PATH.
    std::vector<std::string> zipNames(const std::string& zip) {
        std::vector<std::string> names;
        std::istringstream in(run("unzip -Z1 " + shellQuoted(zip)));
        for (std::string line; std::getline(in, line);)
            names.push_back(line);
        return names;
    }

    // Archive name -> compression method as unzip reports it ("Stored", "Defl:N").
    std::map<std::string, std::string> zipMethods(const std::string& zip) {
        // Keyed by name, so a test can look up one entry regardless of its position in the
        // archive.
        std::map<std::string, std::string> methods;
        std::istringstream in(run("unzip -v " + shellQuoted(zip)));
        for (std::string line; std::getline(in, line);) {
            std::istringstream cols(line);
            std::string length, method, size, cmpr, date, time, crc, name;
            // unzip -v prints seven columns and then the name, which may hold spaces, so the rest
            // of the line is read whole. Header, separator and totals lines are skipped because
            // they fail this parse or their first column does not start with a digit.
            if (cols >> length >> method >> size >> cmpr >> date >> time >> crc &&
                std::getline(cols >> std::ws, name) && !length.empty() &&
                std::isdigit(static_cast<unsigned char>(length[0])))
                methods[name] = method;
        }
        return methods;
    }

    // Must stay declared before program, res and target: members initialise in declaration order,
    // and those three call scratch.str.
    testing::ScratchFolder scratch;
    std::string program = scratch.str("prog/");
    std::string res = scratch.str("libro/recursos/");
    std::string target = scratch.str("web/");
    Book book;
    ExportFields fields;
    ExportEnvironment env;
    std::vector<int> progress, questions;
    // True by default, so every folder question in the other tests is answered yes.
    bool answer = true;
};

TEST_F(ExportTest, PublishesFolderBookFileAndPage) {
    // Default run: existing target, no recursos/ yet, no zip, page enabled.
    const ExportResult r = Export(book, fields, env);
    ASSERT_TRUE(r.ok()) << r.text << " " << r.detail;
    EXPECT_EQ(r.message, msg::Finalized);
    // The target exists, so only the resources folder is asked about, and only once.
    EXPECT_EQ(questions, (std::vector<int>{msg::ResourcesMissing}));
    EXPECT_EQ(fields.nlibro, "libro_mar.kib");
    EXPECT_EQ(fields.txthtml, "libro_mar.html");
    EXPECT_EQ(r.pagePath, target + "libro_mar.html");
    EXPECT_TRUE(r.htmlExported);

    // Copies get sanitised names: the space becomes "_" and "ñ" becomes "nn". The logo from
    // outside the book lands as UU.png.
    EXPECT_EQ(readText(target + "recursos/Mi_foto_nn.jpg"), "JPEGDATA");
    EXPECT_EQ(readText(target + "recursos/UU.png"), "PNGDATA");
    EXPECT_EQ(readText(target + "recursos/son.mp3"), "MP3DATA");
    EXPECT_TRUE(fs::exists(target + "recursos/guia.txt"));
    // The reference to a missing file is skipped instead of failing the export.
    EXPECT_FALSE(fs::exists(target + "recursos/missing.mp3"));

    const std::string kib = readText(target + "libro_mar.kib");
    // The exported book file is written as version 4.1, and its media references are bare file
    // names, as the next check shows.
    EXPECT_NE(kib.find("<kib version=\"4.1\">"), std::string::npos);
    EXPECT_NE(kib.find(">Mi_foto_nn.jpg<"), std::string::npos);
    EXPECT_NE(kib.find("<recursos>recursos</recursos>"), std::string::npos) << kib;
    EXPECT_NE(kib.find("<adxuntos>guia.txt</adxuntos>"), std::string::npos) << kib;
    // No absolute source path survives in the exported book file; every reference was rewritten.
    EXPECT_EQ(kib.find(res), std::string::npos); // no full paths left

    const std::string page = readText(r.pagePath);
    EXPECT_NE(page.find("<title>O mar</title>"), std::string::npos);
    EXPECT_NE(page.find("\"imaxe\":\"recursos/Mi_foto_nn.jpg\""), std::string::npos);
    EXPECT_NE(page.find("\"idioma\":\"GAL\""), std::string::npos);
    EXPECT_NE(page.find("data-panel=\"2\" data-page=\"3\""), std::string::npos);
    EXPECT_NE(page.find("cltexto-b"), std::string::npos);
    // No "[[" left means every template placeholder was replaced.
    EXPECT_EQ(page.find("[["), std::string::npos);
    // The player script is copied byte for byte from the program's tpl/sckib, and the template
    // html.tlm is published beside the page.
    EXPECT_EQ(readText(target + "sckib/kib.js"), readText(program + "tpl/sckib/kib.js"));
    EXPECT_TRUE(fs::exists(target + "sckib/img/icon.png"));
    EXPECT_TRUE(fs::exists(target + "html.tlm"));

    ASSERT_FALSE(progress.empty());
    // is_sorted accepts repeated values, so progress may report the same value twice but never a
    // lower one.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(ExportTest, ZipStoresMediaAndDeflatesTheRest) {
    // Packing on with package name "Paquete"; the archive becomes paquete.zip in the target.
    fields.empa = true;
    fields.txtempa = "Paquete";
    const ExportResult r = Export(book, fields, env);
    ASSERT_TRUE(r.ok()) << r.detail;
    const std::string zip = target + "paquete.zip";
    EXPECT_EQ(r.zipPath, zip);
    // unzip -t checks every entry's CRC, so a corrupt archive fails here before the name checks.
    EXPECT_EQ(system(("unzip -tq " + shellQuoted(zip) + " >/dev/null").c_str()), 0);

    // The order is part of the result: resources first with the logo leading, then the page, the
    // template, the player files, and the book file last.
    EXPECT_EQ(zipNames(zip), (std::vector<std::string>{"recursos/UU.png", "recursos/Mi_foto_nn.jpg",
                                                       "recursos/guia.txt", "recursos/son.mp3",
                                                       "libro_mar.html", "html.tlm", "sckib/img/icon.png",
                                                       "sckib/kib.css", "sckib/kib.js", "libro_mar.kib"}));
    const auto methods = zipMethods(zip);
    // Already compressed media (jpg, mp3, png) are stored. Text is deflated.
    EXPECT_EQ(methods.at("recursos/Mi_foto_nn.jpg"), "Stored");
    EXPECT_EQ(methods.at("recursos/son.mp3"), "Stored");
    EXPECT_EQ(methods.at("sckib/img/icon.png"), "Stored");
    // rfind with position 0 is a prefix test, because unzip reports the deflate level after
    // "Defl", e.g. "Defl:N".
    EXPECT_EQ(methods.at("recursos/guia.txt").rfind("Defl", 0), 0u);
    EXPECT_EQ(methods.at("libro_mar.html").rfind("Defl", 0), 0u);
    EXPECT_EQ(methods.at("libro_mar.kib").rfind("Defl", 0), 0u);
    EXPECT_EQ(run("unzip -p " + shellQuoted(zip) + " recursos/Mi_foto_nn.jpg"), "JPEGDATA");
}

TEST_F(ExportTest, ScormWithBuiltInFilesAndWithTheProgramsOwn) {
    fields.empa = true;
    // A package name that already ends in .zip is used as is.
    fields.txtempa = "scorm.zip";
    fields.chscorm = true;
    // edlomes names a metadata file that goes into the package as lom.xml and is referenced from
    // the manifest.
    fields.edlomes = scratch.str("lom.xml");
    writeText(fields.edlomes, "<lom/>");
    ASSERT_TRUE(Export(book, fields, env).ok());
    const std::string zip = target + "scorm.zip";
    // What a student needs and nothing more: no book file, no template.
    EXPECT_EQ(zipNames(zip), (std::vector<std::string>{
                                 "recursos/UU.png", "recursos/Mi_foto_nn.jpg", "recursos/guia.txt",
                                 "recursos/son.mp3", "libro_mar.html", "sckib/img/icon.png", "sckib/kib.css",
                                 "sckib/kib.js", "scormkib.js", "lom.xml", "imsmanifest.xml"}));
    const std::string manifest = run("unzip -p " + shellQuoted(zip) + " imsmanifest.xml");
    EXPECT_NE(manifest.find("identifier=\"KIB\""), std::string::npos);
    EXPECT_NE(manifest.find("href=\"libro_mar.html\""), std::string::npos);
    // The platform lists the course by the organization's title, the book's own.
    EXPECT_NE(manifest.find("<organization identifier=\"TOC1\">\n      <title>O mar</title>"),
              std::string::npos)
        << manifest;
    EXPECT_NE(manifest.find(
                  "<item identifier=\"ITEM1\" identifierref=\"RESOURCE1\">\n        <title>O mar</title>"),
              std::string::npos);
    EXPECT_NE(manifest.find("<adlcp:location>lom.xml</adlcp:location>"), std::string::npos);
    // Manifest file entries are separated by "\r". Resources come first and the SCORM files last.
    EXPECT_NE(manifest.find("<file href=\"recursos/guia.txt\" />\r<file href=\"recursos/son.mp3\" />\r"),
              std::string::npos);
    EXPECT_NE(manifest.find("<file href=\"scormkib.js\" />\r<file href=\"lom.xml\" />\r"), std::string::npos);
    EXPECT_EQ(manifest.find("[["), std::string::npos);
    EXPECT_FALSE(fs::exists(target + "imsmanifest.xml"));
    EXPECT_NE(run("unzip -p " + shellQuoted(zip) + " scormkib.js").find("function kib_sc"),
              std::string::npos);
    EXPECT_NE(readText(target + "libro_mar.html").find("src=\"scormkib.js\""), std::string::npos);
    // The page in the folder names the script too: the folder holds the same script as the package.
    EXPECT_EQ(readText(target + "scormkib.js"), run("unzip -p " + shellQuoted(zip) + " scormkib.js"));

    // Files of the program's tpl/scorm win over the built-in ones.
    writeText(program + "tpl/scorm/scormkib.js", "// own script");
    // A program-supplied manifest with three placeholders. The expected result shows them filled
    // with the page name, the title, and again the title.
    writeText(program + "tpl/scorm/imsmanifest.xml", "<m>[[nomeweb]]|[[titulo]]|[[nomekib]]</m>");
    // The second run has no metadata file.
    fields.edlomes.clear();
    ASSERT_TRUE(Export(book, fields, env).ok());
    EXPECT_EQ(run("unzip -p " + shellQuoted(zip) + " scormkib.js"), "// own script");
    EXPECT_EQ(run("unzip -p " + shellQuoted(zip) + " imsmanifest.xml"), "<m>libro_mar.html|O mar|O mar</m>");
    // The folder's copy of the script is replaced along with the packaged one.
    EXPECT_EQ(readText(target + "scormkib.js"), "// own script");
}

// Every script the published page names is in the published folder, packed or not, SCORM or not.
TEST_F(ExportTest, ThePageFindsItsScormScriptInTheFolder) {
    // Every combination of packing and SCORM.
    const struct { bool pack, scorm; } cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
    for (const auto& c : cases) {
        // The target is wiped each round so a scormkib.js left by a SCORM round cannot satisfy a
        // later round's checks.
        fs::remove_all(target);
        fs::create_directories(target);
        fields.empa = c.pack;
        // Without packing, the package name is left empty.
        fields.txtempa = c.pack ? "libro.zip" : "";
        fields.chscorm = c.scorm;
        ASSERT_TRUE(Export(book, fields, env).ok());
        const std::string page = readText(target + "libro_mar.html");
        const bool named = page.find("src=\"scormkib.js\"") != std::string::npos;
        EXPECT_EQ(named, c.scorm) << c.pack;
        EXPECT_EQ(fs::exists(target + "scormkib.js"), c.scorm) << c.pack;
        if (c.scorm) {
            EXPECT_NE(readText(target + "scormkib.js").find("function kib_sc"), std::string::npos);
        }
    }
}

TEST_F(ExportTest, MediaStraightIntoTheTargetAndNeverOntoThemselves) {
    // The resources folder of the book is the target: files there are not copied onto themselves,
    // and one whose name needs sanitising gets its sanitised copy.
    fields.donde = scratch.str("libro/");
    // Without a trailing slash, the name still denotes the resources folder, which here is the
    // book's own recursos/.
    fields.nalmacen = "recursos";
    fields.empa = true;
    fields.txtempa = "p.zip";
    ASSERT_TRUE(Export(book, fields, env).ok());
    // Files already in the target are left as they were, not truncated by copying onto themselves.
    EXPECT_EQ(readText(res + "son.mp3"), "MP3DATA");
    EXPECT_EQ(readText(res + "Mi foto ñ.jpg"), "JPEGDATA");
    // Only the name that needs sanitising produces a second file beside the original.
    EXPECT_EQ(readText(res + "Mi_foto_nn.jpg"), "JPEGDATA");
    const auto names = zipNames(scratch.str("libro/p.zip"));
    EXPECT_NE(std::find(names.begin(), names.end(), "recursos/son.mp3"), names.end());

    // No resources folder name: media sit beside the page and have no folder in the zip.
    fields.donde = target;
    // An empty resources folder name puts media beside the page.
    fields.nalmacen.clear();
    ASSERT_TRUE(Export(book, fields, env).ok());
    EXPECT_TRUE(fs::exists(target + "Mi_foto_nn.jpg"));
    const auto flat = zipNames(target + "p.zip");
    // The zip keeps its usual order, with the logo first, but the entry has no folder prefix.
    EXPECT_EQ(flat.front(), "UU.png");
    EXPECT_NE(readText(target + "libro_mar.html").find("\"imaxe\":\"Mi_foto_nn.jpg\""), std::string::npos);
}

TEST_F(ExportTest, NamesAndSwitches) {
    fields.empa = true; // but no package name: no zip
    fields.txtempa.clear();
    fields.nlibro = ".kib";
    ASSERT_TRUE(Export(book, fields, env).ok());
    // Export switches packing off when there is no package name.
    EXPECT_FALSE(fields.empa);
    // The book file extension is added even to a name that is only ".kib", giving ".kib.kib".
    EXPECT_TRUE(fs::exists(target + ".kib.kib"));
    for (const auto& e : fs::directory_iterator(target))
        EXPECT_NE(e.path().extension(), ".zip");

    fields.nlibro.clear();
    // With no name in the fields and none in the book, the export fails with TitleMissing.
    book.bookName.clear();
    const ExportResult r = Export(book, fields, env);
    EXPECT_EQ(r.status, ExportStatus::Failed);
    EXPECT_EQ(r.message, msg::TitleMissing);

    // Without the web page, only media and the book file are written.
    fields.nlibro = "solo";
    // sihtml off skips the page even though a page name is given.
    fields.sihtml = false;
    fields.txthtml = "solo.html";
    const ExportResult noPage = Export(book, fields, env);
    ASSERT_TRUE(noPage.ok());
    EXPECT_FALSE(noPage.htmlExported);
    EXPECT_FALSE(fs::exists(target + "solo.html"));
    EXPECT_TRUE(fs::exists(target + "solo.kib"));
}

TEST_F(ExportTest, FolderQuestions) {
    // A folder that does not exist yet, one level below an existing one.
    fields.donde = scratch.str("novo");
    answer = false;
    ExportResult r = Export(book, fields, env);
    EXPECT_EQ(r.status, ExportStatus::Cancelled);
    EXPECT_EQ(questions, (std::vector<int>{msg::TargetMissing}));
    // Declining the question leaves nothing on disk.
    EXPECT_FALSE(fs::exists(scratch.str("novo")));

    answer = true;
    questions.clear();
    r = Export(book, fields, env);
    EXPECT_TRUE(r.ok());
    // After a yes, the new folder's recursos/ is missing too, so a second question follows.
    EXPECT_EQ(questions, (std::vector<int>{msg::TargetMissing, msg::ResourcesMissing}));
    EXPECT_TRUE(fs::exists(scratch.str("novo/recursos/son.mp3")));

    fields.donde = scratch.str("a/b/c"); // one level only
    r = Export(book, fields, env);
    EXPECT_EQ(r.message, msg::TargetNotCreated);

    fields.donde = target;
    // A nested resources name is not created, just like a nested target.
    fields.nalmacen = "x/y";
    r = Export(book, fields, env);
    EXPECT_EQ(r.message, msg::ResourcesNotCreated);
}

TEST_F(ExportTest, WriteFailuresAreReported) {
    // A folder stands where the page should go: the export fails with 123 but finishes its work.
    fs::create_directories(target + "libro_mar.html");
    fields.empa = true;
    fields.txtempa = "p.zip";
    ExportResult r = Export(book, fields, env);
    EXPECT_EQ(r.status, ExportStatus::Failed);
    EXPECT_EQ(r.message, msg::BookNotCreated);
    EXPECT_FALSE(r.htmlExported);
    // The book file and the package are still written after the page fails.
    EXPECT_TRUE(fs::exists(target + "libro_mar.kib"));
    EXPECT_TRUE(fs::exists(target + "p.zip"));
    // Later steps need the page path free again.
    fs::remove(target + "libro_mar.html");

    // No template anywhere.
    fs::remove(program + "tpl/html.tlm");
    r = Export(book, fields, env);
    EXPECT_EQ(r.message, msg::BookNotCreated);

    // The package cannot be written.
    fs::copy(std::string(TABRIX_FIXTURES) + "/publish/tpl/html.tlm", program + "tpl/html.tlm");
    fs::remove(target + "p.zip");
    // A non-empty folder at the zip's path cannot be replaced by the archive, and the failure
    // detail names it.
    fs::create_directories(target + "p.zip/inside");
    r = Export(book, fields, env);
    EXPECT_EQ(r.message, msg::BookNotCreated);
    EXPECT_NE(r.detail.find("p.zip"), std::string::npos);
}

TEST_F(ExportTest, NeverOverwritesABook) {
    // One round per book extension, each in its own folder.
    for (const std::string ext : {".kib", ".kibe", ".xml"}) {
        SCOPED_TRACE(ext);
        const std::string folder = scratch.str("own" + ext.substr(1) + "/");
        const std::string bookFile = folder + "lesson" + ext;
        fs::create_directories(folder);
        book.BookFolder = folder;
        book.bookName = "lesson";
        book.filePath = bookFile;
        // The call must leave bookFile on disk, since its text is read next as the copy that must
        // never change.
        ASSERT_TRUE(gardalocal(book, bookFile).ok());
        const std::string saved = readText(bookFile);
        // A second book-like file with a kib root, in the same folder, to be protected as well.
        writeText(folder + "other.kibe", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                         "<kib version=\"5.6.3\">\n<config>\n</config>\n</kib>\n");
        // Sorted so the before and after listings compare regardless of directory order.
        auto folderFiles = [&] {
            std::vector<std::string> names;
            for (const auto& e : fs::directory_iterator(folder))
                names.push_back(e.path().filename().string());
            std::sort(names.begin(), names.end());
            return names;
        };
        const std::vector<std::string> before = folderFiles();

        // The book's own folder with its own name, under its own or another extension, or the name
        // of another book file there: refused before anything is written.
        struct Case {
            const char* what;
            std::string nlibro, txthtml;
        } cases[] = {
            {"the book file", "lesson" + ext, "lesson.html"},
            {"the book file in capitals", "LESSON" + ext, "lesson.html"},
            {"the page", "web.kib", "lesson" + ext},
            {"another book", "other.kibe", "other.html"},
        };
        // Fresh fields each time, and questions cleared, so an empty question list proves the
        // refusal comes before any folder question.
        for (const Case& c : cases) {
            ExportFields f;
            f.donde = folder;
            f.nalmacen = "web_media";
            f.nlibro = c.nlibro;
            f.txthtml = c.txthtml;
            questions.clear();
            const ExportResult r = Export(book, f, env);
            EXPECT_EQ(r.status, ExportStatus::Refused) << c.what;
            EXPECT_NE(r.text.find("overwrite the book file"), std::string::npos) << c.what;
            EXPECT_TRUE(questions.empty()) << c.what;
            // Neither the book file nor the folder listing changes.
            EXPECT_EQ(readText(bookFile), saved) << c.what;
            EXPECT_EQ(folderFiles(), before) << c.what;
        }

        // The sheet's defaults: a new folder beside the book, asked for first.
        ExportFields defaults;
        // The defaults are built from the book. The next check shows they send the export to a new
        // lesson_web/ folder beside the book.
        TabSheet5Show(defaults, book, "", scratch.str());
        nlibroChange(defaults);
        EXPECT_EQ(defaults.donde, folder + "lesson_web/");
        questions.clear();
        const ExportResult r = Export(book, defaults, env);
        ASSERT_TRUE(r.ok()) << r.text << " " << r.detail;
        // The default folder does not exist yet, so the first question is TargetMissing.
        EXPECT_EQ(questions.front(), msg::TargetMissing);
        EXPECT_EQ(r.bookFile, folder + "lesson_web/lesson.kib");
        EXPECT_EQ(readText(bookFile), saved);
        // The only new entry in the book's folder is lesson_web.
        std::vector<std::string> after = before;
        after.push_back("lesson_web");
        std::sort(after.begin(), after.end());
        EXPECT_EQ(folderFiles(), after);
    }
}

TEST_F(ExportTest, AsksBeforeReplacingFilesThatExist) {
    std::vector<std::vector<std::string>> asked;
    bool replace = false;
    // Receives the full paths of files the export would replace. Its reply decides whether the
    // export goes on.
    env.confirmOverwrite = [&](const std::vector<std::string>& files) {
        asked.push_back(files);
        return replace;
    };
    ASSERT_TRUE(Export(book, fields, env).ok());
    EXPECT_TRUE(asked.empty()); // nothing there yet

    // An earlier export of the same book: its exported book file (4.1) and page may be replaced, once
    // the author says so.
    writeText(target + "libro_mar.html", "old page");
    // The previous Export rewrote these fields to normalised names. They are reset to the same
    // input as the first run.
    fields.nlibro = "Libro Mar";
    fields.txthtml = "Libro Mar";
    // Declining cancels the whole export, so the page keeps "old page".
    EXPECT_EQ(Export(book, fields, env).status, ExportStatus::Cancelled);
    ASSERT_EQ(asked.size(), 1u);
    // Both existing files are listed together, book file first, so the author answers once.
    EXPECT_EQ(asked[0], (std::vector<std::string>{target + "libro_mar.kib", target + "libro_mar.html"}));
    EXPECT_EQ(readText(target + "libro_mar.html"), "old page");

    replace = true;
    fields.nlibro = "Libro Mar";
    fields.txthtml = "Libro Mar";
    ASSERT_TRUE(Export(book, fields, env).ok());
    EXPECT_NE(readText(target + "libro_mar.html"), "old page");
}

TEST_F(ExportTest, MediaThatCannotBeCopiedAreListed) {
    // A missing sound (page 2), a missing attachment, and a "picture" that is a folder.
    fs::create_directories(res + "torto.png");
    book.at(3, slot::Sound) = res + "torto.png";
    // A web address is left as a reference and does not count as a failed copy.
    book.at(1, slot::Sound) = "https://example.org/son.mp3"; // a web address is no file to copy
    const ExportResult r = Export(book, fields, env);
    ASSERT_TRUE(r.ok()) << r.text;
    // Exactly three: the missing sound from SetUp, the missing attachment and the folder.
    ASSERT_EQ(r.notCopied.size(), 3u);
    std::vector<std::string> named;
    for (const std::string& m : r.notCopied)
        named.push_back(m.substr(0, m.find(": ")));
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, (std::vector<std::string>{res + "missing.mp3", res + "nope.pdf", res + "torto.png"}));
    for (const std::string& m : r.notCopied)
        EXPECT_GT(m.size(), m.find(": ") + 2) << m; // with a reason
    // The rest was published.
    EXPECT_EQ(readText(target + "recursos/son.mp3"), "MP3DATA");
    EXPECT_EQ(readText(target + "recursos/Mi_foto_nn.jpg"), "JPEGDATA");
    EXPECT_TRUE(fs::exists(target + "libro_mar.html"));
}

TEST_F(ExportTest, TemplateFolderBringsItsOwnPlayerFiles) {
    // A template from another folder brings its own sckib player files, which replace the
    // program's kib.css.
    fields.txplant = std::string(TABRIX_FIXTURES) + "/publish/own/plantilla.tlm";
    fields.empa = true;
    fields.txtempa = "p.zip";
    ASSERT_TRUE(Export(book, fields, env).ok());
    EXPECT_EQ(
        readText(target + "libro_mar.html"),
        "<html><body class=\"own\">O mar\n\n\n<div>1</div>\n<div>2</div>\n<div>3</div>\n\n</body></html>\n");
    EXPECT_EQ(readText(target + "sckib/kib.css"), "body { margin: 4px; }\n");
    EXPECT_TRUE(fs::exists(target + "sckib/kib.js"));
    // The template file itself is published under its own name.
    EXPECT_TRUE(fs::exists(target + "plantilla.tlm"));
    EXPECT_EQ(run("unzip -p " + shellQuoted(target + "p.zip") + " sckib/kib.css"), "body { margin: 4px; }\n");
}

TEST_F(ExportTest, PreviewAndExportPreview) {
    const std::string temp = scratch.str(".tmpkib");
    // Preview builds the page in a temporary folder from the program's template.
    PreviewResult p = Preview(book, fields, program, temp);
    ASSERT_TRUE(p.ok) << p.detail;
    // The preview page always has this fixed name inside the temporary folder.
    EXPECT_EQ(p.pagePath, temp + "/temp_kib.html");
    const std::string page = readText(p.pagePath);
    // Preview keeps the original full path, unsanitised, because no media are copied.
    EXPECT_NE(page.find("\"imaxe\":\"" + res + "Mi foto ñ.jpg\""), std::string::npos);
    // npax carries the current page, 1 here.
    EXPECT_NE(page.find("\"npax\":\"1\""), std::string::npos);
    EXPECT_TRUE(fs::exists(temp + "/sckib/kib.js"));
    book.settings.titulo = "Outro";
    // A second preview overwrites the same file, so the new title shows at the old path.
    ASSERT_TRUE(Preview(book, fields, program, temp).ok);
    EXPECT_NE(readText(p.pagePath).find("<title>Outro</title>"), std::string::npos);

    // Before any export, asking for the last exported page gives ExportBeforePreview.
    EXPECT_EQ(lastExportPage(fields, false).message, msg::ExportBeforePreview);
    const ExportResult r = Export(book, fields, env);
    ASSERT_TRUE(r.htmlExported);
    // After an export, the same call returns the page path that Export reported.
    EXPECT_EQ(lastExportPage(fields, true).pagePath, r.pagePath);
    fs::remove(r.pagePath);
    // Once the page file is gone, it can no longer be shown.
    EXPECT_EQ(lastExportPage(fields, true).message, msg::CannotShow);
}

} // namespace
} // namespace tabrix::publish
