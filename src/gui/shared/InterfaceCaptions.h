#pragma once
#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace tabrix {

// Which text of a component a row of the caption table sets.
enum class CaptionPart {
    Text, // the caption of a button, label, group box, check box or panel; the label of a labelled edit
    Hint, // the tool tip
    Placeholder, // the grey text an empty edit shows
};

// One row of the table that `retranslate` writes into the window: the component (by object name),
// the part, and the text made from the current interface texts.
struct CaptionRow {
    const char* component;
    CaptionPart part;
    QString (*text)();
};

// Every row, in the order they are applied; a component named twice keeps the later text.
const std::vector<CaptionRow>& captionTable();

// Writes the current interface texts into every component under root (root included) that the table
// names. Components the table does not name keep what they show.
void applyCaptions(QWidget* root);

// Sets the visible text of a component as the table means it: the caption of a button, label or group
// box, the label of an edit (see editLabel), the one label a panel holds, or the text/title of a custom
// panel. False when the component has nowhere to show it.
bool setComponentText(QWidget* component, const QString& text);

// The label that names an edit field: a label whose buddy is the edit, or the label of the form row
// whose field holds the edit (directly, in a nested layout, or in a row widget holding no other
// input). nullptr when the edit has none.
QLabel* editLabel(QWidget* edit);

} // namespace tabrix
