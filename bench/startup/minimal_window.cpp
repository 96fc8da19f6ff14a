// The reference of the start-up benchmark: the smallest Qt Widgets program with one window, ended the
// way `tabrix --quit-when-idle` ends, once the window is shown and the event loop is idle.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.resize(892, 636);
    window.show();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
