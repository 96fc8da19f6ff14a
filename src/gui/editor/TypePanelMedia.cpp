// The media operations of a page panel: showing a picture or sound slot, putting one in from the
// resource lists or the file dialog, and taking it off.
#include "editor/TypePanel.h"

#include "app/CaptionPatterns.h"
#include "app/ProgramIcons.h"
#include "book/Book.h"
#include "editor/MediaSlots.h"
#include "editor/PageEditor.h"
#include "editor/PageHistory.h"
#include "editor/PictureBox.h"
#include "resources/FileKind.h"
#include "resources/ResourceSelection.h"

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
    switch (b.row->kind) {
    case BindingKind::Image:
        quitarim(static_cast<PictureBox*>(b.control), b.edit, bk, page, slot, 1);
        break;
    case BindingKind::Sound:
        quitarson(static_cast<QAbstractButton*>(b.control), b.edit, bk, page, slot, 1);
        break;
    case BindingKind::FileName:
        showFileName(b.edit, QString::fromStdString(bk.at(page, slot)));
        break;
    default:
        break;
    }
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

QToolButton* TypePanel::chooseButton(const PageRow& row, QWidget* parent) {
    auto* choose = new QToolButton(parent);
    choose->setObjectName(QStringLiteral("elixir_") +
                          partOf(row.control, row.kind == BindingKind::Sound ? 1 : 0));
    choose->setIcon(programIcon(ProgramIcon::Open));
    setCaption(choose, QStringLiteral("{0}"), CaptionPart::Hint);
    choose->setAutoRaise(true);
    const PageRow* r = &row;
    connect(choose, &QToolButton::clicked, this, [this, r] { chooseMedia(boundOf(*r)); });
    return choose;
}

void TypePanel::putMedia(const BoundRow& b, const ResourceSelection& sel) {
    editor().history().record("undo", [&] {
        Book& bk = book();
        const int page = currentPage();
        if (page < 1) return;
        const int slot = slotOf(*b.row);
        bool put = false;
        switch (b.row->kind) {
        case BindingKind::Image:
            put = ponerim(static_cast<PictureBox*>(b.control), b.edit, sel, bk, page, slot);
            break;
        case BindingKind::Sound:
            put = ponerson(static_cast<QAbstractButton*>(b.control), b.edit, sel, bk, page, slot);
            break;
        case BindingKind::FileName:
            // A big picture of a gallery: only its name is shown.
            if (sel.ResourceListState == ResourceSelection::Images ||
                sel.ResourceListState == ResourceSelection::Animations) {
                bk.at(page, slot) = sel.SelectedResource.toStdString();
                showFileName(b.edit, sel.SelectedResource);
                put = true;
            }
            break;
        default:
            break;
        }
        if (put && table_.afterMedia) table_.afterMedia(*this, *b.row);
    });
}

void TypePanel::removeMedia(const BoundRow& b) {
    editor().history().record("undo", [&] {
        Book& bk = book();
        const int page = currentPage();
        if (page < 1) return;
        const int slot = slotOf(*b.row);
        switch (b.row->kind) {
        case BindingKind::Image:
            quitarim(static_cast<PictureBox*>(b.control), b.edit, bk, page, slot, 0);
            break;
        case BindingKind::Sound:
            quitarson(static_cast<QAbstractButton*>(b.control), b.edit, bk, page, slot, 0);
            break;
        case BindingKind::FileName:
            bk.at(page, slot).clear();
            showFileName(b.edit, QString());
            break;
        default:
            return;
        }
        if (table_.afterMedia) table_.afterMedia(*this, *b.row);
    });
}

void TypePanel::clearMedia(const BoundRow& b) {
    if (b.edit) b.edit->clear();
    if (b.row->kind == BindingKind::Image) static_cast<PictureBox*>(b.control)->clearPicture();
    if (b.row->kind == BindingKind::Sound) b.control->setEnabled(false);
}

} // namespace tabrix
