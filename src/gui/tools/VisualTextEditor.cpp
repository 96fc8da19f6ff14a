/*
 * A modal rich text dialog for the pane's text. On each program-driven show it centres itself,
 * follows the interface language for spelling, fills the font list once, and loads currentHtml
 * through HtmlToMarkup and HtmlToRichText into the RichTextBox. Confirming runs the reverse chain,
 * RichTextToHtml then MarkupToHtml, and hands the result to TextEditors::confirm. Toolbar actions
 * merge one-property QTextCharFormats into the selection, reading the present state at the
 * selection start. A SpellHighlighter on the box's document takes its checker from the language
 * combo box, and the context menu hook replaces a word in place. chooseFont and chooseColour can
 * be swapped out and default to Qt's dialogs.
 */
#include "tools/VisualTextEditor.h"

#include "i18n/LanguageSetting.h"
#include "i18n/Languages.h"
#include "shared/InterfaceTexts.h"
#include "text/TextConversions.h"
#include "tools/RichTextBox.h"
#include "tools/RichTextMapping.h"
#include "tools/SpellCheck.h"
#include "tools/SpellChecker.h"
#include "tools/SpellHighlighter.h"
#include "tools/TextEditors.h"
#include "tools/ToolIcons.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace tabrix {

namespace {

// A 20-pixel icon size shows the 40-pixel drawings at half size, and autoRaise gives flat toolbar
// buttons.
QToolButton* toolButton(QWidget* parent, const char* name, const QIcon& icon, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(icon);
    b->setIconSize(QSize(20, 20));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

} // namespace

VisualTextEditor::VisualTextEditor(TextEditors& editors, QWidget* parent)
    : QDialog(parent, Qt::Tool), editors_(editors) {
    setObjectName(QStringLiteral("visualEditor"));
    setWindowTitle(QStringLiteral("Editor"));
    setModal(true);
    resize(587, 497);
    // On cancel, the font dialog reports ok as false and the colour dialog returns an invalid
    // colour. Both become no value, so callers change nothing.
    chooseFont = [](QWidget* parent, const QFont& initial) -> std::optional<QString> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, parent);
        if (!ok) return std::nullopt;
        // Only the family is passed on; a size or style picked in the dialog is dropped.
        return f.family();
    };
    chooseColour = [](QWidget* parent, const QColor& initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, parent);
        if (!c.isValid()) return std::nullopt;
        return c;
    };

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(4, 4, 4, 4);
    bar->setSpacing(2);
    v->addWidget(toolbar);

    auto* ok = toolButton(toolbar, "confirmButton", toolIcon(ToolIcon::Confirm), QStringLiteral("OK"));
    auto* close = toolButton(toolbar, "closeButton", toolIcon(ToolIcon::Close), QString());
    bar->addWidget(ok);
    bar->addWidget(close);
    bar->addSpacing(8);
    auto* bold = toolButton(toolbar, "boldButton", toolIcon(ToolIcon::Bold), QString());
    auto* italic = toolButton(toolbar, "italicButton", toolIcon(ToolIcon::Italic), QString());
    auto* underline = toolButton(toolbar, "underlineButton", toolIcon(ToolIcon::Underline), QString());
    for (QToolButton* b : {bold, italic, underline})
        bar->addWidget(b);
    bar->addSpacing(8);
    auto* left = toolButton(toolbar, "alignLeftButton", toolIcon(ToolIcon::AlignLeft), QString());
    auto* center = toolButton(toolbar, "alignCentreButton", toolIcon(ToolIcon::AlignCenter), QString());
    auto* right = toolButton(toolbar, "alignRightButton", toolIcon(ToolIcon::AlignRight), QString());
    for (QToolButton* b : {left, center, right})
        bar->addWidget(b);
    bar->addSpacing(8);
    sizeBox_ = new QComboBox(toolbar);
    sizeBox_->setObjectName(QStringLiteral("fontSize"));
    sizeBox_->setEditable(true);
    sizeBox_->addItems({"8", "10", "12", "14", "16", "18", "20", "24", "28", "32", "46", "54"});
    sizeBox_->setCurrentText(QStringLiteral("12"));
    // The validator lets only whole numbers from 1 to 1000 be typed. NoInsert keeps typed values
    // out of the list, and setSize checks the range again.
    sizeBox_->lineEdit()->setValidator(new QIntValidator(1, 1000, sizeBox_));
    sizeBox_->setInsertPolicy(QComboBox::NoInsert);
    sizeBox_->setFixedWidth(62);
    bar->addWidget(sizeBox_);
    fontBox_ = new QComboBox(toolbar);
    fontBox_->setObjectName(QStringLiteral("fontFamily"));
    // This box is kept hidden and out of the layout. It holds the family list that showCaretFormat
    // searches, and its textActivated signal still reaches setFontName.
    fontBox_->hide();
    auto* fontButton = toolButton(toolbar, "fontButton", toolIcon(ToolIcon::Font), QString());
    auto* colourButton = toolButton(toolbar, "colourButton", toolIcon(ToolIcon::Colour), QString());
    bar->addWidget(fontButton);
    bar->addWidget(colourButton);
    bar->addSpacing(8);
    const QColor backgrounds[] = {Qt::white, QColor(0, 128, 255), QColor(51, 51, 51)};
    const char* backgroundNames[] = {"whiteBackground", "creamBackground", "darkBackground"};
    for (int k = 0; k < 3; ++k) {
        auto* b = toolButton(toolbar, backgroundNames[k], swatchIcon(backgrounds[k]), QString());
        const QColor c = backgrounds[k];
        // The colour is copied into each lambda, so every swatch keeps its own value after the
        // loop ends.
        connect(b, &QToolButton::clicked, this, [this, c] { setViewBackground(c); });
        bar->addWidget(b);
    }
    bar->addStretch(1);
    spellingLanguage_ = new QComboBox(toolbar);
    spellingLanguage_->setObjectName(QStringLiteral("spellingLanguage"));
    // Items are added in index order, so a combo index is also the index that setSpellingLanguage
    // passes to languageCode.
    for (int k = 0; k < kLanguageCount; ++k)
        spellingLanguage_->addItem(
            QString::fromUtf8(languageName(k).data(), static_cast<qsizetype>(languageName(k).size())));
    bar->addWidget(spellingLanguage_);
    spellingNote_ = new QLabel(this);
    spellingNote_->setObjectName(QStringLiteral("spellingNote"));
    spellingNote_->setWordWrap(true);
    spellingNote_->setContentsMargins(6, 2, 6, 2);
    spellingNote_->hide();

    auto* editorArea = new QWidget(this);
    editorArea->setObjectName(QStringLiteral("editorArea"));
    auto* inner = new QVBoxLayout(editorArea);
    inner->setContentsMargins(0, 0, 0, 0);
    box_ = new RichTextBox(editorArea);
    inner->addWidget(box_);
    // The note is added after the toolbar and before the editor area, so it appears between them.
    v->addWidget(spellingNote_);
    v->addWidget(editorArea, 1);
    spelling_ = new SpellHighlighter(box_->document());
    // On a context menu request, the text of the clicked block and the offset within it go to
    // addSpellingEntries. The callback maps the chosen word range back to document positions.
    box_->extendContextMenu = [this](QMenu* menu, const QTextCursor& at) {
        const QTextBlock block = at.block();
        addSpellingEntries(menu, spelling_->checker(), block.text(), at.positionInBlock(),
                           [this, block](WordRange r, const QString& word) {
                               QTextCursor c(block);
                               // For example, a block starting at document position 100 with a
                               // range at 4 of length 5 puts the anchor at 104 and the position at
                               // 109, selecting the five characters that get replaced.
                               c.setPosition(block.position() + r.start);
                               c.setPosition(block.position() + r.start + r.length, QTextCursor::KeepAnchor);
                               // The new word keeps the format of the one it replaces.
                               c.insertText(word);
                               box_->setTextCursor(c);
                           });
    };
    // QComboBox::activated fires only on a user's choice, so the setCurrentIndex inside
    // setSpellingLanguage does not call it again.
    connect(spellingLanguage_, &QComboBox::activated, this, &VisualTextEditor::setSpellingLanguage);

    connect(ok, &QToolButton::clicked, this, &VisualTextEditor::confirmText);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    connect(bold, &QToolButton::clicked, this, [this] { toggleStyle(Bold); });
    connect(italic, &QToolButton::clicked, this, [this] { toggleStyle(Italic); });
    connect(underline, &QToolButton::clicked, this, [this] { toggleStyle(Underline); });
    connect(left, &QToolButton::clicked, this, [this] { setAlignment(Qt::AlignLeft); });
    connect(center, &QToolButton::clicked, this, [this] { setAlignment(Qt::AlignHCenter); });
    connect(right, &QToolButton::clicked, this, [this] { setAlignment(Qt::AlignRight); });
    connect(sizeBox_, &QComboBox::textActivated, this, &VisualTextEditor::setSize);
    connect(fontBox_, &QComboBox::textActivated, this, &VisualTextEditor::setFontName);
    connect(fontButton, &QToolButton::clicked, this, &VisualTextEditor::pickFont);
    connect(colourButton, &QToolButton::clicked, this, &VisualTextEditor::pickColour);
    // Every caret move refreshes the size box and the font list to the format under the caret.
    connect(box_, &QTextEdit::cursorPositionChanged, this, &VisualTextEditor::showCaretFormat);
}

void VisualTextEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    // Subtracting the dialog's own centre places its top-left corner. For example, an available
    // area of 1920 by 1040 has its centre at (959,519), and the dialog's 587 by 497 rect has its
    // centre at (293,248), giving a top-left of (666,271).
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    prepareToShow();
}

void VisualTextEditor::setSpellingLanguage(int index) {
    const std::string_view code = languageCode(index);
    SpellChecker& checker =
        SpellChecker::forLanguage(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    // This keeps the combo box in step when the call comes from prepareToShow rather than from the
    // combo box itself.
    spellingLanguage_->setCurrentIndex(index);
    spelling_->setChecker(&checker);
    spellingNote_->setText(programText("spell_none"));
    // The note appears only when the chosen language's checker has no dictionary.
    spellingNote_->setVisible(!checker.hasDictionary());
}

void VisualTextEditor::prepareToShow() {
    // The spelling follows the interface language, until the author picks another one here.
    const int interfaceIndex = interfaceLanguage().languageIndex();
    // interfaceIndexShown_ starts at -1, so the first show with interface index 2 selects spelling
    // 2 if that language is built in. A later show still at 2 leaves the author's pick alone,
    // while a switch to 3 makes the spelling follow again. An index that is not built in is
    // remembered but changes nothing.
    if (interfaceIndex != interfaceIndexShown_ && isBuiltInLanguage(interfaceIndex))
        setSpellingLanguage(interfaceIndex);
    interfaceIndexShown_ = interfaceIndex;
    spellingLanguage_->setToolTip(programText("spell_language"));
    // Listing the font families happens only once per dialog, and fontsListed_ guards it.
    if (!fontsListed_) {
        fontBox_->addItems(ListFontFamilies());
        fontsListed_ = true;
    }
    const std::string html = editors_.currentHtml().toStdString();
    // Empty HTML clears the box instead of going through the converters.
    if (!html.empty())
        box_->setRuns(HtmlToRichText(HtmlToMarkup(html)));
    else
        box_->clear();
    // This brings the size box and the font list in line with the freshly loaded text.
    showCaretFormat();
    box_->setFocus();
}

void VisualTextEditor::confirmText() {
    editors_.confirm(QString::fromStdString(MarkupToHtml(RichTextToHtml(box_->runs()))));
}

RunAttributes VisualTextEditor::selectionStart() const {
    const QTextCursor c = box_->textCursor();
    // Without a selection, the current char format is used, which is the format new typing would
    // get.
    QTextCharFormat format = box_->currentCharFormat();
    if (c.hasSelection()) {
        // A cursor's format is that of the character before it: the first selected one is before
        // selectionStart + 1.
        QTextCursor first(box_->document());
        // For example, a selection of characters 10 to 14 starts at 10, and a cursor at 11 reports
        // character 10's format.
        first.setPosition(c.selectionStart() + 1);
        format = first.charFormat();
    }
    // runAttributes also receives the document's default font and the paragraph alignment.
    return runAttributes(format, box_->document()->defaultFont(), box_->alignment());
}

void VisualTextEditor::toggleStyle(Style style) {
    const RunAttributes a = selectionStart();
    QTextCharFormat change;
    switch (style) {
    case Bold:
        // The toggle follows the selection's first character: if it is bold, the whole selection
        // becomes normal weight, even if later characters were not bold.
        change.setFontWeight(a.bold ? QFont::Normal : QFont::Bold);
        break;
    case Italic:
        change.setFontItalic(!a.italic);
        break;
    case Underline:
        change.setFontUnderline(!a.underline);
        break;
    }
    // Only the one property set in change is merged, into the selection or, with no selection,
    // into the caret's format. Other properties stay as they were.
    box_->mergeCurrentCharFormat(change);
    box_->setFocus();
}

void VisualTextEditor::setAlignment(Qt::Alignment alignment) {
    box_->setAlignment(alignment);
    box_->setFocus();
}

void VisualTextEditor::setSize(const QString& text) {
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    // For example, " 14 " trims to 14 and applies, while "0", "1001" or "abc" return without a
    // change.
    if (!ok || size < 1 || size > 1000) return;
    QTextCharFormat change;
    // The value is a point size, the unit the size box shows.
    change.setFontPointSize(size);
    box_->mergeCurrentCharFormat(change);
    box_->setFocus();
}

void VisualTextEditor::setFontName(const QString& name) {
    if (name.isEmpty()) return;
    QTextCharFormat change;
    change.setFontFamilies({name});
    box_->mergeCurrentCharFormat(change);
    box_->setFocus();
}

void VisualTextEditor::pickFont() {
    const RunAttributes a = selectionStart();
    // The dialog opens on the selection's current family and size.
    QFont initial(QString::fromStdString(a.fontName), a.size);
    if (auto name = chooseFont(this, initial)) setFontName(*name);
}

void VisualTextEditor::pickColour() {
    const RunAttributes a = selectionStart();
    // The dialog starts on the selection's colour. On cancel nothing is merged, but focus still
    // returns to the box.
    if (auto c = chooseColour(this, QColor::fromRgb(a.colour))) {
        QTextCharFormat change;
        change.setForeground(*c);
        box_->mergeCurrentCharFormat(change);
    }
    box_->setFocus();
}

void VisualTextEditor::setViewBackground(const QColor& colour) {
    QPalette p = box_->palette();
    // Only the palette's Base role changes, not any character format.
    p.setColor(QPalette::Base, colour);
    box_->setPalette(p);
}

void VisualTextEditor::showCaretFormat() {
    const RunAttributes a =
        runAttributes(box_->currentCharFormat(), box_->document()->defaultFont(), box_->alignment());
    const QString family = QString::fromStdString(a.fontName);
    // A family missing from the list leaves the font box as it was. The size box takes the number
    // even when it is not one of its items.
    if (const int i = fontBox_->findText(family); i >= 0) fontBox_->setCurrentIndex(i);
    sizeBox_->setCurrentText(QString::number(a.size));
}

} // namespace tabrix
