#pragma once
#include "shared/MediaNameEdit.h"

#include <functional>

namespace tabrix {

// A name edit that is also a drop target for resources (the sound edits, the page sound, the file of
// an external activity).
class DropNameEdit : public MediaNameEdit {
    Q_OBJECT
  public:
    explicit DropNameEdit(const QString& name, QWidget* parent = nullptr);

    std::function<bool()> canDrop;
    std::function<void()> dropped;

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace tabrix
