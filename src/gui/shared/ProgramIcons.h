#pragma once
#include <QIcon>

namespace tabrix {

// The program's own icons. They are drawn as shapes at whatever size a button asks for, so they stay
// sharp on every screen and cost nothing to make: the style's standard icons decode several PNG files
// each, which alone took a noticeable part of the start-up.
enum class ProgramIcon {
    NewBook,
    Open,
    Preferences,
    Save,
    Publish,
    Pages,
    Import,
    Help,
    Close,
    PageList,
    Clone,
    NewPage,
    First,
    Back,
    Forward,
    Last,
    Delete,
    Play,
    Stop,
    Refresh,
    Remove,
    PageProperties,
    PassOn,
    Warning,
    Apply,
    Browser,
    File,
    Folder,
    ResizePicture,
};

QIcon programIcon(ProgramIcon which);

} // namespace tabrix
