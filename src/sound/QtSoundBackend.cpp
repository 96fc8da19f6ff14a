#include "QtSoundBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace tabrix {

QtSoundBackend::QtSoundBackend(QObject* parent) : QObject(parent) {
    // A probe player tells whether the multimedia back end exists (a missing plug-in gives an
    // unavailable player); it is not kept, each sound gets its own.
    QMediaPlayer probe;
    available_ = probe.isAvailable();
}

QtSoundBackend::~QtSoundBackend() {
    release();
}

void QtSoundBackend::release() {
    if (!player_) return;
    QMediaPlayer* old = player_;
    player_ = nullptr;
    // No more signals from a freed stream: its end or error must not be taken for the new one's.
    old->disconnect(this);
    old->stop();
    old->deleteLater();
}

void QtSoundBackend::play(const QString& path) {
    release();
    auto* player = new QMediaPlayer(this);
    auto* output = new QAudioOutput(player);
    player->setAudioOutput(output);
    player_ = player;
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [this, path](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) emit finished(path);
    });
    // A broken file or a failing sound device only ends this sound; the caller is never told to stop,
    // so a device that goes away while a sound plays leaves the program running.
    connect(player, &QMediaPlayer::errorOccurred, this,
            [this, path](QMediaPlayer::Error, const QString& reason) { emit failed(path, reason); });
    player->setSource(soundUrl(path));
    player->play();
}

void QtSoundBackend::stop() {
    if (player_) player_->stop();
}

} // namespace tabrix
