// Publishing a 99-page book with 300 media files (~150 MB) against copying the same files with cp
// (and packing them with zip), both measured in the same run. Prints the two ratios.
#include "book/Book.h"
#include "publish/Export.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tabrix;

// One fixed folder rather than one per process, so the media written by an earlier run are found
// and reused.
const fs::path kRoot = fs::temp_directory_path() / "tabrix-bench-publish";
const fs::path kMedia = kRoot / "recursos";
const fs::path kProgram = kRoot / "program";
const fs::path kOut = kRoot / "out";

// Filled by makeMedia, in creation order, on every run. makeBook indexes it, so makeMedia must run
// first.
std::vector<std::string> mediaFiles;

// 300 files of random bytes, ~150 MB in all, written once and reused by later runs.
void makeMedia() {
    struct Kind {
        const char* ext;
        int count;
        size_t size;
    };
    // 120 + 60 + 80 + 36 + 4 = 300 files. The sizes come to 36 + 18 + 40 + 54 + 0.8 = 148.8 MB.
    const Kind kinds[] = {{".jpg", 120, 300'000},
                          {".png", 60, 300'000},
                          {".mp3", 80, 500'000},
                          {".mp4", 36, 1'500'000},
                          {".txt", 4, 200'000}};
    // This marker is written only after every file, so a run stopped midway leaves no marker and
    // the next run writes all the files again.
    const fs::path done = kMedia / ".complete";
    fs::create_directories(kMedia);
    // The fixed seed gives the same bytes on every run.
    std::mt19937_64 rng(42);
    std::string buf;
    for (const Kind& k : kinds) {
        for (int i = 0; i < k.count; ++i) {
            // Names are numbered by position and hold a space, which is why the shell commands
            // below quote every path.
            const fs::path p = kMedia / ("media " + std::to_string(mediaFiles.size()) + k.ext);
            mediaFiles.push_back(p.string());
            if (fs::exists(done)) continue;
            buf.resize(k.size);
            // The text files are lowercase letters that zip can shrink. The others are random
            // bytes, which it cannot shrink.
            if (std::string_view(k.ext) == ".txt") {
                for (char& c : buf)
                    c = static_cast<char>('a' + rng() % 26);
            } else {
                // Eight bytes per step. Every size is a multiple of 8 (for example 300000 / 8 =
                // 37500), so every byte is filled.
                for (size_t j = 0; j + 8 <= buf.size(); j += 8) {
                    const uint64_t v = rng();
                    std::memcpy(buf.data() + j, &v, 8);
                }
            }
            std::ofstream(p, std::ios::binary).write(buf.data(), static_cast<std::streamsize>(buf.size()));
        }
    }
    std::ofstream(done) << "ok";

    // A small player: the template and a few script files.
    fs::create_directories(kProgram / "tpl" / "sckib");
    // Unlike the media, the player template and scripts are written again on every run.
    std::ofstream(kProgram / "tpl" / "html.tlm")
        << "<html><head><title>[[titulo]]</title><script>var c=[[confkib]];</script></head><body>\n"
           "{{paxinas}}\n<div id=\"p[[numpanel]]\"><script>p([[datpanel]]);</script>[[htmlpanel]]</div>\n"
           "{{endpaxinas}}\n</body></html>\n";
    for (int i = 0; i < 6; ++i)
        std::ofstream(kProgram / "tpl" / "sckib" / ("kib" + std::to_string(i) + ".js"))
            << std::string(40'000, 'k');
}

// 99 image galleries; every file is used, many of them by more than one page.
Book makeBook() {
    Book book;
    book.inicializar(0);
    book.settings.titulo = "Bench";
    book.PageCount = 99;
    size_t next = 0;
    for (int p = 1; p <= 99; ++p) {
        book.at(p, 0) = "12";
        // Slots 1 to 6 take files in turn, wrapping at 300. With 99 × 6 = 594 uses, files 0 to 293
        // are used twice and 294 to 299 once (all by page 50).
        for (int s = 1; s <= 6; ++s)
            book.at(p, s) = mediaFiles[next++ % mediaFiles.size()];
        // The image slot takes file (p × 7) mod 300; for example, page 50 takes file 50.
        book.at(p, slot::Image) = mediaFiles[(p * 7) % mediaFiles.size()];
        book.text(p, 0) = u"Páxina";
    }
    return book;
}

int sh(const std::string& cmd) {
    return std::system(cmd.c_str());
}

void clearOut() {
    std::error_code ec;
    fs::remove_all(kOut, ec);
    fs::create_directories(kOut);
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

struct Totals {
    double sum = 0;
    int n = 0;
    // Gives 0 when nothing ran, which main treats as not measured.
    double mean() const { return n ? sum / n : 0; }
} publishPack, refPack, publishPlain, refPlain;

// Emptying the output folder happens while timing is paused. The body's own steady_clock time is
// what UseManualTime reports, and it is also summed into totals for main's ratios.
template <typename F> void timed(benchmark::State& state, Totals& totals, F&& body) {
    for (auto _ : state) {
        state.PauseTiming();
        clearOut();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        body();
        const double s = seconds(std::chrono::steady_clock::now() - t0);
        state.SetIterationTime(s);
        totals.sum += s;
        ++totals.n;
    }
}

void exportBook(bool pack) {
    // Built once on the first call, which is after main's makeMedia has filled mediaFiles.
    static Book book = makeBook();
    publish::ExportFields f;
    f.donde = kOut.string() + "/";
    f.nlibro = "bench.kib";
    f.nalmacen = "recursos";
    f.txthtml = "bench.html";
    f.empa = pack;
    f.txtempa = pack ? "bench.zip" : "";
    publish::ExportEnvironment env;
    env.programFolder = kProgram.string() + "/";
    // Every question the export asks is answered yes, so nothing waits for input.
    env.confirm = [](int, const std::string&) { return true; };
    const auto r = publish::Export(book, f, env);
    // A failed export is only printed, and its time is still counted.
    if (!r.ok()) std::fprintf(stderr, "export failed: %s %s\n", r.text.c_str(), r.detail.c_str());
}

void BM_PublishPacked(benchmark::State& state) {
    timed(state, publishPack, [] { exportBook(true); });
}
void BM_CpAndZip(benchmark::State& state) {
    timed(state, refPack, [] {
        sh("cp -r '" + kMedia.string() + "' '" + kOut.string() + "/recursos' && cd '" + kOut.string() +
           "' && zip -r -q bench.zip recursos");
    });
}
void BM_PublishPlain(benchmark::State& state) {
    timed(state, publishPlain, [] { exportBook(false); });
}
void BM_Cp(benchmark::State& state) {
    timed(state, refPlain, [] { sh("cp -r '" + kMedia.string() + "' '" + kOut.string() + "/recursos'"); });
}

} // namespace

// Each reference runs before its publish benchmark. The fixed iteration counts keep these
// whole-file runs short.
BENCHMARK(BM_CpAndZip)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublishPacked)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cp)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublishPlain)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    makeMedia();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(kOut, ec);
    // The means of the iteration times are compared. The result is 0 when the reference did not
    // run, for example when it is filtered out on the command line.
    std::printf("publish with packing / (cp -r + zip -r): %.2fx (target <= 0.6x)\n",
                refPack.mean() > 0 ? publishPack.mean() / refPack.mean() : 0);
    std::printf("publish without packing / cp -r:        %.2fx (target <= 1.2x)\n",
                refPlain.mean() > 0 ? publishPlain.mean() / refPlain.mean() : 0);
    return 0;
}
