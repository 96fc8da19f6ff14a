/*
 * Keeps a media reference apart from the name it shows. setReference shows only the last path
 * part, and typing, once allowed, makes the typed text the reference; both update the hint and
 * emit referenceChanged.
 */
#include "shared/MediaNameEdit.h"

namespace tabrix {

MediaNameEdit::MediaNameEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setReadOnly(true);
    // textEdited, unlike textChanged, does not fire for setText, so setReference does not pass
    // through here.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        reference_ = typed;
        setToolTip(typed);
        emit referenceChanged(typed);
    });
}

void MediaNameEdit::setTypingAllowed(bool allowed) {
    setReadOnly(!allowed);
}

void MediaNameEdit::setReference(const QString& reference) {
    reference_ = reference;
    const bool address = reference.startsWith(QLatin1String("http"), Qt::CaseInsensitive);
    // With no slash, lastIndexOf gives -1 and mid(0) shows the whole text; "img/cat.png" shows
    // "cat.png".
    setText(address ? reference : reference.mid(reference.lastIndexOf(QLatin1Char('/')) + 1));
    setToolTip(reference);
    emit referenceChanged(reference);
}

} // namespace tabrix
