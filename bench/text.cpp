// The visual editor's conversions on a long formatted text: 100 KB of text with 5,000 formatting
// changes goes from the page-text dialect into the rich text box (as opening the editor does) and back
// (as confirming does). Each direction must take at most 20 ms, and at most twice the time of setting
// the same text as plain text into the same box, measured in the same run.
#include "common/RatioReporter.h"

#include "text/RichText.h"
#include "text/TextConversions.h"
#include "tools/RichTextBox.h"
#include "tools/RichTextMapping.h"

#include <QTextDocument>

#include <QApplication>

#include <cstdio>
#include <memory>
#include <random>

using namespace tabrix;

namespace {

RichTextBox* gBox = nullptr;
std::string gHtml;
QString gPlain;

// Words of a school text in runs of varied fonts, sizes, colours, styles and alignments; a line break
// about every 90 characters.
RichText longText() {
    const char* words[] = {"The",   "river", "carries",  "water", "to",         "the",      "sea", "and",
                           "fish",  "swim",  "in",       "it",    "while",      "birds",    "fly", "above",
                           "a < b", "&",     "children", "read",  "\u00e1rbol", "ni\u00f1o"};
    const char* fonts[] = {"Arial", "Times New Roman", "Verdana", "Comic Sans MS"};
    const int sizes[] = {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 46, 54};
    const uint32_t colours[] = {0x000000, 0xFF0000, 0x00A000, 0x0000FF, 0x808000, 0x800080,
                                0x008080, 0xC06000, 0x404040, 0xFF00FF, 0x00C0C0, 0x8080FF,
                                0xA00000, 0x006000, 0x000080, 0x606060};
    std::mt19937 random(5000);
    RichText runs;
    size_t bytes = 0, line = 0, paragraph = 0;
    for (int change = 0; change < 5000; ++change) {
        RunAttributes a;
        // The fonts, the sizes of the size list and the colours of the colour dialog's basic set that a
        // teacher picks from.
        a.fontName = fonts[random() % std::size(fonts)];
        a.size = sizes[random() % std::size(sizes)];
        a.colour = colours[random() % std::size(colours)];
        a.bold = random() % 2;
        a.italic = random() % 3 == 0;
        a.underline = random() % 5 == 0;
        // One alignment a paragraph, as the box holds it.
        a.alignment = static_cast<Alignment>(paragraph / 4 % 3);
        std::string piece;
        while (piece.size() < 20) {
            piece += words[random() % std::size(words)];
            piece += ' ';
        }
        line += piece.size();
        if (line > 90) {
            piece += '\n';
            line = 0;
            ++paragraph;
        }
        bytes += piece.size();
        runs.push_back({piece, a});
    }
    return runs;
}

void BM_HtmlToBox(benchmark::State& state) {
    for (auto _ : state)
        gBox->setRuns(HtmlToRichText(HtmlToMarkup(gHtml)));
}

void BM_BoxToHtml(benchmark::State& state) {
    gBox->setRuns(HtmlToRichText(HtmlToMarkup(gHtml)));
    for (auto _ : state) {
        std::string html = MarkupToHtml(RichTextToHtml(gBox->runs()));
        benchmark::DoNotOptimize(html);
    }
}

// Where the time of HTML -> box goes: reading the dialect, and filling the box with the runs.
void BM_ParseOnly(benchmark::State& state) {
    for (auto _ : state) {
        RichText r = HtmlToRichText(HtmlToMarkup(gHtml));
        benchmark::DoNotOptimize(r);
    }
}

void BM_FillBoxOnly(benchmark::State& state) {
    const RichText runs = HtmlToRichText(HtmlToMarkup(gHtml));
    for (auto _ : state)
        gBox->setRuns(runs);
}

void BM_PlainSetText(benchmark::State& state) {
    for (auto _ : state)
        gBox->setPlainText(gPlain);
}

BENCHMARK(BM_PlainSetText)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FillBoxOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HtmlToBox)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BoxToHtml)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The box as the editor shows it.
    auto box = std::make_unique<RichTextBox>();
    box->resize(587, 460);
    box->show();
    // Shown and painted once, as the editor is when the author opens it: the box lays out first the
    // part that shows.
    QApplication::processEvents();
    gBox = box.get();
    const RichText runs = longText();
    gHtml = MarkupToHtml(RichTextToHtml(runs));
    const std::string plain = plainText(runs);
    gPlain = QString::fromStdString(plain);
    std::printf("text: %.1f KB, %zu formatting changes, dialect %.1f KB\n", plain.size() / 1024.0,
                runs.size(), gHtml.size() / 1024.0);
    // The conversion must give back what it was given, or the times mean nothing.
    gBox->setRuns(HtmlToRichText(HtmlToMarkup(gHtml)));
    if (MarkupToHtml(RichTextToHtml(gBox->runs())) != gHtml) {
        std::printf("the text does not come back unchanged through the box\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n");
    const char* plainName = "BM_PlainSetText/min_time:1.000";
    bool ok = true;
    for (const char* name : {"BM_HtmlToBox/min_time:1.000", "BM_BoxToHtml/min_time:1.000"}) {
        const double ms = reporter.seconds(name) * 1e3;
        std::printf("%s: %.3f ms (target <= 20 ms) %s\n", name, ms, ms <= 20 ? "ok" : "OVER");
        ok &= ms <= 20;
        ok &= reporter.ratio("  against plain text into the box", name, plainName, 2.0);
    }
    reporter.ratio("  of which reading the dialect / plain", "BM_ParseOnly/min_time:1.000", plainName, 2.0);
    reporter.ratio("  of which filling the box / plain", "BM_FillBoxOnly/min_time:1.000", plainName, 2.0);
    std::printf("%s\n", ok ? "ok" : "OVER");
    return 0;
}
