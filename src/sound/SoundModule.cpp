// The entry of the sound module that the program loads when it first plays a sound.
#include "QtSoundBackend.h"

extern "C" Q_DECL_EXPORT tabrix::SoundBackend* tabrix_make_sound_backend() {
    return new tabrix::QtSoundBackend;
}
