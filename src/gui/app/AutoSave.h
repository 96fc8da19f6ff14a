#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <string>

namespace tabrix {

class MainWindow;

// Autosave and recovery. While the book has unsaved changes, every two minutes a copy of it is written
// (with the same safe write as a save, never over the book itself) into a recovery file of this
// running program in the per-user data folder. A save or a clean end removes it; after a crash or a
// kill it stays, and the next start offers it back. Each running program has files of its own (named
// by its process id): a program never offers, adopts or removes the files of one that is still running.
class AutoSave : public QObject {
    Q_OBJECT
  public:
    explicit AutoSave(MainWindow& window);
    ~AutoSave() override;

    // The folder of the recovery files.
    static QString folder();
    // This program's recovery file, and the file beside it naming the book it is a copy of.
    QString recoveryFile() const;
    // Interval between two copies; two minutes unless the environment variable TABRIX_AUTOSAVE_MS
    // sets it.
    int interval() const { return timer_.interval(); }

    // Writes a copy now when the book has changes the last copy does not hold. Returns whether one
    // was written.
    bool saveCopy();
    // The book was saved or its changes given up: the copy is no longer needed.
    void discard();

    // Looks for copies left by programs that are no longer running and offers each back: Yes opens it
    // as an unsaved book (and this program keeps the copy until the book is saved or given up), No
    // removes it. Returns whether a book was recovered.
    bool offerRecovery();

  private:
    MainWindow& window_;
    QTimer timer_;
    std::string lastCopy_;
};

} // namespace tabrix
