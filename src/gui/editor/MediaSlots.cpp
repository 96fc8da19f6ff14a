/*
 * Moves pictures and sounds between the resource selection, the page slots of the book and the
 * controls that show them. The put functions check the selection's list and the file's own kind
 * before they write the slot, then show it. The showOrClear functions redisplay a slot with a
 * non-zero flag and, with flag 0, empty it in the book. Every control pointer may be null; only
 * the book write is unconditional.
 */
#include "editor/MediaSlots.h"

#include "book/Book.h"
#include "resources/FileKind.h"
#include "shared/MediaNameEdit.h"
#include "shared/PictureBox.h"
#include "shared/ResourceSelection.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tabrix {

namespace {

// The kind as a plain int, compared below against MediaKind values.
int kindOf(const QString& path) {
    return FileKind(path.toStdString());
}

} // namespace

// Only the list and a picked file name are checked here, not the file's kind; putPicture checks
// the kind when the drop lands.
bool acceptsPicture(const ResourceSelection& selection) {
    return selection.ResourceListState != ResourceSelection::Sounds &&
           selection.ResourceListState != ResourceSelection::Texts && selection.hasFileName();
}

bool acceptsSound(const ResourceSelection& selection) {
    return selection.ResourceListState == ResourceSelection::Sounds && selection.hasFileName();
}

void showFileName(QLineEdit* edit, const QString& path) {
    if (!edit) return;
    // A media name edit keeps the whole path and shows the part after its last slash, web address
    // or not.
    if (auto* m = qobject_cast<MediaNameEdit*>(edit)) {
        m->setReference(path);
        return;
    }
    // A path starting with http in any case is shown whole; any other loses everything up to its
    // last slash, so a/b/c.png shows c.png.
    const bool address = path.startsWith(QLatin1String("http"), Qt::CaseInsensitive);
    edit->setText(address ? path : path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

void showPicture(PictureBox* image, const QString& path) {
    if (!image) return;
    // Cleared first, so an empty path or a kind of 0 leaves the box empty.
    image->clearPicture();
    if (path.isEmpty()) return;
    const int kind = kindOf(path);
    if (kind == static_cast<int>(MediaKind::Animation))
        image->showPlaceholder();
    else if (kind != 0)
        image->loadPicture(path); // a picture that cannot be read leaves the box empty, as it should
}

bool putPicture(PictureBox* image, QLineEdit* edit, const ResourceSelection& selection, Book& book, int page,
                int slot) {
    // Unlike acceptsPicture, only the image and animation lists qualify here.
    if (selection.ResourceListState != ResourceSelection::Images &&
        selection.ResourceListState != ResourceSelection::Animations)
        return false;
    // A file of another kind picked in these lists (a sound renamed .png ...) is refused by its kind.
    const int kind = kindOf(selection.SelectedResource);
    if (kind != static_cast<int>(MediaKind::Image) && kind != static_cast<int>(MediaKind::Animation))
        return false;
    // The box and edit are updated before the slot is written; the slot gets the selection's full
    // path, not the shown file name.
    showPicture(image, selection.SelectedResource);
    showFileName(edit, selection.SelectedResource);
    book.at(page, slot) = selection.SelectedResource.toStdString();
    return true;
}

void showOrClearPicture(PictureBox* image, QLineEdit* edit, Book& book, int page, int slot, int flag) {
    // The controls are cleared in every case, so slot 0, flag 0 and an empty slot all leave them
    // blank.
    if (image) image->clearPicture();
    showFileName(edit, QString());
    if (slot == 0) return;
    if (flag == 0) {
        // Flag 0 empties the slot in the book; any other flag shows what the slot holds.
        book.at(page, slot).clear();
        return;
    }
    const QString path = QString::fromStdString(book.at(page, slot));
    if (path.isEmpty()) return;
    showFileName(edit, path);
    showPicture(image, path);
}

bool putSound(QAbstractButton* play, QLineEdit* edit, const ResourceSelection& selection, Book& book,
              int page, int slot) {
    // Both the list and the file's own kind must be sound, whereas acceptsSound checks only the
    // list.
    if (selection.ResourceListState != ResourceSelection::Sounds ||
        kindOf(selection.SelectedResource) != static_cast<int>(MediaKind::Sound))
        return false;
    if (play) play->setEnabled(true);
    showFileName(edit, selection.SelectedResource);
    book.at(page, slot) = selection.SelectedResource.toStdString();
    return true;
}

void showOrClearSound(QAbstractButton* play, QLineEdit* edit, Book& book, int page, int slot, int flag) {
    // Play starts disabled and is enabled again only when the slot names a non-empty path.
    if (play) play->setEnabled(false);
    if (flag == 0) {
        showFileName(edit, QString());
        book.at(page, slot).clear();
        return;
    }
    const QString path = QString::fromStdString(book.at(page, slot));
    showFileName(edit, path);
    if (play) play->setEnabled(!path.isEmpty());
}

} // namespace tabrix
