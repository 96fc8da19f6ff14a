// The visual editor's conversions on a long formatted text: 100 KB of text with 5,000 formatting
// changes goes from the page-text dialect into the rich text box (as opening the editor does) and back
// (as confirming does). Each direction must take at most 20 ms, and at most twice the time of setting
// the same text as plain text into the same box, measured in the same run.
#include "common/RatioReporter.h"

#include "text/RichText.h"
#include "text/TextConversions.h"
#include "tools/RichTextBox.h"
#include "tools/RichTextMapping.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

RichTextBox* gBox = nullptr;

// The two texts measured: index 0 changes to a format of its own at nearly every change (the worst
// case for the box, which makes a font for every new format); index 1 is formatted as a teacher
// formats a page, the same few formats again and again.
struct Sample {
    const char* name;
    std::string html;
    QString plain;
};
Sample gSamples[2];

// Words of a school text in 5,000 runs of varied fonts, sizes, colours, styles and alignments; a line
// break about every 90 characters. `anyFormat`: every run draws its font, size and colour anew from
// all those a teacher can pick; otherwise the runs take turns between body text, a few marked words
// and headings.
RichText longText(bool anyFormat) {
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
    size_t line = 0, paragraph = 0;
    for (int change = 0; change < 5000; ++change) {
        RunAttributes a;
        if (anyFormat) {
            // The fonts, the sizes of the size list and the colours of the colour dialog's basic set
            // that a teacher picks from.
            a.fontName = fonts[random() % std::size(fonts)];
            a.size = sizes[random() % std::size(sizes)];
            a.colour = colours[random() % std::size(colours)];
            a.bold = random() % 2;
            a.italic = random() % 3 == 0;
            a.underline = random() % 5 == 0;
        } else if (change % 40 == 0) {
            // A heading.
            a.fontName = "Verdana";
            a.size = change % 120 == 0 ? 20 : 16;
            a.colour = 0x008080;
            a.bold = true;
        } else if (change % 2 == 1) {
            // A marked word in the body: bold, italic, underlined or in one of three colours.
            switch (random() % 6) {
            case 0:
                a.bold = true;
                break;
            case 1:
                a.italic = true;
                break;
            case 2:
                a.underline = true;
                break;
            default:
                a.colour = colours[1 + random() % 3];
                break;
            }
        }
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
        runs.push_back({piece, a});
    }
    return runs;
}

const Sample& sample(const benchmark::State& state) {
    return gSamples[state.range(0)];
}

void BM_HtmlToBox(benchmark::State& state) {
    const std::string& html = sample(state).html;
    for (auto _ : state)
        gBox->setRuns(HtmlToRichText(HtmlToMarkup(html)));
}

void BM_BoxToHtml(benchmark::State& state) {
    gBox->setRuns(HtmlToRichText(HtmlToMarkup(sample(state).html)));
    for (auto _ : state) {
        std::string html = MarkupToHtml(RichTextToHtml(gBox->runs()));
        benchmark::DoNotOptimize(html);
    }
}

// Where the time of HTML -> box goes: reading the dialect, and filling the box with the runs.
void BM_ParseOnly(benchmark::State& state) {
    const std::string& html = sample(state).html;
    for (auto _ : state) {
        RichText r = HtmlToRichText(HtmlToMarkup(html));
        benchmark::DoNotOptimize(r);
    }
}

void BM_FillBoxOnly(benchmark::State& state) {
    const RichText runs = HtmlToRichText(HtmlToMarkup(sample(state).html));
    for (auto _ : state)
        gBox->setRuns(runs);
}

void BM_PlainSetText(benchmark::State& state) {
    const QString& plain = sample(state).plain;
    for (auto _ : state)
        gBox->setPlainText(plain);
}

// What the toolkit's document costs by itself, without the box, the dialect or the runs: the runs'
// strings and formats are made beforehand and inserted into a document that has no layout, against
// the same text set as plain text into such a document. This ratio is the least any way of filling the
// box with these runs can reach through the document's interface.
void BM_DocumentRunsOnly(benchmark::State& state) {
    const RichText runs = HtmlToRichText(HtmlToMarkup(sample(state).html));
    std::vector<QString> texts;
    std::vector<QTextCharFormat> formats;
    for (const TextRun& r : runs) {
        texts.push_back(QString::fromStdString(r.text));
        formats.push_back(charFormat(r.attributes));
    }
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    for (auto _ : state) {
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        document.clear();
        for (size_t i = 0; i < texts.size(); ++i)
            cursor.insertText(texts[i], formats[i]);
        cursor.endEditBlock();
    }
}

void BM_DocumentPlainOnly(benchmark::State& state) {
    QTextDocument document;
    for (auto _ : state)
        document.setPlainText(sample(state).plain);
}

BENCHMARK(BM_PlainSetText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ParseOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FillBoxOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HtmlToBox)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BoxToHtml)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DocumentPlainOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DocumentRunsOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
    for (int k = 0; k < 2; ++k) {
        Sample& t = gSamples[k];
        t.name = k == 0 ? "a new format at nearly every change" : "a page text's few formats";
        const RichText runs = longText(k == 0);
        t.html = MarkupToHtml(RichTextToHtml(runs));
        const std::string plain = plainText(runs);
        t.plain = QString::fromStdString(plain);
        // The conversion must give back what it was given, or the times mean nothing.
        gBox->setRuns(HtmlToRichText(HtmlToMarkup(t.html)));
        const RichText shown = gBox->runs();
        if (MarkupToHtml(RichTextToHtml(shown)) != t.html) {
            std::printf("text %d does not come back unchanged through the box\n", k);
            return 1;
        }
        std::vector<RunAttributes> formats;
        for (const TextRun& r : shown)
            if (std::find(formats.begin(), formats.end(), r.attributes) == formats.end())
                formats.push_back(r.attributes);
        std::printf("text %d, %s: %.1f KB, %zu formatting changes, %zu formats, dialect %.1f KB\n", k, t.name,
                    plain.size() / 1024.0, shown.size(), formats.size(), t.html.size() / 1024.0);
    }

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n");
    bool ok = true;
    for (int k = 0; k < 2; ++k) {
        std::printf("text %d, %s:\n", k, gSamples[k].name);
        const std::string arg = "/" + std::to_string(k) + "/min_time:1.000";
        const std::string plainName = "BM_PlainSetText" + arg;
        for (const char* direction : {"BM_HtmlToBox", "BM_BoxToHtml"}) {
            const std::string name = direction + arg;
            const double ms = reporter.seconds(name) * 1e3;
            std::printf("  %s: %.3f ms (target <= 20 ms) %s\n", name.c_str(), ms, ms <= 20 ? "ok" : "OVER");
            ok &= ms <= 20;
            ok &= reporter.ratio("    against plain text into the box", name, plainName, 2.0);
        }
        reporter.ratio("    of which reading the dialect / plain", "BM_ParseOnly" + arg, plainName, 2.0);
        reporter.ratio("    of which filling the box / plain", "BM_FillBoxOnly" + arg, plainName, 2.0);
        // Not a target: the floor the document itself sets, for reading the two above.
        const double runsOnly = reporter.seconds("BM_DocumentRunsOnly" + arg);
        const double plainOnly = reporter.seconds("BM_DocumentPlainOnly" + arg);
        if (runsOnly > 0 && plainOnly > 0)
            std::printf("    the document alone, these runs / plain: %.3f ms / %.3f ms = %.2f\n",
                        runsOnly * 1e3, plainOnly * 1e3, runsOnly / plainOnly);
    }
    std::printf("%s\n", ok ? "ok" : "OVER");
    return 0;
}
