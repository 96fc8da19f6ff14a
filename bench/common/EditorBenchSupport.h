#pragma once
// What the benchmarks that drive the editor's window share: a program folder of their own with the
// interface in English, a value of its kind for every bound row of a page, and a stopwatch.
#include "shared/PageBinding.h"
#include "shared/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <chrono>
#include <string>

namespace tabrix::bench {

template <class F> double millis(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The folders of a program installed in `root`/bin, whose configuration names English, so that no
// first-start question and no user setting of the machine changes what is measured.
inline ProgramFolders englishProgramFolders(const QString& root) {
    QDir(root).mkpath(QStringLiteral("bin"));
    QFile cfg(root + QStringLiteral("/bin/tabrix.cfg"));
    if (cfg.open(QIODevice::WriteOnly)) cfg.write("ENG\n");
    cfg.close();
    return ProgramFolders::fix(root + QStringLiteral("/bin/tabrix"), root, root, QDir::tempPath());
}

// A value that a row of this kind loads and stores as it is, so every row has work to do. Media rows
// and file names are the caller's: what they name decides what the benchmark measures.
inline void fillRow(std::string& v, const BindingRow& row) {
    switch (row.kind) {
    case BindingKind::Flag:
        v = "1";
        break;
    case BindingKind::InvertedFlag:
        v = "0";
        break;
    case BindingKind::Buttons:
        // A button that several values tick: the first of them.
        v = splitBar(row.values).last().section(QLatin1Char(','), 0, 0).toStdString();
        break;
    case BindingKind::Choice:
        v = "0";
        break;
    case BindingKind::Colour:
        v = "3366CC";
        break;
    case BindingKind::Left:
    case BindingKind::Top:
        v = "120";
        break;
    case BindingKind::Width:
    case BindingKind::Height:
        v = "200";
        break;
    default:
        v = "a text of the page";
        break;
    }
}

} // namespace tabrix::bench
