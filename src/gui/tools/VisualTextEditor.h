#pragma once
#include "text/RichText.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QToolButton;

namespace tabrix {

class RichTextBox;
class SpellHighlighter;
class TextEditors;

// The visual editor `feditor1`: the pane's text in a rich text box with font, size, colour, style and
// alignment controls. Links and images show as bracket markup.
class VisualTextEditor : public QDialog {
    Q_OBJECT
  public:
    VisualTextEditor(TextEditors& editors, QWidget* parent);

    RichTextBox* box() const { return box_; }
    // The spelling language: the interface language at first, or the one chosen in cbortografia.
    SpellHighlighter* spelling() const { return spelling_; }

    // The font and colour dialogs; tests answer them instead of a person. No value: cancelled.
    std::function<std::optional<QString>(QWidget*, const QFont&)> chooseFont;
    std::function<std::optional<QColor>(QWidget*, const QColor&)> chooseColour;

    // Style bits of toggleStyle.
    enum Style { Bold = 0, Italic = 1, Underline = 2 };
    void toggleStyle(Style style);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void prepareToShow();
    void confirmText();
    void setAlignment(Qt::Alignment alignment);
    void setSize(const QString& text);
    void setFontName(const QString& name);
    void pickFont();
    void pickColour();
    void setViewBackground(const QColor& colour);
    // The font name and size at the caret shown in combofuentes and cbtamano.
    void showCaretFormat();
    // The attributes at the start of the selection (or at the caret).
    RunAttributes selectionStart() const;

    TextEditors& editors_;
    RichTextBox* box_;
    QComboBox* fontBox_;
    QComboBox* sizeBox_;
    void setSpellingLanguage(int index);

    bool fontsListed_ = false;
    SpellHighlighter* spelling_;
    QComboBox* spellingLanguage_;
    QLabel* spellingNote_;
    int interfaceIndexShown_ = -1;
};

} // namespace tabrix
