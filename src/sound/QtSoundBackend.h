#pragma once
#include "resources/SoundBackend.h"

#include <QObject>
#include <QPointer>

class QAudioOutput;
class QMediaPlayer;

namespace tabrix {

// Sound through Qt Multimedia: one media player with its audio output per stream, made for each
// sound and deleted when the next one starts.
class QtSoundBackend : public QObject, public SoundBackend {
    Q_OBJECT
  public:
    explicit QtSoundBackend(QObject* parent = nullptr);
    ~QtSoundBackend() override;

    bool available() const override { return available_; }
    void release() override;
    void play(const QString& path) override;
    void stop() override;

  signals:
    // The stream of `path` played to its end.
    void finished(const QString& path);
    // The stream of `path` could not be played (file, format or device); the program goes on.
    void failed(const QString& path, const QString& reason);

  private:
    bool available_ = false;
    QPointer<QMediaPlayer> player_;
};

} // namespace tabrix
