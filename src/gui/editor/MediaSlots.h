#pragma once
// Putting pictures and sounds into page slots and taking them off. A put writes the slot at once;
// storing a page never writes a media slot.

#include <QString>

class QAbstractButton;
class QLineEdit;

namespace tabrix {

class Book;
class PictureBox;
struct ResourceSelection;

// A picture target accepts a drag from any list but the sound and text lists, when a file is picked.
bool acceptsPicture(const ResourceSelection& selection);
// A sound target accepts a drag from the sound list, when a file is picked.
bool acceptsSound(const ResourceSelection& selection);

// Shows a path in a name edit: the file name without its folder (the whole of a web address).
void showFileName(QLineEdit* edit, const QString& path);

// putPicture: puts the picked picture or animation into the slot and shows it (the placeholder for an
// animation or video). Nothing happens unless the selection comes from the image or animation list.
// `edit` may be null. Returns whether the slot was written.
bool putPicture(PictureBox* image, QLineEdit* edit, const ResourceSelection& selection, Book& book, int page,
                int slot);
// showOrClearPicture: flag 1 shows the slot's picture (a picture that cannot be read leaves the box empty);
// flag 0 takes it off and empties the slot. Slot 0 names no slot: only the controls are cleared.
void showOrClearPicture(PictureBox* image, QLineEdit* edit, Book& book, int page, int slot, int flag);

// putSound: puts the picked sound into the slot, when it comes from the sound list and is a sound file.
bool putSound(QAbstractButton* play, QLineEdit* edit, const ResourceSelection& selection, Book& book,
              int page, int slot);
// showOrClearSound: flag 1 shows the slot (the play button enabled when it names a sound), flag 0 empties it.
void showOrClearSound(QAbstractButton* play, QLineEdit* edit, Book& book, int page, int slot, int flag);

// Shows a path in a picture box as putPicture and showOrClearPicture do: placeholder, picture or nothing.
void showPicture(PictureBox* image, const QString& path);

} // namespace tabrix
