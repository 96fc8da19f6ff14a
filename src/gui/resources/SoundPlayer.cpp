#include "resources/SoundPlayer.h"

#include "resources/QtSoundBackend.h"

#include <QDesktopServices>

namespace tabrix {

SoundPlayer::SoundPlayer(QObject* parent, Factory factory, DesktopOpener opener)
    : QObject(parent), factory_(std::move(factory)), opener_(std::move(opener)) {
    if (!factory_) factory_ = [] { return std::make_unique<QtSoundBackend>(); };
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

bool SoundPlayer::SoundAvailable() {
    SoundBackend* b = backend();
    return b && b->available();
}

void SoundPlayer::sonar(const QString& path) {
    if (SoundAvailable()) {
        backend_->release();
        if (!path.isEmpty()) backend_->play(path);
        return;
    }
    if (!path.isEmpty()) opener_(soundUrl(path));
}

QUrl SoundPlayer::soundUrl(const QString& path) {
    if (path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QUrl(path);
    return QUrl::fromLocalFile(path);
}

void SoundPlayer::pararson() {
    if (SoundAvailable()) backend_->stop();
}

} // namespace tabrix
