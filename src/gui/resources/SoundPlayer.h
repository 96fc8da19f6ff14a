#pragma once
#include "resources/SoundBackend.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace tabrix {

// Sound playback for the whole program: one sound at a time. Without a working audio back end the
// sound is handed to the desktop's own player instead.
class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    using Factory = std::function<std::unique_ptr<SoundBackend>()>;
    using DesktopOpener = std::function<void(const QUrl&)>;

    // The back end is made by `factory` the first time it is needed (start-up stays fast); the
    // default factory loads the sound module from the program's folder, and without it the program
    // has no sound of its own. The default opener is QDesktopServices::openUrl.
    explicit SoundPlayer(QObject* parent = nullptr, Factory factory = {}, DesktopOpener opener = {});
    ~SoundPlayer() override;

    // Puts a back end in place of the current one (tests; a null one means no sound).
    void setBackend(std::unique_ptr<SoundBackend> backend);
    void setDesktopOpener(DesktopOpener opener) { opener_ = std::move(opener); }
    // The back end in use, made on first use; null when none could be made.
    SoundBackend* backend();

    // Whether sounds play here rather than on the desktop.
    bool soundAvailable();
    // Plays a file: the sound playing is freed first. Without sound, a non-empty name is opened with
    // the desktop's handler for documents; errors are ignored.
    void play(const QString& path);
    // Stops the sound playing; nothing without sound.
    void stop();

    // The back end of the first of `folders` that holds a usable sound module; null when none does.
    static std::unique_ptr<SoundBackend> loadSoundModule(const QStringList& folders);

  private:
    Factory factory_;
    DesktopOpener opener_;
    std::unique_ptr<SoundBackend> backend_;
    bool made_ = false;
};

} // namespace tabrix
