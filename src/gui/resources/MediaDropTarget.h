#pragma once
#include "shared/ResourceSelection.h"

#include <QObject>

#include <functional>

class QWidget;

namespace tabrix {

// Which resources a media control takes when one is dropped on it from the resource lists.
enum class DropRule {
    Picture, // a file picked anywhere but the sounds and texts lists (pictures, animations, videos)
    Sound,   // a file picked in the sounds list
    AnyFile, // a file picked in any list
};

// Whether the resource the lists published may be dropped on a control of that rule: it names a file
// and comes from a list the rule allows.
bool acceptsResource(const ResourceSelection& selection, DropRule rule);

// Makes `target` a drop target for items dragged from the resource lists: drags of other kinds, and
// resources the rule refuses, are turned away while dragging; a drop calls `put` with the selected
// resource's full path. The target keeps the handler for its lifetime.
class MediaDropTarget : public QObject {
    Q_OBJECT
  public:
    using Put = std::function<void(const QString& path)>;
    MediaDropTarget(QWidget* target, const ResourceSelection& selection, DropRule rule, Put put);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const ResourceSelection& selection_;
    DropRule rule_;
    Put put_;
};

} // namespace tabrix
