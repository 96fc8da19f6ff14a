// Opening a large book (99 pages, every slot filled, about 1 MB) against pugixml parsing the same
// bytes. Prints the ratio of the whole open (read, parse, fill the book, unescape) to the reference,
// both timed as the fastest call over rounds that alternate them; the target is at most 2. The
// Google Benchmark runs before it show the parts (own parse, filling the book) on their own.

#include "book/BookReader.h"
#include "book/xmlparser.h"
#include "util/FileIO.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#if __has_include(<pugixml.hpp>)
#include <pugixml.hpp>
#define TABRIX_HAVE_PUGIXML 1
#endif

using namespace tabrix;

namespace {

// About 230 bytes of text for slot k of page n, with an escaped ampersand now and then.
std::string value(int n, int k) {
    std::string s = "p" + std::to_string(n) + "s" + std::to_string(k) + " ";
    while (s.size() < 220)
        s += (k % 5 == 0) ? "Lorem &amp; ipsum P\xc3\xa1xina " : "lorem ipsum dolor sit amet ";
    return s;
}

std::string media(int n, int k) {
    return "media_" + std::to_string(n) + "_" + std::to_string(k) + ".jpg";
}

// One page whose elements fill all 42 slots and T0.
std::string page(int n) {
    auto v = [&](int k) { return value(n, k); };
    std::string p = "        <paxina id=\"" + std::to_string(n) + "\" >\n";
    auto line = [&](const std::string& s) { p += "              " + s + "\n"; };
    line("<tipo>12</tipo>");
    line("<nonpasar atras=\"1\" >1</nonpasar>");
    line("<cabeceira>" + v(35) + "</cabeceira>");
    line("<pe>" + v(34) + "</pe>");
    line("<mais ir=\"http://example.org/" + std::to_string(n) + "\">" + v(38) + "</mais>");
    line("<evalua crt=\"" + v(40) + "\" icrt=\"" + v(41) + "\">1</evalua>");
    line("<imaxe auto=\"1\" posx=\"10\" posy=\"20\" alt=\"" + v(33) + "\">" + media(n, 14) + "</imaxe>");
    line("<son auto=\"1\">" + media(n, 36) + "</son>");
    std::string text;
    while (text.size() < 1500)
        text += "<p>Texto da p\xc3\xa1xina con <b>negra</b> & <i>cursiva</i></p>";
    line("<texto><![CDATA[" + text + "]]></texto>");
    for (int i = 1; i <= 6; ++i)
        line("<galeria grande=\"" + media(n, i + 6) + "\" son=\"" + media(n, i + 12) + "\" texto=\"" +
             v(i + 18) + "\">" + media(n, i) + "</galeria>");
    line("<nome caixa=\"" + v(25) + "\">" + v(9) + "</nome>");
    for (int i = 0; i < 4; ++i)
        line("<etiqueta posx=\"" + v(14 + i) + "\" posy=\"12\">" + v(8) + "</etiqueta>");
    line("<modo>" + v(26) + "</modo>");
    line("<cfondo>" + v(18) + "</cfondo>");
    line("<ctapa>" + v(29) + "</ctapa>");
    line("<tempo>" + v(28) + "</tempo>");
    p += "        </paxina>\n";
    return p;
}

std::string bigBook() {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kib version=\"5.6.3\">\n    <config>\n"
        "          <recursos>$/tmp</recursos>\n          <titulo>Libro grande &amp; longo</titulo>\n"
        "    </config>\n    <libro>\n";
    for (int n = 1; n <= kMaxPages; ++n)
        s += page(n);
    return s + "    </libro>\n</kib>\n";
}

struct Fixture {
    std::string path;
    std::string text;
    Fixture() {
        text = bigBook();
        path = (std::filesystem::temp_directory_path() / "tabrix_bench_big.kibe").string();
        std::ofstream(path, std::ios::binary) << text;
    }
    ~Fixture() { std::filesystem::remove(path); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_cargar(benchmark::State& state) {
    static Book book; // large: 105 records of 42 slots
    for (auto _ : state) {
        ReadResult r = cargar(book, fixture().path);
        if (!r.ok || book.PageCount != kMaxPages) state.SkipWithError("the book did not open");
        benchmark::DoNotOptimize(book.PageCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture().text.size()));
}
BENCHMARK(BM_cargar)->Unit(benchmark::kMillisecond);

void BM_parseOnly(benchmark::State& state) {
    for (auto _ : state) {
        xml::TXMLDoc doc;
        doc.LoadFromText(fixture().text);
        benchmark::DoNotOptimize(doc.Nodes().Count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture().text.size()));
}
BENCHMARK(BM_parseOnly)->Unit(benchmark::kMillisecond);

// The reader's own share: filling the book from a document parsed once.
void BM_loadItem(benchmark::State& state) {
    static Book book;
    xml::TXMLDoc doc;
    doc.LoadFromText(fixture().text);
    for (auto _ : state) {
        book.inicializar(0);
        LoadItem(book, *doc.Nodes().Item(doc.Nodes().Count() - 1), ReadMode{});
        benchmark::DoNotOptimize(book.PageCount);
    }
}
BENCHMARK(BM_loadItem)->Unit(benchmark::kMillisecond);

#ifdef TABRIX_HAVE_PUGIXML
void BM_pugixml(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_parse_result r = doc.load_buffer(fixture().text.data(), fixture().text.size());
        benchmark::DoNotOptimize(r.status);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture().text.size()));
}
BENCHMARK(BM_pugixml)->Unit(benchmark::kMillisecond);
#endif

// The shortest time of one call over many rounds that alternate the two sides, so that the load of a
// shared machine hits both alike; the minimum is the figure least disturbed by other processes.
template <class F> double fastest(F&& once, int batch) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i)
        once();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / batch;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("book file: %zu bytes, %d pages\n", fixture().text.size(), kMaxPages);
    benchmark::RunSpecifiedBenchmarks();
#ifdef TABRIX_HAVE_PUGIXML
    static Book book;
    auto open = [] {
        if (!cargar(book, fixture().path).ok || book.PageCount != kMaxPages) std::abort();
    };
    auto parse = [] {
        xml::TXMLDoc doc;
        doc.LoadFromText(fixture().text);
    };
    auto pugi = [] {
        pugi::xml_document doc;
        if (!doc.load_buffer(fixture().text.data(), fixture().text.size())) std::abort();
    };
    static xml::TXMLDoc parsed;
    parsed.LoadFromText(fixture().text);
    auto load = [] {
        book.inicializar(0);
        LoadItem(book, *parsed.Nodes().Item(parsed.Nodes().Count() - 1), ReadMode{});
    };
    auto read = [] { benchmark::DoNotOptimize(readFile(fixture().path)); };
    double bestOpen = 1e9, bestParse = 1e9, bestPugi = 1e9, bestLoad = 1e9, bestRead = 1e9;
    for (int round = 0; round < 40; ++round) {
        bestPugi = std::min(bestPugi, fastest(pugi, 5));
        bestOpen = std::min(bestOpen, fastest(open, 5));
        bestParse = std::min(bestParse, fastest(parse, 5));
        bestLoad = std::min(bestLoad, fastest(load, 5));
        bestRead = std::min(bestRead, fastest(read, 5));
    }
    std::printf("fastest call: filling the book %.3f ms, reading the file %.3f ms\n", bestLoad * 1e3,
                bestRead * 1e3);
    std::printf("fastest call: open %.3f ms, own parse %.3f ms, pugixml parse %.3f ms\n", bestOpen * 1e3,
                bestParse * 1e3, bestPugi * 1e3);
    std::printf("ratio open / pugixml parse: %.2f (target <= 2.00); own parse / pugixml parse: %.2f\n",
                bestOpen / bestPugi, bestParse / bestPugi);
#else
    std::printf("ratio open / pugixml parse: not measured (pugixml missing)\n");
#endif
    benchmark::Shutdown();
    return 0;
}
