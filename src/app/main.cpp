// Start-up of the desktop program: splash, main window, the book named on the command line, event loop.
//
//   tabrix [BOOK] [--language CODE] [--screenshot FILE [--size WxH] [--sheet N]] [--quit-when-idle]
//
// --screenshot draws the main window into FILE (PNG) once it is built and ends the program; the
// screenshots of the documentation are made this way. --language shows the interface in the language of
// a code (ENG, ESP, GAL ...) for this run without saving the choice. --quit-when-idle ends the program
// as soon as the window is shown and the event loop has nothing left to do, so a benchmark can time a
// whole start-up.
#include "app/MainWindow.h"
#include "app/ProgramFolders.h"
#include "app/SplashWindow.h"
#include "i18n/Languages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("Tabrix"));
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tabrix"));

    QString book, screenshot, size, sheetIndex, language;
    bool quitWhenIdle = false;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](QString& into) {
            if (i + 1 < args.size()) into = args[++i];
        };
        if (a == QLatin1String("--screenshot"))
            value(screenshot);
        else if (a == QLatin1String("--size"))
            value(size);
        else if (a == QLatin1String("--sheet"))
            value(sheetIndex);
        else if (a == QLatin1String("--language"))
            value(language);
        else if (a == QLatin1String("--quit-when-idle"))
            quitWhenIdle = true;
        else if (book.isEmpty())
            book = a;
    }

    auto* splash = new tabrix::SplashWindow;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // The executable's real path rather than argument 0: started through PATH, argument 0 has no folder.
    const auto folders = tabrix::ProgramFolders::fix(QApplication::applicationFilePath(), QDir::homePath(),
                                                     QDir::currentPath(), QDir::tempPath());
    tabrix::MainWindow window(folders);
    if (!language.isEmpty()) {
        const int index = tabrix::languageIndexOfCode(language.toStdString());
        if (index < 0) {
            std::fprintf(stderr, "tabrix: no interface language has the code %s\n", qPrintable(language));
            return 2;
        }
        window.ApplyLanguage(index);
    }
    // Made absolute: the book folder is the base of the resources folder for the whole run.
    if (!book.isEmpty()) window.openBookFile(QFileInfo(book).absoluteFilePath());

    QApplication::processEvents();
    window.show();
    delete splash;

    if (quitWhenIdle) {
        // A zero timer fires once every event queued by the start (showing, laying out, painting) has
        // been handled. exit() rather than quit(): quit() would close the window and ask first.
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        return app.exec();
    }
    if (screenshot.isEmpty()) {
        // A book left unsaved by a program that crashed or was killed is offered back once the window
        // is up.
        QTimer::singleShot(0, &window, [&window] { window.offerRecovery(); });
        return app.exec();
    }

    const QStringList wh = size.split(QLatin1Char('x'));
    if (wh.size() == 2) window.resize(wh[0].toInt(), wh[1].toInt());
    if (!sheetIndex.isEmpty()) window.showSheet(sheetIndex.toInt());
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (!window.grab().save(screenshot)) {
        std::fprintf(stderr, "tabrix: cannot write %s\n", qPrintable(screenshot));
        return 1;
    }
    return 0;
}
