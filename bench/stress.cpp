// A stress book in the editor, offscreen: 99 pages of the types whose panel shows a formatted text,
// 100 KB of text on each and 300 media files made here (small PNG pictures and WAV sounds). The book
// is opened, every page is shown in the editor, saved through the window's save command, opened
// again, shown again and saved again: the two saves must be byte-identical. Then it is published. Prints the
// time of each step and the peak memory of the process (target under 200 MB); exits 1 when a step fails or
// the saves differ.
#include "app/MainWindow.h"
#include "book/Book.h"
#include "book/BookWriter.h"
#include "common/EditorBenchSupport.h"
#include "editor/TypePanel.h"
#include "publish/Export.h"
#include "shared/DialogProvider.h"
#include "shared/ProgramFolders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace tabrix;

namespace {

constexpr int kPages = 99;
constexpr int kMediaCount = 300;
constexpr size_t kTextPerPage = 100 * 1024;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A mono 8 kHz sound of a tenth of a second, header and all.
void writeWav(const QString& path, int tone) {
    constexpr uint32_t kSamples = 800;
    std::string d = "RIFF";
    auto u32 = [&d](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&d](uint16_t v) {
        d += static_cast<char>(v & 0xFF);
        d += static_cast<char>(v >> 8);
    };
    u32(36 + kSamples);
    d += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(8000), u32(8000), u16(1), u16(8);
    d += "data";
    u32(kSamples);
    for (uint32_t i = 0; i < kSamples; ++i)
        d += static_cast<char>(128 + ((i / (4 + tone % 16)) % 2 ? 40 : -40));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(d.data(), static_cast<qint64>(d.size()));
}

// The media files: pictures and sounds alternately, each one different.
std::vector<std::string> makeMedia(const QString& folder) {
    std::vector<std::string> files;
    for (int i = 0; i < kMediaCount; ++i) {
        const QString base = folder + QStringLiteral("/m%1").arg(i, 3, 10, QLatin1Char('0'));
        if (i % 2 == 0) {
            QImage image(32, 24, QImage::Format_RGB32);
            image.fill(QColor::fromHsv((i * 7) % 360, 200, 220));
            image.save(base + QStringLiteral(".png"));
            files.push_back((base + QStringLiteral(".png")).toStdString());
        } else {
            writeWav(base + QStringLiteral(".wav"), i);
            files.push_back((base + QStringLiteral(".wav")).toStdString());
        }
    }
    return files;
}

// Paragraphs of the page's number up to kTextPerPage bytes of HTML.
std::u16string pageText(int page) {
    std::u16string text;
    const std::u16string line = u"<p>Página " + QString::number(page).toStdU16String() +
                                u": a line of the stress book, written to fill the page with text.</p>";
    while (text.size() + line.size() <= kTextPerPage)
        text += line;
    return text;
}

// The formatted text a type's panel shows first (its wide text number), or -1 when it shows none.
int firstWideText(int type) {
    const PanelTable* spec = typePanel(type);
    if (!spec) return -1;
    for (const BindingRow& row : spec->rows)
        if (row.kind == BindingKind::Wide) return row.slot - kWideSlot;
    return -1;
}

// Page p gets the next type that shows a formatted text, in turn; the stress text goes into that
// text, the next unused files into its picture and sound rows and its page sound, and a value of its
// kind into every other row; the rest of the files are attached to the book. Returns how many files
// the book names.
int fillBook(Book& book, const std::vector<std::string>& media) {
    std::vector<int> types;
    for (int t = 1; t <= 51; ++t)
        if (firstWideText(t) >= 0) types.push_back(t);
    size_t nextPicture = 0, nextSound = 1;
    int used = 0;
    auto take = [&](bool sound) -> std::string {
        size_t& next = sound ? nextSound : nextPicture;
        if (next >= media.size()) return {};
        ++used;
        const std::string& f = media[next];
        next += 2;
        return f;
    };
    book.PageCount = kPages;
    for (int p = 1; p <= kPages; ++p) {
        const int type = types[static_cast<size_t>(p - 1) % types.size()];
        book.at(p, slot::Type) = std::to_string(type);
        book.text(p, firstWideText(type)) = pageText(p);
        for (const BindingRow& row : typePanel(type)->rows) {
            if (row.slot >= kSlotCount || !book.at(p, row.slot).empty()) continue;
            if (row.kind == BindingKind::Image || row.kind == BindingKind::Sound)
                book.at(p, row.slot) = take(row.kind == BindingKind::Sound);
            else if (row.kind != BindingKind::FileName)
                bench::fillRow(book.at(p, row.slot), row);
        }
        if (book.at(p, slot::Sound).empty()) book.at(p, slot::Sound) = take(true);
        book.at(p, slot::Header) = "Page " + std::to_string(p);
    }
    // The files no page took are the book's attachments, which the export copies as well.
    for (size_t next : {nextPicture, nextSound})
        for (; next < media.size(); next += 2, ++used)
            book.settings.adxuntos.push_back(media[next]);
    book.CurrentPage = 1;
    return used;
}

// The characters of the shortest page, counting the longest formatted text of each page.
size_t smallestPageText(const Book& book) {
    size_t least = SIZE_MAX;
    for (int p = 1; p <= book.PageCount; ++p) {
        size_t longest = 0;
        for (int t = 0; t < kTextCount; ++t)
            longest = std::max(longest, book.text(p, t).size());
        least = std::min(least, longest);
    }
    return least;
}

// Answers the window's questions without a screen: the save dialog names the file the benchmark
// wants, a question about unsaved work is answered "don't save" (every save here is explicit), and
// any error or warning is printed and counted.
class ScriptedDialogs : public DialogProvider {
  public:
    QString nextSave;
    int errors = 0;

    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return nextSave; }
    QString folder(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QColor> colour(QWidget*, const QColor&) override { return std::nullopt; }
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString&, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        const QString& detail) override {
        if (icon == QMessageBox::Critical || icon == QMessageBox::Warning) {
            std::printf("message: %s %s\n", qPrintable(text), qPrintable(detail));
            ++errors;
        }
        for (auto b : {QMessageBox::Discard, QMessageBox::No, QMessageBox::Ok})
            if (buttons & b) return b;
        return QMessageBox::NoButton;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath(QStringLiteral("media"));
    QDir(root).mkpath(QStringLiteral("web"));

    std::vector<std::string> media;
    const double makeMs = bench::millis([&] { media = makeMedia(root + QStringLiteral("/media")); });
    const std::string source = (root + QStringLiteral("/stress.kibe")).toStdString();
    int named = 0;
    {
        Book generated;
        named = fillBook(generated, media);
        if (!gardalocal(generated, source)) {
            std::printf("the generated book could not be written\n");
            return 1;
        }
    }

    const auto folders = bench::englishProgramFolders(root);
    auto scripted = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& dialogs = *scripted;
    MainWindow window(folders, std::move(scripted));
    Book& book = window.book();
    bool ok = true;

    // Every page shown in the editor from the first, as the author's page-forward button does.
    auto throughEveryPage = [&] {
        window.runCommand(Command::First);
        for (int p = 2; p <= kPages; ++p)
            window.runCommand(Command::Forward);
        if (book.CurrentPage != kPages) {
            std::printf("page switching stopped at page %d of %d\n", book.CurrentPage, kPages);
            ok = false;
        }
    };
    auto save = [&](const std::string& path) {
        dialogs.nextSave = QString::fromStdString(path);
        window.saveAs();
        if (!QFile::exists(dialogs.nextSave)) {
            std::printf("the save to %s wrote nothing\n", path.c_str());
            ok = false;
        }
    };
    auto open = [&](const std::string& path) {
        window.openBookFile(QString::fromStdString(path));
        if (book.PageCount != kPages) {
            std::printf("%s opened with %d pages, not %d\n", path.c_str(), book.PageCount, kPages);
            ok = false;
        }
    };

    // Each step's time and the peak memory after it: the peak only grows, so the step that raised it
    // is the one to look at.
    struct Step {
        const char* name;
        double ms;
        double peakAfter;
    };
    std::vector<Step> steps{{"make media", makeMs, peakMegabytes()}};
    auto timed = [&](const char* name, auto&& f) {
        steps.push_back({name, bench::millis(f), 0});
        steps.back().peakAfter = peakMegabytes();
    };
    const std::string first = (root + QStringLiteral("/first.kibe")).toStdString();
    const std::string second = (root + QStringLiteral("/second.kibe")).toStdString();
    timed("open", [&] { open(source); });
    timed("every page shown", throughEveryPage);
    timed("save", [&] { save(first); });
    timed("reopen", [&] { open(first); });
    timed("every page again", throughEveryPage);
    timed("save again", [&] { save(second); });
    const size_t leastText = smallestPageText(book);
    const std::string a = readAll(first), b = readAll(second);
    const bool identical = !a.empty() && a == b;
    ok = ok && identical;

    publish::ExportFields fields;
    fields.donde = (root + QStringLiteral("/web/")).toStdString();
    fields.nlibro = "stress.kib";
    fields.nalmacen = "recursos";
    fields.txthtml = "stress.html";
    fields.adxuntos = book.settings.adxuntos;
    publish::ExportEnvironment env;
    env.programFolder = std::string(TABRIX_DATA) + "/";
    env.confirm = [](int, const std::string&) { return true; };
    publish::ExportResult published;
    timed("publish", [&] { published = publish::Export(book, fields, env); });
    const int copied =
        static_cast<int>(QDir(root + QStringLiteral("/web/recursos")).entryList(QDir::Files).size());
    if (dialogs.errors > 0) ok = false;
    if (leastText < kTextPerPage * 9 / 10) {
        std::printf("a page came back with only %zu characters of text\n", leastText);
        ok = false;
    }
    if (copied != named) {
        std::printf("publish copied %d media files of the %d the book names\n", copied, named);
        ok = false;
    }
    if (!published.ok()) {
        std::printf("publish failed: %s %s\n", published.text.c_str(), published.detail.c_str());
        ok = false;
    }

    const double peak = peakMegabytes();
    std::printf("stress book: %d pages, %zu KB of text a page, %d media files named (%zu made)\n", kPages,
                kTextPerPage / 1024, named, media.size());
    std::printf("book file: %.1f MB; shortest page text after the round trip: %zu characters\n",
                static_cast<double>(a.size()) / (1024.0 * 1024.0), leastText);
    for (const Step& step : steps) {
        std::printf("%-17s %9.1f ms   peak after it %6.1f MB", step.name, step.ms, step.peakAfter);
        if (step.name == std::string_view("every page shown"))
            std::printf("  (%.2f ms a page)", step.ms / kPages);
        std::printf("\n");
    }
    std::printf("publish: %d files in the resources folder\n", copied);
    std::printf("saves byte-identical: %s\n", identical ? "yes" : "NO");
    std::printf("peak memory: %.1f MB (target < 200 MB) %s\n", peak, peak < 200.0 ? "ok" : "OVER");
    std::printf("%s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
