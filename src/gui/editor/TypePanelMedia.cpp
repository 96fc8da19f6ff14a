// The media operations of a page panel: showing a picture or sound slot, putting one in from the
// resource lists or the file dialog, and taking it off.
#include "editor/TypePanel.h"

#include "book/Book.h"
#include "editor/MediaSlots.h"
#include "editor/PageEditor.h"
#include "editor/PageHistory.h"
#include "resources/FileKind.h"
#include "shared/CaptionPatterns.h"
#include "shared/PictureBox.h"
#include "shared/ProgramIcons.h"
#include "shared/ResourceSelection.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QToolButton>

namespace tabrix {

namespace {

QString partOf(const char* control, int index) {
    const QStringList parts = splitBar(control);
    return index < parts.size() ? parts[index] : QString();
}

} // namespace

void TypePanel::showMedia(const BoundRow& b) {
    Book& bk = book();
    const int page = currentPage();
    const int slot = slotOf(*b.row);
    std::visit(
        Overloaded{
            [&](const bound::PictureSlot& c) { showOrClearPicture(c.picture, c.edit, bk, page, slot, 1); },
            [&](const bound::SoundSlot& c) { showOrClearSound(c.play, c.edit, bk, page, slot, 1); },
            [&](const bound::FileSlot& c) {
                showFileName(c.edit, QString::fromStdString(bk.at(page, slot)));
            },
            [](const auto&) {},
        },
        b.control);
}

void TypePanel::putMedia(const BoundRow& b) {
    putMedia(b, editor_.selection());
}

void TypePanel::chooseMedia(const BoundRow& b) {
    if (currentPage() < 1) return;
    const bool sound = b.row->kind == BindingKind::Sound;
    ResourceSelection chosen;
    chosen.SelectedResource = editor_.chooseResource(this, sound);
    if (chosen.SelectedResource.isEmpty()) return;
    if (sound)
        chosen.ResourceListState = ResourceSelection::Sounds;
    else
        chosen.ResourceListState =
            FileKind(chosen.SelectedResource.toStdString()) == ResourceSelection::Animations
                ? ResourceSelection::Animations
                : ResourceSelection::Images;
    putMedia(b, chosen);
}

QToolButton* TypePanel::chooseButton(const BindingRow& row, QWidget* parent) {
    auto* choose = new QToolButton(parent);
    choose->setObjectName(QStringLiteral("choose_") +
                          partOf(row.control, row.kind == BindingKind::Sound ? 1 : 0));
    choose->setIcon(programIcon(ProgramIcon::Open));
    setCaption(choose, QStringLiteral("{0}"), CaptionPart::Hint);
    choose->setAutoRaise(true);
    const BindingRow* r = &row;
    connect(choose, &QToolButton::clicked, this, [this, r] { chooseMedia(boundOf(*r)); });
    return choose;
}

void TypePanel::putMedia(const BoundRow& b, const ResourceSelection& sel) {
    editor().history().record("undo", [&] {
        Book& bk = book();
        const int page = currentPage();
        if (page < 1) return;
        const int slot = slotOf(*b.row);
        const bool put = std::visit(
            Overloaded{
                [&](const bound::PictureSlot& c) {
                    return putPicture(c.picture, c.edit, sel, bk, page, slot);
                },
                [&](const bound::SoundSlot& c) { return putSound(c.play, c.edit, sel, bk, page, slot); },
                [&](const bound::FileSlot& c) {
                    // A big picture of a gallery: only its name is shown.
                    if (sel.ResourceListState != ResourceSelection::Images &&
                        sel.ResourceListState != ResourceSelection::Animations)
                        return false;
                    bk.at(page, slot) = sel.SelectedResource.toStdString();
                    showFileName(c.edit, sel.SelectedResource);
                    return true;
                },
                [](const auto&) { return false; },
            },
            b.control);
        if (put && table_.afterMedia) table_.afterMedia(*this, *b.row);
    });
}

void TypePanel::removeMedia(const BoundRow& b) {
    editor().history().record("undo", [&] {
        Book& bk = book();
        const int page = currentPage();
        if (page < 1) return;
        const int slot = slotOf(*b.row);
        const bool removed = std::visit(Overloaded{
                                            [&](const bound::PictureSlot& c) {
                                                showOrClearPicture(c.picture, c.edit, bk, page, slot, 0);
                                                return true;
                                            },
                                            [&](const bound::SoundSlot& c) {
                                                showOrClearSound(c.play, c.edit, bk, page, slot, 0);
                                                return true;
                                            },
                                            [&](const bound::FileSlot& c) {
                                                bk.at(page, slot).clear();
                                                showFileName(c.edit, QString());
                                                return true;
                                            },
                                            [](const auto&) { return false; },
                                        },
                                        b.control);
        if (!removed) return;
        if (table_.afterMedia) table_.afterMedia(*this, *b.row);
    });
}

void TypePanel::clearMedia(const BoundRow& b) {
    std::visit(Overloaded{
                   [](const bound::PictureSlot& c) {
                       c.edit->clear();
                       c.picture->clearPicture();
                   },
                   [](const bound::SoundSlot& c) {
                       c.edit->clear();
                       c.play->setEnabled(false);
                   },
                   [](const bound::FileSlot& c) { c.edit->clear(); },
                   [](const auto&) {},
               },
               b.control);
}

} // namespace tabrix
