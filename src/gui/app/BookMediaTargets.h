#pragma once

namespace tabrix {

class BookPropertiesSheet;
class SoundPlayer;
struct ResourceSelection;

// Makes the media controls of the book-properties sheet take resources dropped from the resource
// lists (logo, background, bar and skin pictures, the three book sounds, the help file), and plays
// the book sounds through `sound`.
void installBookMediaTargets(BookPropertiesSheet& sheet, const ResourceSelection& selection,
                             SoundPlayer& sound);

} // namespace tabrix
