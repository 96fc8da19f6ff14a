/*
 * Keeps timed recovery copies of the open book and offers leftover copies back at start. On each
 * timer tick, saveCopy writes a snapshot of the unsaved book, plus an info file holding the book
 * name and file path one per line, both named after this process id. discard removes both files.
 * offerRecovery scans the folder for copies whose process has ended and asks about each one. On
 * Yes it renames the copy to this process's names before opening it, so the normal save-or-discard
 * path later removes it.
 */
#include "app/AutoSave.h"

#include "app/MainWindow.h"
#include "shared/DialogProvider.h"
#include "shared/InterfaceTexts.h"
#include "shared/UnsavedChanges.h"
#include "util/FileIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace tabrix {

namespace {

constexpr int kDefaultInterval = 2 * 60 * 1000;
const QString kPrefix = QStringLiteral("recovery-");

// Whether the program with this process id still runs (then its files are its own).
bool running(qint64 pid) {
    if (pid <= 0) return false;
    // This program's own pid counts as running without a system call, so it never offers its own
    // copy.
    if (pid == QCoreApplication::applicationPid()) return true;
    // Signal 0 only tests whether the process exists. EPERM means it exists but cannot be
    // signalled, so it still counts as running; a pid taken over by another process also reads as
    // running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

QString infoFileOf(const QString& copy) {
    // Swaps the trailing ".kibe" for ".txt", so recovery-123.kibe becomes recovery-123.txt; copy
    // must end in ".kibe".
    return copy.left(copy.size() - int(QStringLiteral(".kibe").size())) + QStringLiteral(".txt");
}

} // namespace

AutoSave::AutoSave(MainWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("autoSave"));
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TABRIX_AUTOSAVE_MS", &ok);
    // An unset, non-numeric or non-positive value falls back to kDefaultInterval.
    timer_.setInterval(ok && ms > 0 ? ms : kDefaultInterval);
    connect(&timer_, &QTimer::timeout, this, &AutoSave::saveCopy);
    timer_.start();
}

AutoSave::~AutoSave() {
    // A program that ends in order leaves nothing to recover.
    discard();
}

QString AutoSave::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery/");
}

QString AutoSave::recoveryFile() const {
    return folder() + kPrefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".kibe");
}

bool AutoSave::saveCopy() {
    UnsavedChanges& changes = window_.changes();
    if (!changes.isModified()) return false;
    std::string text = changes.snapshot();
    // The copy is skipped when the snapshot equals the last copy written, is empty, or starts with
    // byte 0x01.
    if (text == lastCopy_ || text.empty() || text.front() == '\x01') return false;
    QDir().mkpath(folder());
    const QString copy = recoveryFile();
    const Book& book = window_.book();
    // What the offer shows and where a recovered book is saved: its name and its file.
    const std::string info = book.bookName + "\n" + book.filePath + "\n";
    // The info file is written first. If either write fails, lastCopy_ stays as it was, so the
    // next tick tries again.
    if (!writeFileAtomic(infoFileOf(copy).toStdString(), info).empty()) return false;
    if (!writeFileAtomic(copy.toStdString(), text).empty()) return false;
    lastCopy_ = std::move(text);
    return true;
}

void AutoSave::discard() {
    lastCopy_.clear();
    const QString copy = recoveryFile();
    QFile::remove(copy);
    QFile::remove(infoFileOf(copy));
}

bool AutoSave::offerRecovery() {
    const QDir dir(folder());
    const QStringList copies =
        dir.entryList({kPrefix + QStringLiteral("*.kibe")}, QDir::Files, QDir::Time | QDir::Reversed);
    bool recovered = false;
    for (const QString& name : copies) {
        // Strips the prefix and the five characters of ".kibe", so recovery-4711.kibe gives 4711.
        // A name that does not parse gives 0, which running() treats as not running.
        const qint64 pid = name.mid(kPrefix.size()).chopped(5).toLongLong();
        if (running(pid)) continue;
        const QString copy = dir.filePath(name);
        QString bookName, bookFile;
        {
            // A missing or unreadable info file leaves both values empty, and the offer then shows
            // "?" for the name.
            QFile info(infoFileOf(copy));
            if (info.open(QIODevice::ReadOnly)) {
                const QStringList lines = QString::fromUtf8(info.readAll()).split(QLatin1Char('\n'));
                bookName = lines.value(0);
                bookFile = lines.value(1);
            }
        }
        if (recovered) continue; // one book at a time: the others wait for the next start
        const QString when = QLocale().toString(QFileInfo(copy).lastModified(), QLocale::ShortFormat);
        const QString question =
            programText("recovery_offer").arg(bookName.isEmpty() ? QStringLiteral("?") : bookName, when);
        const auto answer =
            window_.dialogs().message(&window_, QMessageBox::Question, programTitle(), question,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) continue; // asked again at the next start
        if (answer == QMessageBox::No) {
            QFile::remove(copy);
            QFile::remove(infoFileOf(copy));
            continue;
        }
        // The copy becomes this program's: it stays until the book is saved or given up.
        discard();
        QDir().mkpath(folder());
        QFile::rename(infoFileOf(copy), infoFileOf(recoveryFile()));
        QFile::rename(copy, recoveryFile());
        // Once a book opens, the remaining copies are skipped; if opening fails, the next copy may
        // still be offered.
        recovered = window_.openRecoveredBook(recoveryFile(), bookName, bookFile);
    }
    return recovered;
}

} // namespace tabrix
