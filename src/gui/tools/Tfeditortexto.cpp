/*
 * A modal tool dialog for editing the pane's HTML as plain text. Each show that the program
 * triggers fetches currentHtml from the shared TextEditors, passes it through HtmlBreaksToLines
 * and loads it into the plain text editor. The same show displays a note when the interface spell
 * checker has no dictionary. The confirm button converts the text back with PlainTextToHtml and
 * hands it to TextEditors::confirm, and the close button rejects the dialog. The TextEditors
 * object is held by reference, so it must outlive the dialog.
 */
#include "tools/Tfeditortexto.h"

#include "app/InterfaceTexts.h"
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

// QString::toStdString yields UTF-8, so the text conversion functions always receive UTF-8 bytes.
std::string utf8(const QString& s) {
    return s.toStdString();
}

} // namespace

Tfeditortexto::Tfeditortexto(TextEditors& editors, QWidget* parent)
    : QDialog(parent, Qt::Tool), editors_(editors) {
    setObjectName(QStringLiteral("feditortexto"));
    setWindowTitle(QStringLiteral("HTML"));
    setModal(true);
    resize(463, 480);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* bar = new QHBoxLayout(panel1);
    bar->setContentsMargins(4, 4, 4, 4);
    auto* confirm = new QToolButton(panel1);
    confirm->setObjectName(QStringLiteral("SpeedButton5"));
    confirm->setIcon(toolIcon(ToolIcon::Confirm));
    confirm->setToolTip(QStringLiteral("OK"));
    auto* close = new QToolButton(panel1);
    close->setObjectName(QStringLiteral("SpeedButton6"));
    close->setIcon(toolIcon(ToolIcon::Close));
    auto* label = new QLabel(QStringLiteral("<HTML>"), panel1);
    label->setObjectName(QStringLiteral("Label1"));
    // Forcing plain text keeps Qt from reading "<HTML>" as rich text markup, which would leave the
    // label blank.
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
    v->addWidget(panel1);
    editortexto_ = new QPlainTextEdit(this);
    editortexto_->setObjectName(QStringLiteral("editortexto"));
    lbortografia_ = new QLabel(this);
    lbortografia_->setObjectName(QStringLiteral("lbortografia"));
    lbortografia_->setWordWrap(true);
    lbortografia_->setContentsMargins(6, 2, 6, 2);
    lbortografia_->hide();
    // The note goes between the button bar and the editor, and stretch factor 1 gives the editor
    // all spare height.
    v->addWidget(lbortografia_);
    v->addWidget(editortexto_, 1);
    // Tags and references are skipped: only the words of the text are checked.
    new SpellHighlighter(editortexto_);
    connect(confirm, &QToolButton::clicked, this, &Tfeditortexto::SpeedButton5Click);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
}

void Tfeditortexto::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example restoring a minimised
    // window, so they do not reload the text and do not discard the edits in progress.
    if (!event->spontaneous()) FormShow();
}

void Tfeditortexto::FormShow() {
    lbortografia_->setText(programText("spell_none"));
    lbortografia_->setVisible(!SpellChecker::forInterface().hasDictionary());
    // The text is reloaded on every program-driven show, so edits from an earlier session that was
    // closed without confirming are gone.
    editortexto_->setPlainText(QString::fromStdString(HtmlBreaksToLines(utf8(editors_.currentHtml()))));
    editortexto_->setFocus();
}

void Tfeditortexto::SpeedButton5Click() {
    // This reverses the load chain: the plain text goes to HTML as UTF-8 bytes and returns as a
    // QString for confirm.
    editors_.confirm(QString::fromStdString(PlainTextToHtml(utf8(editortexto_->toPlainText()))));
}

} // namespace tabrix
