#pragma once
#include <QString>

namespace tabrix {

// Gives a widget just made its object name, so that a window is built in one expression a line.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace tabrix
