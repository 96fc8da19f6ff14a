#pragma once
#include <QSize>
#include <QString>
#include <QStringList>

namespace tabrix {

// What the desktop program was asked on its command line. Parsed before any window or display exists,
// so --help, --version and a wrong option answer on a machine without a screen.
struct CommandLine {
    enum class Action {
        Run,     // start the program
        Help,    // print `text` (the help) on stdout, exit 0
        Version, // print `text` (the version line) on stdout, exit 0
        Error,   // print `text` (the fault and a usage line) on stderr, exit 2
    };

    Action action = Action::Run;
    QString text;

    QString book;           // the book to open, as given (may be relative)
    int languageIndex = -1; // --language, as an index of the language tables; -1 when not given
    QString screenshot;     // --screenshot FILE
    QSize size;             // --size WxH; invalid when not given
    int sheet = -1;         // --sheet N; -1 when not given
    int page = -1;          // --page K (1 the first page); -1 when not given
    QString tool;           // --tool: "visual" or "plain" (on the shown text pane), or "image"
    QString toolFile;       // with --tool image:FILE, the picture
    bool quitWhenIdle = false;

    // `arguments` as QCoreApplication gives them: the program's name first.
    static CommandLine parse(const QStringList& arguments);
};

} // namespace tabrix
