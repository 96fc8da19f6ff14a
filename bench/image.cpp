// The image editor's save: a 4000 x 3000 JPEG read, resampled to 800 x 600 with the Catmull-Rom filter
// and written, as the editor does it (GmImage), against `gm convert -filter Catrom -resize 800x600!` on
// the same file, measured in the same run. Target: at most 1.3 times the command.
#include "common/RatioReporter.h"
#include "tools/GmImage.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QString folder() {
    static const QString f = QDir::tempPath() + QStringLiteral("/tabrix-bench-image-") +
                             QString::number(QCoreApplication::applicationPid());
    return f;
}
QString source() {
    return folder() + QStringLiteral("/photo.jpg");
}

bool sh(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// A photograph-like picture (a fractal landscape of colour), so the JPEG decoder and encoder work as
// they would on a camera's picture.
bool makePhoto() {
    QDir().mkpath(folder());
    return sh("gm convert -size 4000x3000 plasma:fractal -quality 90 '" + source().toStdString() + "'");
}

void BM_GmConvert(benchmark::State& state) {
    const std::string command = "gm convert '" + source().toStdString() +
                                "' -filter Catrom -resize '800x600!' '" +
                                (folder() + QStringLiteral("/gm.jpg")).toStdString() + "'";
    for (auto _ : state)
        if (!sh(command)) state.SkipWithError("gm convert failed");
}

void BM_EditorSave(benchmark::State& state) {
    const QString target = folder() + QStringLiteral("/editor.jpg");
    for (auto _ : state) {
        const tabrix::GmImage loaded = tabrix::GmImage::load(source());
        if (loaded.isNull() || !loaded.resampled(QSize(800, 600)).save(target).isEmpty())
            state.SkipWithError("the editor could not read, resample or write the picture");
    }
}

} // namespace

// Whole processes and files: wall-clock time, a few rounds each, the reference first.
BENCHMARK(BM_GmConvert)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditorSave)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!makePhoto()) {
        std::fprintf(stderr, "bench_image: gm could not make the picture\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    tabrix::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A fast save of the wrong picture would be no result.
    const QSize written = QImageReader(folder() + QStringLiteral("/editor.jpg")).size();
    QDir(folder()).removeRecursively();
    if (written != QSize(800, 600)) {
        std::fprintf(stderr, "bench_image: the editor wrote %d x %d, not 800 x 600\n", written.width(),
                     written.height());
        return 1;
    }
    reporter.ratio("editor save / gm convert", "BM_EditorSave/iterations:5/real_time",
                   "BM_GmConvert/iterations:5/real_time", 1.3);
    return 0;
}
