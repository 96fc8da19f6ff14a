#pragma once
// What the page editor tests do as an author does: click a widget, make a page through the chooser,
// drop a resource from the lists.

#include "GuiTestSupport.h"

#include "editor/PageEditor.h"
#include "editor/PanelButton.h"
#include "editor/TypeChooser.h"
#include "shared/ResourceSelection.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace tabrix::test {

inline PageEditor& editorOf(Fixture& f) {
    return *f.w().findChild<PageEditor*>(QStringLiteral("pageEditor"));
}

// A mouse click delivered to the widget itself (the window is never shown, so a click by position
// could land elsewhere).
inline void clickOn(QWidget* w, QPoint at = {4, 4}) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// Clicks a type button of the chooser, as the author does.
inline void choose(Fixture& f, int type) {
    f.w().runCommand(Command::NewPage);
    clickOn(editorOf(f).chooser()->typeButton(type));
}

// Drops the resource the lists published on a widget.
inline bool drop(QWidget* target, int list, const QString& path, ResourceSelection& selection) {
    selection.ResourceListState = list;
    selection.SelectedResource = path;
    QMimeData data;
    data.setData(QString::fromLatin1(kResourceMimeType), path.toUtf8());
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
    return dropEvent.isAccepted();
}

} // namespace tabrix::test
