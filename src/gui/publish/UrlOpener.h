#pragma once
#include <QDesktopServices>
#include <QUrl>

#include <functional>

namespace tabrix {

// Opens a document or address with the desktop's default program; true when the desktop took it.
// Tests put a recorder in its place so that no browser starts.
using UrlOpener = std::function<bool(const QUrl&)>;

inline UrlOpener desktopOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

} // namespace tabrix
