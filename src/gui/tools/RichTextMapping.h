#pragma once
// The visual editor's box as runs of the core's rich text and back: the one place where character and
// paragraph formats of a QTextDocument meet RunAttributes.
#include "text/RichText.h"

#include <Qt>

class QFont;
class QTextDocument;
class QTextCharFormat;
class QTextCursor;

namespace tabrix {

// The document's text and formats. With `markup`, links and images (which the box itself never holds,
// but a pasted document may) become bracket markup; without it their text is kept and the rest dropped.
RichText documentRuns(const QTextDocument& document, bool markup = false);

// The runs written at the cursor, each with its attributes; a line feed starts a new paragraph, and a
// paragraph takes the alignment of the line feed that ends it (the last one that of its last character).
void insertRuns(QTextCursor& cursor, const RichText& runs);

// Replaces the document's content by the runs, in one edit step.
void fillDocument(QTextDocument& document, const RichText& runs);

// The attributes of a character format, its unset properties taken from base.
RunAttributes runAttributes(const QTextCharFormat& format, const QFont& base, Qt::Alignment alignment);

// The character format that stands for the attributes (all but the alignment).
QTextCharFormat charFormat(const RunAttributes& attributes);

} // namespace tabrix
