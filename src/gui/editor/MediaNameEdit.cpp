/*
 * A read-only edit that keeps a whole reference, showing only the part after its last slash and
 * the whole as tooltip.
 */
#include "editor/MediaNameEdit.h"

namespace tabrix {

MediaNameEdit::MediaNameEdit(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setReadOnly(true);
}

void MediaNameEdit::setReference(const QString& reference) {
    reference_ = reference;
    setText(reference.mid(reference.lastIndexOf(QLatin1Char('/')) + 1));
    setToolTip(reference);
}

} // namespace tabrix
