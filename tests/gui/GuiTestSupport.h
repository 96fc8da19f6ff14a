#pragma once
// Shared by the GUI test programs: a dialog provider answered from a script, and a main window that
// lives in a temporary program folder with the English interface.

#include "app/MainWindow.h"
#include "shared/DialogProvider.h"
#include "shared/ProgramFolders.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace tabrix::test {

// One question the window asked.
struct Asked {
    QString kind; // "open", "save", "folder", "colour", "message"
    QString title;
    QString text; // message text, or the file name the save dialog was given
    QString filter;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString detail;
};

// Answers in the order they are queued. A question with no answer queued is cancelled and recorded,
// so a test sees dialogs it did not expect.
class ScriptedDialogs : public DialogProvider {
  public:
    std::deque<QString> files; // answers of the open, save and folder dialogs
    std::deque<std::optional<QColor>> colours;
    std::deque<QMessageBox::StandardButton> buttons;
    std::vector<Asked> asked;

    QString openFile(QWidget*, const QString& title, const QString& filter,
                     const QString& start = {}) override {
        asked.push_back(ask(QStringLiteral("open"), title, start, filter));
        return next(files, QString());
    }
    QString saveFile(QWidget*, const QString& title, const QString& fileName,
                     const QString& filter) override {
        asked.push_back(ask(QStringLiteral("save"), title, fileName, filter));
        return next(files, QString());
    }
    QString folder(QWidget*, const QString& title, const QString&) override {
        asked.push_back(ask(QStringLiteral("folder"), title));
        return next(files, QString());
    }
    std::optional<QColor> colour(QWidget*, const QColor&) override {
        asked.push_back(ask(QStringLiteral("colour")));
        return next(colours, std::optional<QColor>());
    }
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons b,
                                        const QString& detail) override {
        Asked a = ask(QStringLiteral("message"), title, text);
        a.icon = icon;
        a.buttons = b;
        a.detail = detail;
        asked.push_back(a);
        return next(buttons, QMessageBox::Cancel);
    }

    int count(const QString& kind) const {
        int n = 0;
        for (const auto& a : asked)
            n += a.kind == kind;
        return n;
    }

  private:
    static Asked ask(const QString& kind, const QString& title = {}, const QString& text = {},
                     const QString& filter = {}) {
        Asked a;
        a.kind = kind;
        a.title = title;
        a.text = text;
        a.filter = filter;
        return a;
    }
    template <class T> static T next(std::deque<T>& q, T fallback) {
        if (q.empty()) return fallback;
        T v = q.front();
        q.pop_front();
        return v;
    }
};

// A main window in a fresh temporary program folder whose tabrix.cfg chooses English.
struct Fixture {
    QTemporaryDir dir;
    ScriptedDialogs* dialogs = nullptr; // owned by the window
    std::unique_ptr<MainWindow> window;

    Fixture() {
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        const QString program = dir.path() + QStringLiteral("/bin/tabrix");
        QFile cfg(dir.path() + QStringLiteral("/bin/tabrix.cfg"));
        if (cfg.open(QIODevice::WriteOnly)) cfg.write("ENG\n");
        cfg.close();
        auto folders = ProgramFolders::fix(program, dir.path(), dir.path(), QDir::tempPath());
        auto d = std::make_unique<ScriptedDialogs>();
        dialogs = d.get();
        window = std::make_unique<MainWindow>(folders, std::move(d));
    }
    MainWindow& w() { return *window; }
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    template <class T = QWidget> T* find(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
};

// A sample book of data/samples, copied so that nothing the editor does can touch the file in the source
// tree. The path of the copy's book file, or "" when a file could not be copied.
inline QString copySample(Fixture& f, const QString& name = QStringLiteral("everything")) {
    const QString from = QStringLiteral(TABRIX_DATA "/samples/") + name;
    const QString to = f.path(name);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target)) return {};
    }
    return to + QLatin1Char('/') + name + QStringLiteral(".kibe");
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace tabrix::test
