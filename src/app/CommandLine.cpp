/*
 * Turns the program's argument list into one CommandLine value: the action to take (help, version,
 * error or a normal run) and the settings of that run. parse declares the options on a
 * QCommandLineParser, reads the arguments, and returns at the first problem a value built by
 * failure. Help, then version, are answered before any other option is checked, so "--help --sheet
 * 99" still shows help. Otherwise each option present is checked for form and range before it is
 * copied into the result; of the "With --screenshot" options, only --tool is refused without
 * --screenshot.
 */
#include "CommandLine.h"

#include "app/SheetRegistry.h"
#include "i18n/Languages.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#ifndef TABRIX_VERSION
// Used when the build defines no version, so --version then prints "tabrix 0".
#define TABRIX_VERSION "0"
#endif

namespace tabrix {

namespace {

const QString kUsage = QStringLiteral("Usage: tabrix [options] [book]");

// The error text has three lines: "tabrix: " with the reason, the usage line, and the hint to try
// --help.
CommandLine failure(const QString& why) {
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.text = QStringLiteral("tabrix: %1\n%2\nTry 'tabrix --help' for more information.\n").arg(why, kUsage);
    return c;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tabrix makes interactive multimedia books (KIB books) and publishes them for the web."));
    // Options are long words; "-bogus" is one unknown option, not six letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral(
            "Show the interface in the language of CODE (ESP, GAL, CAT, EUS, POR, ENG, FRA, ITA, AST, "
            "DEU, BRA, VAL) for this run, without keeping the choice."),
        QStringLiteral("CODE"));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Draw the main window into FILE (PNG) once it is built, then exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption size(
        QStringLiteral("size"), QStringLiteral("With --screenshot: the window's size, for example 960x640."),
        QStringLiteral("WxH"));
    const QCommandLineOption sheetOption(
        QStringLiteral("sheet"),
        QStringLiteral("With --screenshot: show sheet N first (0 start, 4 book properties, 7 and up the page "
                       "editors)."),
        QStringLiteral("N"));
    const QCommandLineOption pageOption(
        QStringLiteral("page"),
        QStringLiteral("With --screenshot: show page K of the book (1 the first) in its page editor."),
        QStringLiteral("K"));
    const QCommandLineOption quit(
        QStringLiteral("quit-when-idle"),
        QStringLiteral("Exit as soon as the window is shown and the program has nothing left to do."));
    parser.addOptions({help, version, language, screenshot, size, sheetOption, pageOption, quit});
    const QCommandLineOption toolOption(
        QStringLiteral("tool"),
        QStringLiteral("With --screenshot: draw a tool window instead of the main window: visual or plain "
                       "(the text editors, on the first text pane of the sheet shown), or image:FILE (the "
                       "image editor on a picture)."),
        QStringLiteral("TOOL"));
    parser.addOption(toolOption);
    parser.addPositionalArgument(QStringLiteral("book"),
                                 QStringLiteral("A book file (.kibe, .kib or .xml) to open."),
                                 QStringLiteral("[book]"));

    // The parser itself refuses unknown options and an option given without its value, such as a
    // bare "--sheet"; its own message becomes the reason.
    if (!parser.parse(arguments)) return failure(parser.errorText());
    // Help and version win over everything else on the line, as with other programs.
    if (parser.isSet(help)) {
        CommandLine c;
        c.action = Action::Help;
        QString text = parser.helpText();
        // The parser names the program by the path it was started with; the help names it as one types it.
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
        text.replace(0, lineEnd, kUsage);
        c.text = text;
        return c;
    }
    if (parser.isSet(version)) {
        CommandLine c;
        c.action = Action::Version;
        c.text = QStringLiteral("tabrix %1\n").arg(QStringLiteral(TABRIX_VERSION));
        return c;
    }

    CommandLine c;
    const QStringList books = parser.positionalArguments();
    // Two or more positional arguments are refused, and all of them are quoted in the message.
    if (books.size() > 1)
        return failure(QStringLiteral("one book at a time: %1").arg(books.join(QLatin1Char(' '))));
    if (!books.isEmpty()) c.book = books.first();
    if (parser.isSet(language)) {
        const QString code = parser.value(language);
        // A negative index means the code names no interface language.
        c.languageIndex = languageIndexOfCode(code.toStdString());
        if (c.languageIndex < 0)
            return failure(QStringLiteral("no interface language has the code %1").arg(code));
    }
    c.screenshot = parser.value(screenshot);
    if (parser.isSet(size)) {
        // Each side takes one to five digits with no leading zero, so "0x10" and "100000x5" fail,
        // while "960x640" gives QSize(960, 640); the expression is static, so it is built only
        // once.
        static const QRegularExpression wxh(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
        const auto m = wxh.match(parser.value(size));
        if (!m.hasMatch()) return failure(QStringLiteral("--size takes WIDTHxHEIGHT, for example 960x640"));
        c.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    if (parser.isSet(sheetOption)) {
        bool ok = false;
        c.sheet = parser.value(sheetOption).toInt(&ok);
        // toInt sets ok to false on text that is not a number, so "--sheet two" fails the same way
        // as an out-of-range number.
        if (!ok || c.sheet < 0 || c.sheet >= sheet::Count)
            return failure(QStringLiteral("--sheet takes a number from 0 to %1").arg(sheet::Count - 1));
    }
    if (parser.isSet(pageOption)) {
        // A book holds at most 100 pages; a number past its last page shows the last one.
        bool ok = false;
        c.page = parser.value(pageOption).toInt(&ok);
        // Only the bound of 100 is checked here, since the book is not yet open; a page past the
        // book's last page is left to whatever shows it.
        if (!ok || c.page < 1 || c.page > 100)
            return failure(QStringLiteral("--page takes a number from 1 to 100"));
    }
    c.quitWhenIdle = parser.isSet(quit);
    if (parser.isSet(toolOption)) {
        const QString tool = parser.value(toolOption);
        if (tool == QLatin1String("visual") || tool == QLatin1String("plain")) {
            c.tool = tool;
        } else if (tool.startsWith(QLatin1String("image:")) && tool.size() > 6) {
            c.tool = QStringLiteral("image");
            c.toolFile = tool.mid(6);
        } else {
            return failure(QStringLiteral("--tool takes visual, plain or image:FILE"));
        }
        // This check comes after the tool's value is checked, so a bad value is reported first
        // even when --screenshot is missing too.
        if (c.screenshot.isEmpty()) return failure(QStringLiteral("--tool goes with --screenshot"));
    }
    return c;
}

} // namespace tabrix
