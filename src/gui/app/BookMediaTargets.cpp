#include "app/BookMediaTargets.h"

#include "app/BookPropertiesSheet.h"
#include "resources/FileKind.h"
#include "resources/MediaDropTarget.h"
#include "resources/SoundPlayer.h"
#include "shared/Binding.h"
#include "shared/MediaNameEdit.h"
#include "shared/ResourceSelection.h"

namespace tabrix {

namespace {

struct Target {
    const char* control; // where the drop lands
    const char* edit;    // the setting's name edit, which keeps the reference
    DropRule rule;
};

// The picture controls take drops as well as their name edits: a picture is the larger target.
constexpr Target kTargets[] = {
    {"backgroundPicture", "backgroundImage", DropRule::Picture},
    {"backgroundCanvas", "backgroundImage", DropRule::Picture},
    {"backgroundImage", "backgroundImage", DropRule::Picture},
    {"logoPicture", "logoFile", DropRule::Picture},
    {"logoFile", "logoFile", DropRule::Picture},
    {"barImage", "barImage", DropRule::Picture},
    {"barPicture", "barImage", DropRule::Picture},
    {"topSkin", "topSkin", DropRule::Picture},
    {"bottomSkin", "bottomSkin", DropRule::Picture},
    {"backgroundSound", "backgroundSound", DropRule::Sound},
    {"correctSound", "correctSound", DropRule::Sound},
    {"wrongSound", "wrongSound", DropRule::Sound},
    {"helpFile", "helpFile", DropRule::AnyFile},
};

// The put operations check the kind again: a picture comes from the images or animations list, a
// sound is a sound file from the sounds list.
bool fits(const ResourceSelection& selection, DropRule rule, const QString& path) {
    switch (rule) {
    case DropRule::Picture:
        return selection.ResourceListState == ResourceSelection::Images ||
               selection.ResourceListState == ResourceSelection::Animations;
    case DropRule::Sound:
        return selection.ResourceListState == ResourceSelection::Sounds && FileKind(path.toStdString()) == 2;
    case DropRule::AnyFile:
        return true;
    }
    return false;
}

} // namespace

void installBookMediaTargets(BookPropertiesSheet& sheet, const ResourceSelection& selection,
                             SoundPlayer& sound) {
    for (const Target& t : kTargets) {
        // A target the sheet lacks is a fault of this table: it fails here rather than drop nothing.
        QWidget* control = need<QWidget>(&sheet, t.control);
        auto* edit = need<MediaNameEdit>(&sheet, t.edit);
        const DropRule rule = t.rule;
        new MediaDropTarget(control, selection, rule, [&selection, edit, rule](const QString& path) {
            if (fits(selection, rule, path)) edit->setReference(path);
        });
    }
    QObject::connect(&sheet, &BookPropertiesSheet::soundRequested, &sound,
                     [&sound](const QString& path) { sound.play(path); });
}

} // namespace tabrix
