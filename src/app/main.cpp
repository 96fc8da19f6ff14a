// Start-up of the desktop program: splash, main window, the book named on the command line, event loop.
//
//   tabrix [BOOK] [--language CODE] [--screenshot FILE [--size WxH] [--sheet N] [--page K]]
//   [--quit-when-idle]
//
// --screenshot draws the main window into FILE (PNG) once it is built and ends the program; the
// screenshots of the documentation are made this way. --language shows the interface in the language of
// a code (ENG, ESP, GAL ...) for this run without saving the choice. --quit-when-idle ends the program
// as soon as the window is shown and the event loop has nothing left to do, so a benchmark can time a
// whole start-up. `tabrix --help` lists them all.
// With --screenshot, --tool visual|plain|image:FILE draws a text editor or the image editor instead, at
// the --size given.
#include "CommandLine.h"
#include "ToolScreenshot.h"

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "book/BookReader.h"
#include "editor/PageEditor.h"
#include "publish/PublishFolders.h"
#include "shared/DialogProvider.h"
#include "shared/ProgramFolders.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

// Arguments as the application object would give them, before there is one: the answers to --help,
// --version and a wrong option need no display.
QStringList argumentList(int argc, char** argv) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

} // namespace

int main(int argc, char** argv) {
    const tabrix::CommandLine options = tabrix::CommandLine::parse(argumentList(argc, argv));
    switch (options.action) {
    case tabrix::CommandLine::Action::Help:
    case tabrix::CommandLine::Action::Version:
        std::fputs(qPrintable(options.text), stdout);
        return 0;
    case tabrix::CommandLine::Action::Error:
        std::fputs(qPrintable(options.text), stderr);
        return 2;
    case tabrix::CommandLine::Action::Run:
        break;
    }
    // An unattended run (a screenshot, a timed start) must not wait for a person to close a message.
    const bool unattended = options.quitWhenIdle || !options.screenshot.isEmpty();

    QApplication::setApplicationName(QStringLiteral("Tabrix"));
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tabrix"));
    // The installed icon; a program run from its build folder has none in the theme and keeps Qt's.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.tabrix.Tabrix")));
    // The desktop entry's name, so that the desktop matches the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tabrix.Tabrix"));

    // Made absolute: the book folder is the base of the resources folder for the whole run.
    const QString book = options.book.isEmpty() ? QString() : QFileInfo(options.book).absoluteFilePath();
    // A book that is not there gets the reader's own message and reason, as the Open command would show
    // them, and the program stays on its start sheet instead of showing an empty book.
    const bool bookMissing = !book.isEmpty() && !QFileInfo(book).isFile();
    QString missingMessage, missingDetail;
    if (bookMissing) {
        tabrix::Book scratch;
        const tabrix::ReadResult read = tabrix::cargar(scratch, book.toStdString());
        missingMessage = QString::fromStdString(read.message);
        missingDetail = book + QStringLiteral(": ") + QString::fromStdString(read.detail);
        std::fprintf(stderr, "tabrix: %s\n%s\n", qPrintable(missingMessage), qPrintable(missingDetail));
        if (unattended) return 1;
    }

    auto* splash = new tabrix::SplashWindow;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // The executable's real path rather than argument 0: started through PATH, argument 0 has no folder.
    const auto folders = tabrix::ProgramFolders::fix(QApplication::applicationFilePath(), QDir::homePath(),
                                                     QDir::currentPath(), QDir::tempPath());
    // A broken installation is told at start-up rather than by the first publication.
    const QString data = QString::fromStdString(tabrix::dataFolder(folders));
    if (!QFileInfo::exists(data + QStringLiteral("tpl/html.tlm")))
        std::fprintf(stderr,
                     "tabrix: the player template tpl/ is neither in %s nor in %s../share/tabrix/: "
                     "books cannot be published\n",
                     qPrintable(folders.ProgramFolder), qPrintable(folders.ProgramFolder));
    tabrix::MainWindow window(folders);
    if (options.languageIndex >= 0) window.applyLanguage(options.languageIndex);
    if (!book.isEmpty() && !bookMissing) window.openBookFile(book);

    QApplication::processEvents();
    window.show();
    delete splash;

    if (bookMissing)
        tabrix::QtDialogProvider().message(&window, QMessageBox::Critical, QStringLiteral("Tabrix"),
                                           missingMessage, QMessageBox::Ok, missingDetail);

    if (options.quitWhenIdle) {
        // A zero timer fires once every event queued by the start (showing, laying out, painting) has
        // been handled. exit() rather than quit(): quit() would close the window and ask first.
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        return app.exec();
    }
    if (options.screenshot.isEmpty()) {
        // A book left unsaved by a program that crashed or was killed is offered back once the window
        // is up.
        QTimer::singleShot(0, &window, [&window] { window.offerRecovery(); });
        return app.exec();
    }

    if (options.size.isValid()) window.resize(options.size);
    if (options.sheet >= 0) window.showSheet(options.sheet);
    if (options.page > 0)
        if (auto* editor = window.findChild<tabrix::PageEditor*>()) {
            // An opened book stands on its first page without showing it: the jump goes nowhere there,
            // and the Pages command then shows the page it stands on.
            editor->goToPage(options.page);
            editor->showPagesSheet();
        }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QWidget* shown = &window;
    if (!options.tool.isEmpty()) {
        QString error;
        shown = tabrix::openToolForScreenshot(window, options.tool, options.toolFile, error);
        if (!shown) {
            std::fprintf(stderr, "tabrix: %s\n", qPrintable(error));
            return 1;
        }
        // The size asked for is the picture's: the tool's window then, not the main window behind it.
        if (options.size.isValid()) shown->resize(options.size);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    if (!shown->grab().save(options.screenshot)) {
        std::fprintf(stderr, "tabrix: cannot write %s\n", qPrintable(options.screenshot));
        return 1;
    }
    return 0;
}
