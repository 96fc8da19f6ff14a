/*
 * Tracks whether the book differs from its saved state by comparing the book's file text with the
 * text stored at the last markSaved. Key releases, mouse-button releases and drops in the window
 * restart a 400 ms single-shot timer. Its timeout runs compare, which emits modifiedChanged only
 * when the answer flips.
 */
#include "shared/UnsavedChanges.h"

#include "book/Book.h"
#include "book/BookWriter.h"
#include "shared/BookWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tabrix {

UnsavedChanges::UnsavedChanges(BookWindow& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("unsavedChanges"));
    timer_.setSingleShot(true);
    timer_.setInterval(400);
    connect(&timer_, &QTimer::timeout, this, &UnsavedChanges::compare);
    // A filter on the whole application sees the events of every child widget without being
    // installed on each.
    qApp->installEventFilter(this);
}

std::string UnsavedChanges::snapshot() {
    window_.storeShownEditor();
    try {
        return bookFileText(window_.book());
    } catch (const std::exception& e) {
        return std::string("\x01") + e.what();
    }
}

void UnsavedChanges::markSaved() {
    timer_.stop();
    saved_ = snapshot();
    if (modified_) {
        modified_ = false;
        emit modifiedChanged(false);
    }
}

void UnsavedChanges::markUnsaved() {
    saved_.clear(); // no book file is empty
    compare();
}

bool UnsavedChanges::isModified() {
    compare();
    return modified_;
}

// Restarting the timer means a burst of events compares only once, 400 ms after the last of them.
void UnsavedChanges::schedule() {
    timer_.start();
}

void UnsavedChanges::compare() {
    timer_.stop();
    const bool now = snapshot() != saved_;
    if (now != modified_) {
        modified_ = now;
        emit modifiedChanged(now);
    }
}

bool UnsavedChanges::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_) schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tabrix
