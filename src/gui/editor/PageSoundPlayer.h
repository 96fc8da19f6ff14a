#pragma once
#include <QString>

namespace tabrix {

// What the page editor's play buttons need of the sound layer. The sound layer hands one to
// PageEditor::setSoundPlayer; without one the play buttons stay silent.
class PageSoundPlayer {
  public:
    virtual ~PageSoundPlayer() = default;
    virtual void sonar(const QString& path) = 0;
    virtual void pararson() = 0;
};

} // namespace tabrix
