// Opening and saving a large book, against pugixml parsing the same bytes in the same run.
#include "BookGenerator.h"
#include "book/BookReader.h"
#include "book/BookWriter.h"
#include "common/RatioReporter.h"
#include "util/FileIO.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tabrix;
namespace fs = std::filesystem;

namespace {

// Set once in main before any benchmark runs: the path of the book as saved, and its exact bytes,
// which every benchmark reads.
std::string gBookPath;
std::string gBookBytes;

// The reference parses the bytes already in memory, with no file read, into a fresh document each
// iteration, so its allocations are counted too.
void BM_PugixmlParse(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document doc;
        auto result = doc.load_buffer(gBookBytes.data(), gBookBytes.size());
        benchmark::DoNotOptimize(result.status);
    }
    state.SetBytesProcessed(state.iterations() * gBookBytes.size());
}

// The Book is made once and reused. Each call of cargar reads the file from the path again, so the
// file read is part of the open time that is compared against pugixml.
void BM_Open(benchmark::State& state) {
    auto book = std::make_unique<Book>();
    for (auto _ : state) {
        ReadResult r = cargar(*book, gBookPath);
        if (!r.ok) state.SkipWithError(r.detail.c_str());
        benchmark::DoNotOptimize(book->PageCount);
    }
    // Bytes are counted as the size of the saved file, so the throughput of every benchmark here
    // compares directly with pugixml's.
    state.SetBytesProcessed(state.iterations() * gBookBytes.size());
}

// The book is loaded once before the loop, so only writing the whole book to the `.out` file is
// timed.
void BM_Save(benchmark::State& state) {
    auto book = std::make_unique<Book>();
    cargar(*book, gBookPath);
    const std::string out = gBookPath + ".out";
    for (auto _ : state) {
        if (!gardalocal(*book, out)) state.SkipWithError("write failed");
    }
    fs::remove(out);
    state.SetBytesProcessed(state.iterations() * gBookBytes.size());
}

// The two halves of a save: building the text, and writing it through the temporary file (with its
// fsync, which waits for the disk).
void BM_BookFileText(benchmark::State& state) {
    auto book = std::make_unique<Book>();
    cargar(*book, gBookPath);
    for (auto _ : state) {
        std::string text = bookFileText(*book);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * gBookBytes.size());
}

// Writes the bytes already saved, so building the text is left out and only the temporary file,
// its fsync and the rename-like replace are timed.
void BM_WriteFileAtomic(benchmark::State& state) {
    const std::string out = gBookPath + ".out";
    for (auto _ : state) {
        if (!writeFileAtomic(out, gBookBytes).empty()) state.SkipWithError("write failed");
    }
    fs::remove(out);
    state.SetBytesProcessed(state.iterations() * gBookBytes.size());
}

// MinTime(1.0) becomes part of each run's name, so main looks results up as "/min_time:1.000".
// Changing it here without changing those names makes the ratios print "not measured".
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BookFileText)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WriteFileAtomic)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Peak resident memory of `tabrix-cli check` on the book, in MB.
double checkPeakMegabytes() {
    // The child gets a copy of any unflushed output, and freopen in the child would flush that
    // copy again, so it is flushed once here before forking.
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        // The check command's report is thrown away so it does not mix with the benchmark table.
        freopen("/dev/null", "w", stdout);
        execl(TABRIX_CLI, "tabrix-cli", "check", gBookPath.c_str(), static_cast<char*>(nullptr));
        // Reached only if exec fails; the status 127 then makes the parent return -1.
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    // wait4 collects the child's resource usage. ru_maxrss is in kilobytes on Linux, so 15360
    // becomes 15.0 MB.
    wait4(pid, &status, 0, &usage);
    // A failed check gives -1, and main prints OVER because it also needs peak > 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char** argv) {
    // The folder name holds the process id, so runs at the same time do not share a book file.
    const fs::path dir = fs::temp_directory_path() / ("tabrix-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    gBookPath = (dir / "full.kibe").string();
    auto book = tabrix::testing::fullBook();
    // The book is written by the program's own writer, so the bytes are exactly what cargar and
    // the reference parse.
    if (!gardalocal(*book, gBookPath)) return 1;
    gBookBytes = *readFile(gBookPath);
    std::printf("book: %d pages, %.2f MB\n", book->PageCount, gBookBytes.size() / 1048576.0);

    benchmark::Initialize(&argc, argv);
    tabrix::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n");
    // Only the two ratios that have targets (open at most twice pugixml, save at most one open)
    // are joined into ok.
    bool ok = reporter.ratio("open / pugixml parse", "BM_Open/min_time:1.000",
                             "BM_PugixmlParse/min_time:1.000", 2.0);
    ok &= reporter.ratio("save / open", "BM_Save/min_time:1.000", "BM_Open/min_time:1.000", 1.0);
    // Where the save's time goes (no target of their own).
    reporter.ratio("  of which text / open", "BM_BookFileText/min_time:1.000", "BM_Open/min_time:1.000", 1.0);
    reporter.ratio("  of which atomic write / open", "BM_WriteFileAtomic/min_time:1.000",
                   "BM_Open/min_time:1.000", 1.0);
    const double peak = checkPeakMegabytes();
    std::printf("tabrix-cli check peak resident memory: %.1f MB (target < 20 MB) %s\n", peak,
                peak > 0 && peak < 20 ? "ok" : "OVER");
    // Removes the book and any leftover files along with the folder.
    fs::remove_all(dir);
    return 0;
}
