#include "resources/SoundPlayer.h"

#include "util/DataFolder.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace tabrix {

SoundPlayer::SoundPlayer(QObject* parent, Factory factory, DesktopOpener opener)
    : QObject(parent), factory_(std::move(factory)), opener_(std::move(opener)) {
    if (!factory_)
        factory_ = [] {
            // Beside the program, or in the private library folder of an installed one.
            const QString program = QCoreApplication::applicationDirPath();
            QStringList folders{program};
#ifdef TABRIX_INSTALLED_MODULE_DIR
            folders << program + QStringLiteral("/../" TABRIX_INSTALLED_MODULE_DIR);
#endif
#ifdef TABRIX_SOUND_MODULE_DIR
            // A program run from elsewhere in the build tree (the tests) finds the built module.
            if (runningFromBuildTree()) folders << QStringLiteral(TABRIX_SOUND_MODULE_DIR);
#endif
            return loadSoundModule(folders);
        };
    if (!opener_) opener_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setBackend(std::unique_ptr<SoundBackend> backend) {
    backend_ = std::move(backend);
    made_ = true;
}

SoundBackend* SoundPlayer::backend() {
    if (!made_) {
        made_ = true;
        backend_ = factory_();
    }
    return backend_.get();
}

bool SoundPlayer::soundAvailable() {
    SoundBackend* b = backend();
    return b && b->available();
}

void SoundPlayer::play(const QString& path) {
    if (soundAvailable()) {
        backend_->release();
        if (!path.isEmpty()) backend_->play(path);
        return;
    }
    if (!path.isEmpty()) opener_(soundUrl(path));
}

std::unique_ptr<SoundBackend> SoundPlayer::loadSoundModule(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString file = QDir(folder).filePath(QString::fromLatin1(kSoundModuleName));
        if (!QFileInfo::exists(file)) continue;
        // The library stays loaded for the rest of the run: the back end's code lives in it.
        QLibrary library(file);
        auto entry = reinterpret_cast<SoundModuleEntry>(library.resolve(kSoundModuleEntry));
        if (!entry) {
            qWarning("tabrix: the sound module %s cannot be used: %s", qPrintable(file),
                     qPrintable(library.errorString()));
            continue;
        }
        return std::unique_ptr<SoundBackend>(entry());
    }
    return nullptr;
}

void SoundPlayer::stop() {
    if (soundAvailable()) backend_->stop();
}

} // namespace tabrix
