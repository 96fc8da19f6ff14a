#pragma once
#include "text/RichText.h"

#include <QTextEdit>

#include <functional>

class QMenu;

namespace tabrix {

// The visual editor's rich text box: a text edit whose content goes to and from runs, and whose paste
// keeps only what the page-text dialect can hold.
class RichTextBox : public QTextEdit {
    Q_OBJECT
  public:
    explicit RichTextBox(QWidget* parent = nullptr);

    RichText runs() const;
    // Replaces the content, as one step, with updates held back meanwhile.
    void setRuns(const RichText& runs);

    // Called with the context menu before it shows and the cursor at the clicked word, so that others
    // (spelling) can put their entries first.
    std::function<void(QMenu*, const QTextCursor&)> extendContextMenu;

  protected:
    // A web page or a word processor pastes its own markup: only fonts, sizes, colours, styles,
    // alignment, line breaks, links and images come through (links and images as bracket markup).
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The installed font families, as the visual editor offers them.
QStringList ListFontFamilies();

} // namespace tabrix
