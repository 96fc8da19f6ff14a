/*
 * A modal tool dialog that edits the current pane's HTML as rich text. Each show from the program
 * centres the dialog and runs FormShow, which loads editors_.currentHtml() into box_ through
 * HtmlToMarkup and HtmlToRichText. The OK button sends box_->runs() back through RichTextToHtml
 * and MarkupToHtml into editors_.confirm. Toolbar buttons merge character formats or set the
 * alignment, and showCaretFormat keeps the size and font combos in step with the caret. A
 * SpellHighlighter on box_'s document checks the language chosen in cbortografia_.
 */
#include "tools/Tfeditor1.h"

#include "app/InterfaceTexts.h"
#include "i18n/LanguageSetting.h"
#include "i18n/Languages.h"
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

// Every toolbar button gets a 20 by 20 icon, auto-raise, the given object name and the tooltip,
// which may be empty.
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

Tfeditor1::Tfeditor1(TextEditors& editors, QWidget* parent) : QDialog(parent, Qt::Tool), editors_(editors) {
    setObjectName(QStringLiteral("feditor1"));
    setWindowTitle(QStringLiteral("Editor"));
    setModal(true);
    resize(587, 497);
    // The pickers are std::function members, set to the standard dialogs here. Each returns
    // nullopt on cancel, and the font picker keeps only the family, dropping the size and style
    // chosen in the dialog.
    chooseFont = [](QWidget* parent, const QFont& initial) -> std::optional<QString> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, parent);
        if (!ok) return std::nullopt;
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
    toolbar->setObjectName(QStringLiteral("Panel1"));
    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(4, 4, 4, 4);
    bar->setSpacing(2);
    v->addWidget(toolbar);

    auto* ok = toolButton(toolbar, "SpeedButton5", toolIcon(ToolIcon::Confirm), QStringLiteral("OK"));
    auto* close = toolButton(toolbar, "SpeedButton6", toolIcon(ToolIcon::Close), QString());
    bar->addWidget(ok);
    bar->addWidget(close);
    bar->addSpacing(8);
    auto* bold = toolButton(toolbar, "SpeedButton1", toolIcon(ToolIcon::Bold), QString());
    auto* italic = toolButton(toolbar, "SpeedButton2", toolIcon(ToolIcon::Italic), QString());
    auto* underline = toolButton(toolbar, "SpeedButton3", toolIcon(ToolIcon::Underline), QString());
    for (QToolButton* b : {bold, italic, underline})
        bar->addWidget(b);
    bar->addSpacing(8);
    auto* left = toolButton(toolbar, "SpeedButton7", toolIcon(ToolIcon::AlignLeft), QString());
    auto* center = toolButton(toolbar, "SpeedButton10", toolIcon(ToolIcon::AlignCenter), QString());
    auto* right = toolButton(toolbar, "SpeedButton9", toolIcon(ToolIcon::AlignRight), QString());
    for (QToolButton* b : {left, center, right})
        bar->addWidget(b);
    bar->addSpacing(8);
    cbtamano_ = new QComboBox(toolbar);
    cbtamano_->setObjectName(QStringLiteral("cbtamano"));
    cbtamano_->setEditable(true);
    cbtamano_->addItems({"8", "10", "12", "14", "16", "18", "20", "24", "28", "32", "46", "54"});
    cbtamano_->setCurrentText(QStringLiteral("12"));
    // A typed size must be an integer from 1 to 1000, and NoInsert keeps it out of the list.
    // setSize checks the same range again.
    cbtamano_->lineEdit()->setValidator(new QIntValidator(1, 1000, cbtamano_));
    cbtamano_->setInsertPolicy(QComboBox::NoInsert);
    cbtamano_->setFixedWidth(62);
    bar->addWidget(cbtamano_);
    combofuentes_ = new QComboBox(toolbar);
    combofuentes_->setObjectName(QStringLiteral("combofuentes"));
    // The font combo stays hidden. FormShow fills it once, and showCaretFormat and setFontName
    // work through it.
    combofuentes_->hide();
    auto* fontButton = toolButton(toolbar, "SpeedButton11", toolIcon(ToolIcon::Font), QString());
    auto* colourButton = toolButton(toolbar, "SpeedButton8", toolIcon(ToolIcon::Colour), QString());
    bar->addWidget(fontButton);
    bar->addWidget(colourButton);
    bar->addSpacing(8);
    // The swatches change only the Base colour of box_'s palette, never a character format in the
    // document.
    const QColor backgrounds[] = {Qt::white, QColor(0, 128, 255), QColor(51, 51, 51)};
    const char* backgroundNames[] = {"btblanco", "btblanco1", "btblanco2"};
    for (int k = 0; k < 3; ++k) {
        auto* b = toolButton(toolbar, backgroundNames[k], swatchIcon(backgrounds[k]), QString());
        const QColor c = backgrounds[k];
        connect(b, &QToolButton::clicked, this, [this, c] { setViewBackground(c); });
        bar->addWidget(b);
    }
    bar->addStretch(1);
    cbortografia_ = new QComboBox(toolbar);
    cbortografia_->setObjectName(QStringLiteral("cbortografia"));
    // A combo index is a language index, which setSpellingLanguage passes to languageCode.
    for (int k = 0; k < kLanguageCount; ++k)
        cbortografia_->addItem(
            QString::fromUtf8(languageName(k).data(), static_cast<qsizetype>(languageName(k).size())));
    bar->addWidget(cbortografia_);
    lbortografia_ = new QLabel(this);
    lbortografia_->setObjectName(QStringLiteral("lbortografia"));
    lbortografia_->setWordWrap(true);
    lbortografia_->setContentsMargins(6, 2, 6, 2);
    lbortografia_->hide();

    auto* editorvisualp = new QWidget(this);
    editorvisualp->setObjectName(QStringLiteral("editorvisualp"));
    auto* inner = new QVBoxLayout(editorvisualp);
    inner->setContentsMargins(0, 0, 0, 0);
    box_ = new RichTextBox(editorvisualp);
    inner->addWidget(box_);
    v->addWidget(lbortografia_);
    v->addWidget(editorvisualp, 1);
    // box_ makes its own context menu, so the spelling entries reach it through extendContextMenu
    // instead of through a highlighter event filter.
    spelling_ = new SpellHighlighter(box_->document());
    box_->extendContextMenu = [this](QMenu* menu, const QTextCursor& at) {
        const QTextBlock block = at.block();
        addSpellingEntries(menu, spelling_->checker(), block.text(), at.positionInBlock(),
                           [this, block](WordRange r, const QString& word) {
                               QTextCursor c(block);
                               c.setPosition(block.position() + r.start);
                               c.setPosition(block.position() + r.start + r.length, QTextCursor::KeepAnchor);
                               // The new word keeps the format of the one it replaces.
                               c.insertText(word);
                               box_->setTextCursor(c);
                           });
    };
    // activated fires only on the author's choice, not on setCurrentIndex, so setSpellingLanguage
    // setting the index itself causes no loop.
    connect(cbortografia_, &QComboBox::activated, this, &Tfeditor1::setSpellingLanguage);

    connect(ok, &QToolButton::clicked, this, &Tfeditor1::SpeedButton5Click);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    connect(bold, &QToolButton::clicked, this, [this] { formatotexto(Bold); });
    connect(italic, &QToolButton::clicked, this, [this] { formatotexto(Italic); });
    connect(underline, &QToolButton::clicked, this, [this] { formatotexto(Underline); });
    connect(left, &QToolButton::clicked, this, [this] { setAlignment(Qt::AlignLeft); });
    connect(center, &QToolButton::clicked, this, [this] { setAlignment(Qt::AlignHCenter); });
    connect(right, &QToolButton::clicked, this, [this] { setAlignment(Qt::AlignRight); });
    connect(cbtamano_, &QComboBox::textActivated, this, &Tfeditor1::setSize);
    connect(combofuentes_, &QComboBox::textActivated, this, &Tfeditor1::setFontName);
    connect(fontButton, &QToolButton::clicked, this, &Tfeditor1::SpeedButton11Click);
    connect(colourButton, &QToolButton::clicked, this, &Tfeditor1::SpeedButton8Click);
    connect(box_, &QTextEdit::cursorPositionChanged, this, &Tfeditor1::showCaretFormat);
}

void Tfeditor1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring a minimised window, keep the dialog's position and the
    // text being edited. Only a show from the program reloads.
    if (event->spontaneous()) return;
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    FormShow();
}

void Tfeditor1::setSpellingLanguage(int index) {
    const std::string_view code = languageCode(index);
    SpellChecker& checker =
        SpellChecker::forLanguage(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    // The index is set here because FormShow calls this function without the combo being touched.
    cbortografia_->setCurrentIndex(index);
    spelling_->setChecker(&checker);
    // The text is set on every call so that it follows the interface language. It is shown only
    // when the chosen language has no dictionary installed.
    lbortografia_->setText(programText("spell_none"));
    lbortografia_->setVisible(!checker.hasDictionary());
}

void Tfeditor1::FormShow() {
    // The spelling follows the interface language, until the author picks another one here.
    const int interfaceIndex = interfaceLanguage().languageIndex();
    // The reset happens only to a built-in language, and only when the interface language differs
    // from the one seen at the last showing. Otherwise the author's pick stays.
    if (interfaceIndex != interfaceIndexShown_ && isBuiltInLanguage(interfaceIndex))
        setSpellingLanguage(interfaceIndex);
    interfaceIndexShown_ = interfaceIndex;
    cbortografia_->setToolTip(programText("spell_language"));
    if (!fontsListed_) {
        combofuentes_->addItems(ListFontFamilies());
        fontsListed_ = true;
    }
    const std::string html = editors_.currentHtml().toStdString();
    // An empty HTML clears the box instead of being converted.
    if (!html.empty())
        box_->setRuns(HtmlToRichText(HtmlToMarkup(html)));
    else
        box_->clear();
    showCaretFormat();
    box_->setFocus();
}

void Tfeditor1::SpeedButton5Click() {
    // This confirms without closing the dialog. The close button is what rejects it.
    editors_.confirm(QString::fromStdString(MarkupToHtml(RichTextToHtml(box_->runs()))));
}

RunAttributes Tfeditor1::selectionStart() const {
    const QTextCursor c = box_->textCursor();
    // Without a selection, the editor's current character format counts.
    QTextCharFormat format = box_->currentCharFormat();
    if (c.hasSelection()) {
        // A cursor's format is that of the character before it: the first selected one is before
        // selectionStart + 1.
        QTextCursor first(box_->document());
        // Example: a selection over characters 5 to 8 puts first at 6, whose format is that of
        // character 5.
        first.setPosition(c.selectionStart() + 1);
        format = first.charFormat();
    }
    return runAttributes(format, box_->document()->defaultFont(), box_->alignment());
}

void Tfeditor1::formatotexto(Style style) {
    const RunAttributes a = selectionStart();
    QTextCharFormat change;
    switch (style) {
    case Bold:
        // The toggle follows the first selected character. A selection that starts bold becomes
        // normal throughout, even where later parts were not bold.
        change.setFontWeight(a.bold ? QFont::Normal : QFont::Bold);
        break;
    case Italic:
        change.setFontItalic(!a.italic);
        break;
    case Underline:
        change.setFontUnderline(!a.underline);
        break;
    }
    // The change applies to the selection, or, without a selection, to the caret's format for the
    // text typed next.
    box_->mergeCurrentCharFormat(change);
    box_->setFocus();
}

void Tfeditor1::setAlignment(Qt::Alignment alignment) {
    box_->setAlignment(alignment);
    box_->setFocus();
}

void Tfeditor1::setSize(const QString& text) {
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    // Example: " 14 " applies 14 points, while "0", "1001" or "abc" change nothing.
    if (!ok || size < 1 || size > 1000) return;
    QTextCharFormat change;
    change.setFontPointSize(size);
    box_->mergeCurrentCharFormat(change);
    box_->setFocus();
}

void Tfeditor1::setFontName(const QString& name) {
    if (name.isEmpty()) return;
    QTextCharFormat change;
    change.setFontFamilies({name});
    box_->mergeCurrentCharFormat(change);
    box_->setFocus();
}

void Tfeditor1::SpeedButton11Click() {
    const RunAttributes a = selectionStart();
    // The dialog opens on the first selected character's family and size, but only the family
    // comes back.
    QFont initial(QString::fromStdString(a.fontName), a.size);
    if (auto name = chooseFont(this, initial)) setFontName(*name);
}

void Tfeditor1::SpeedButton8Click() {
    const RunAttributes a = selectionStart();
    // A cancelled dialog leaves the text unchanged, and focus returns to the box either way.
    if (auto c = chooseColour(this, QColor::fromRgb(a.colour))) {
        QTextCharFormat change;
        change.setForeground(*c);
        box_->mergeCurrentCharFormat(change);
    }
    box_->setFocus();
}

void Tfeditor1::setViewBackground(const QColor& colour) {
    QPalette p = box_->palette();
    p.setColor(QPalette::Base, colour);
    box_->setPalette(p);
}

void Tfeditor1::showCaretFormat() {
    // This uses the caret's format rather than the first selected character's, so with a selection
    // the combos show the format at the caret end.
    const RunAttributes a =
        runAttributes(box_->currentCharFormat(), box_->document()->defaultFont(), box_->alignment());
    const QString family = QString::fromStdString(a.fontName);
    // setCurrentIndex does not emit textActivated, so updating the combos never changes the text.
    // A family missing from the list leaves the font combo as it was. Example: a caret right after
    // 14-point text shows "14".
    if (const int i = combofuentes_->findText(family); i >= 0) combofuentes_->setCurrentIndex(i);
    cbtamano_->setCurrentText(QString::number(a.size));
}

} // namespace tabrix
