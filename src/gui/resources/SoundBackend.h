#pragma once
#include <QString>
#include <QUrl>

namespace tabrix {

// What the program needs of an audio library: one stream made from a file at a time, played, stopped
// and freed. SoundPlayer holds the rules around it; tests put a recording double in its place.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;

    // Whether sound can be played at all (a back end is present and its output can be opened).
    virtual bool available() const = 0;
    // Frees the current stream, stopping it first; nothing when there is none.
    virtual void release() = 0;
    // Makes the current stream from a file and starts it. A file that cannot be opened or decoded
    // plays nothing, silently.
    virtual void play(const QString& path) = 0;
    // Stops the current stream; nothing when there is none.
    virtual void stop() = 0;
};

// The address of a sound: a web address as it stands, anything else a local file.
inline QUrl soundUrl(const QString& path) {
    if (path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QUrl(path);
    return QUrl::fromLocalFile(path);
}

// The sound module: a shared library next to the program that holds the audio back end, so the
// program starts without loading the audio libraries (a dozen of them) it may never use. It exports
// this function, which makes a back end the caller owns.
constexpr const char* kSoundModuleName = "libtabrix_sound.so";
constexpr const char* kSoundModuleEntry = "tabrix_make_sound_backend";
using SoundModuleEntry = SoundBackend* (*)();

} // namespace tabrix
