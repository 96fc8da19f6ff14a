#pragma once
#include <QString>

namespace tabrix {

// The resource list open (ResourceListState) and the full path of the file last picked in it
// (SelectedResource). The resource lists write it; every media drop target reads it.
struct ResourceSelection {
    enum List { None = 0, Images = 1, Sounds = 2, Animations = 3, Texts = 4 };
    int ResourceListState = None;
    QString SelectedResource;

    // The path names a file (it does not end in "/").
    bool hasFileName() const { return !SelectedResource.isEmpty() && !SelectedResource.endsWith('/'); }
};

// The MIME type of a drag started from a resource list; its data is the file's full path (UTF-8).
inline constexpr const char* kResourceMimeType = "application/x-tabrix-resource";

} // namespace tabrix
