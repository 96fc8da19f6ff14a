/*
 * Makes a named child of the covered widget and, through an event filter on it, keeps the two the
 * same size.
 */
#include "publish/CoverPanel.h"

#include <QEvent>

namespace tabrix {

CoverPanel::CoverPanel(const char* name, QWidget* covered) : QWidget(covered) {
    setObjectName(QString::fromLatin1(name));
    covered->installEventFilter(this);
    setGeometry(covered->rect());
}

bool CoverPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) setGeometry(static_cast<QWidget*>(watched)->rect());
    // Returning false lets the covered widget handle every event itself.
    return false;
}

} // namespace tabrix
