// Page switches in the editor, offscreen: on a book with one full page of each of the 51 types, how long
// storing the shown page and loading the next through its panel takes, and how long a panel takes to
// be made the first time. The reference, measured in the same run, is a switch to the book-properties
// sheet and back to the transit sheet (the shell's own load and store).
#include "app/MainWindow.h"
#include "book/Book.h"
#include "common/EditorBenchSupport.h"
#include "editor/PageEditor.h"
#include "editor/TypePanel.h"
#include "pages/PageCatalogue.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tabrix;

namespace {

// What the editor must hold on every type: a page switch within 2 ms (median), a first panel within 30 ms.
constexpr double kSwitchLimitMs = 2.0;
constexpr double kCreationLimitMs = 30.0;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Every bound slot of the type's page holds a value of its kind.
void fillPage(Book& book, int page, int type) {
    book.at(page, 0) = std::to_string(type);
    for (const BindingRow& row : typePanel(type)->rows) {
        if (row.kind == BindingKind::Wide) {
            book.text(page, row.slot - kWideSlot) =
                u"<p>Some text of the page, long enough to be laid out.</p>";
            continue;
        }
        std::string& v = book.at(page, row.slot);
        if (row.kind == BindingKind::Image || row.kind == BindingKind::FileName)
            v = "/nonexistent/picture.png";
        else if (row.kind == BindingKind::Sound)
            v = "/nonexistent/sound.ogg";
        else
            bench::fillRow(v, row);
    }
    for (int s : {34, 35, 38, 39, 40, 41})
        book.at(page, s) = "shared text";
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    MainWindow window(bench::englishProgramFolders(dir.path()));
    window.newBook();
    Book& book = window.book();
    constexpr int kTypes = kPageTypeCount;
    for (int type = 1; type <= kTypes; ++type) {
        book.paxinanova(1);
        fillPage(book, book.CurrentPage, type);
    }
    book.CurrentPage = 1;
    window.showSheet(sheet::Transit);

    // First showing: the panel is made, then loaded.
    std::vector<double> creation(kTypes + 1);
    for (int type = 1; type <= kTypes; ++type) {
        book.CurrentPage = static_cast<uint8_t>(type);
        creation[type] = bench::millis([&] { window.showSheet(type + 6); });
        window.showSheet(sheet::Transit);
    }

    // Switches: store the shown page through the transit sheet, load the page of the next type.
    constexpr int kRounds = 31;
    std::vector<std::vector<double>> switches(kTypes + 1);
    book.CurrentPage = kTypes;
    window.showSheet(kTypes + 6);
    for (int round = 0; round < kRounds; ++round) {
        for (int type = 1; type <= kTypes; ++type) {
            switches[type].push_back(bench::millis([&] {
                window.showSheet(sheet::Transit);
                book.CurrentPage = static_cast<uint8_t>(type);
                window.showSheet(type + 6);
            }));
        }
    }
    std::vector<double> reference;
    for (int round = 0; round < kRounds; ++round)
        reference.push_back(bench::millis([&] {
            window.showSheet(sheet::Properties);
            window.showSheet(sheet::Transit);
        }));
    const double ref = median(reference);

    int slowType = 1, slowCreation = 1;
    bool ok = true;
    std::printf("type  switch median ms  first panel ms\n");
    for (int type = 1; type <= kTypes; ++type) {
        const double m = median(switches[type]);
        std::printf("%4d  %16.3f  %14.3f\n", type, m, creation[type]);
        if (m > median(switches[slowType])) slowType = type;
        if (creation[type] > creation[slowCreation]) slowCreation = type;
        ok = ok && m <= kSwitchLimitMs && creation[type] <= kCreationLimitMs;
    }
    const double slow = median(switches[slowType]);
    std::printf("reference (properties sheet in and out): %.3f ms\n", ref);
    std::printf("slowest switch: type %d, %.3f ms (limit %.0f ms, median of %d), %.2f x reference\n",
                slowType, slow, kSwitchLimitMs, kRounds, ref > 0 ? slow / ref : 0.0);
    std::printf("slowest first panel: type %d, %.3f ms (limit %.0f ms), %.2f x reference\n", slowCreation,
                creation[slowCreation], kCreationLimitMs, ref > 0 ? creation[slowCreation] / ref : 0.0);
    std::printf("%s\n", ok ? "ok" : "OVER");
    return 0;
}
