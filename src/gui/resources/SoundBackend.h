#pragma once
#include <QString>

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

} // namespace tabrix
