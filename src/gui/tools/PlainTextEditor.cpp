/*
 * A tool dialog that shows the pane's current HTML as plain text, with one line for each break,
 * and hands the edited text back to `TextEditors` as HTML. Each show that the program asks for
 * reloads the text from `currentHtml`, so edits that were closed without confirming are gone next
 * time. A note above the text tells when the interface spell checker has no dictionary.
 */
#include "tools/PlainTextEditor.h"

#include "shared/InterfaceTexts.h"
#include "text/TextConversions.h"
#include "tools/SpellChecker.h"
#include "tools/SpellHighlighter.h"
#include "tools/TextEditors.h"
#include "tools/ToolIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace tabrix {

namespace {

// Gives UTF-8 bytes, the form the text conversions take.
std::string utf8(const QString& s) {
    return s.toStdString();
}

} // namespace

PlainTextEditor::PlainTextEditor(TextEditors& editors, QWidget* parent)
    : QDialog(parent, Qt::Tool), editors_(editors) {
    setObjectName(QStringLiteral("plainEditor"));
    setWindowTitle(QStringLiteral("HTML"));
    setModal(true);
    resize(463, 480);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* resourcesArea = new QWidget(this);
    resourcesArea->setObjectName(QStringLiteral("toolbar"));
    auto* bar = new QHBoxLayout(resourcesArea);
    bar->setContentsMargins(4, 4, 4, 4);
    auto* confirm = new QToolButton(resourcesArea);
    confirm->setObjectName(QStringLiteral("confirmButton"));
    confirm->setIcon(toolIcon(ToolIcon::Confirm));
    confirm->setToolTip(QStringLiteral("OK"));
    auto* close = new QToolButton(resourcesArea);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(toolIcon(ToolIcon::Close));
    auto* label = new QLabel(QStringLiteral("<HTML>"), resourcesArea);
    label->setObjectName(QStringLiteral("heading"));
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette blue = label->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(blue);
    bar->addWidget(confirm);
    bar->addWidget(close);
    bar->addSpacing(12);
    bar->addWidget(label);
    bar->addStretch(1);
    v->addWidget(resourcesArea);
    textBox_ = new QPlainTextEdit(this);
    textBox_->setObjectName(QStringLiteral("plainText"));
    spellingNote_ = new QLabel(this);
    spellingNote_->setObjectName(QStringLiteral("spellingNote"));
    spellingNote_->setWordWrap(true);
    spellingNote_->setContentsMargins(6, 2, 6, 2);
    // Hidden until `prepareToShow` finds out whether a dictionary is there.
    spellingNote_->hide();
    v->addWidget(spellingNote_);
    // The stretch gives all extra height to the text box, and none to the toolbar or the note.
    v->addWidget(textBox_, 1);
    // Tags and references are skipped: only the words of the text are checked.
    new SpellHighlighter(textBox_);
    connect(confirm, &QToolButton::clicked, this, &PlainTextEditor::confirmText);
    // Closing rejects without a call to `editors_`, so the pane keeps its HTML.
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
}

void PlainTextEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window;
    // reloading then would throw away typing that was not confirmed.
    if (!event->spontaneous()) prepareToShow();
}

void PlainTextEditor::prepareToShow() {
    spellingNote_->setText(programText("spell_none"));
    // The note is shown only when the checker has no dictionary, since then no word can be marked.
    spellingNote_->setVisible(!SpellChecker::forInterface().hasDictionary());
    textBox_->setPlainText(QString::fromStdString(HtmlBreaksToLines(utf8(editors_.currentHtml()))));
    textBox_->setFocus();
}

void PlainTextEditor::confirmText() {
    // The text box's text is converted back to HTML before `editors_` gets it.
    editors_.confirm(QString::fromStdString(PlainTextToHtml(utf8(textBox_->toPlainText()))));
}

} // namespace tabrix
