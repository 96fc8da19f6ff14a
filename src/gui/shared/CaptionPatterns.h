#pragma once
#include "shared/InterfaceCaptions.h"

#include <QString>

class QLabel;
class QWidget;

namespace tabrix {

// Captions that components keep as patterns, so that a change of language shows them anew without
// rebuilding the component (and without touching what the user typed into it).
//
// A pattern is text in which "{N}" stands for interface text N and "{key}" for the program's own caption
// of that key (programText); everything else stands as written. "{41} 1" is "Skin 1" in English.

// The text of a pattern in the current interface language. An unknown key stays as written, braces
// included, so that a mistake shows.
QString captionText(const QString& pattern);

// Shows the pattern's text in one part of w and keeps the pattern there. An empty pattern shows nothing
// and forgets what was kept. Text is the caption of a label, a button or a group box.
void setCaption(QWidget* w, const QString& pattern, CaptionPart part = CaptionPart::Text);
template <class W> W* captioned(W* w, const QString& pattern, CaptionPart part = CaptionPart::Text) {
    setCaption(w, pattern, part);
    return w;
}
// A label showing a pattern.
QLabel* captionLabel(const QString& pattern, QWidget* parent = nullptr);

// Shows every pattern kept under root (root included) in the current language. A part whose text was
// set by other code since (a title bar showing something else now) is left alone and forgotten.
void reapplyCaptions(QWidget* root);

} // namespace tabrix
