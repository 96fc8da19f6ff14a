/*
 * Builds the page-import sheet on first use and drives it. Choosing a book file asks paraengadir
 * for that book's first and last page and fills the range edits. The import button hands the file
 * and the typed range to engadir inside PageHistory::run. prepare clears the fields and keeps the
 * button off until a book passes the proposal step. A failed import is reported from its
 * ImportResult, with refusalText giving the reason. A successful one writes back the last page
 * taken and emits imported with the count.
 */
#include "publish/ImportSheet.h"

#include "book/Book.h"
#include "book/BookReader.h"
#include "editor/PageHistory.h"
#include "shared/BookWindow.h"
#include "shared/CaptionPatterns.h"
#include "shared/DialogProvider.h"
#include "shared/InterfaceCaptions.h"
#include "shared/InterfaceTexts.h"
#include "shared/ProgramIcons.h"
#include "shared/WidgetNames.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tabrix {

namespace {

const QString kBookFilter = QStringLiteral("Libros KIB|*.kibe;*.xml;*.kib");

// Why an import took no pages, in the interface language.
QString refusalText(const ImportResult& r) {
    using R = ImportResult::Refusal;
    // Each refusal reason has its own program text. NoPagesInRange fills in the range it examined,
    // from first and then to. None leaves the switch and returns the core's own message.
    switch (r.refusal) {
    case R::NoRange:
        return programText("import_no_range");
    case R::NotNumbers:
        return programText("import_not_numbers");
    case R::FirstBelowOne:
        return programText("import_first_below_one");
    case R::Inverted:
        return programText("import_inverted");
    case R::BookFull:
        return programText("import_book_full");
    case R::NoBook:
        return programText("import_no_book");
    case R::NoPagesInRange:
        return programText("import_no_pages_in_range").arg(r.from).arg(r.to);
    case R::None:
        break;
    }
    return QString::fromStdString(r.result.message);
}

} // namespace

ImportSheet::ImportSheet(BookWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("importSheet"));
}

// importPath_ doubles as the built flag. prepare, bookChosen and importPages each call this before
// touching any control.
void ImportSheet::ensureBuilt() {
    // Made when first needed, like the export sheet.
    if (importPath_) return;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 10);
    outer->setSpacing(10);

    auto* heading = named(new QLabel(interfaceText(entries::Import)), "importLabel");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    outer->addWidget(heading);

    auto* box = new QGroupBox;
    box->setObjectName(QStringLiteral("importGroup"));
    // The box is capped at 640 pixels so its fields do not stretch across a wide window.
    box->setMaximumWidth(640);
    auto* inBox = new QVBoxLayout(box);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(2);
    importPath_ = named(new QLineEdit, "importBookFile");
    // The path cannot be typed; only bookChosen sets it.
    importPath_->setReadOnly(true);
    auto* choose = named(new QToolButton, "chooseImportBook");
    choose->setText(QStringLiteral("..."));
    setCaption(choose, QStringLiteral("{0}"), CaptionPart::Hint);
    connect(choose, &QToolButton::clicked, this, [this] {
        const QString path = window_.dialogs().openFile(this, interfaceText(entries::Open), kBookFilter);
        if (!path.isEmpty()) bookChosen(path);
    });
    fileRow->addWidget(importPath_, 1);
    fileRow->addWidget(choose);
    form->addRow(captionLabel(QStringLiteral("{0}")), fileRow);

    auto* range = new QHBoxLayout;
    importFrom_ = named(new QLineEdit, "importFrom");
    importTo_ = named(new QLineEdit, "importTo");
    for (QLineEdit* e : {importFrom_, importTo_})
        e->setMaximumWidth(60);
    range->addWidget(importFrom_);
    range->addWidget(new QLabel(QStringLiteral("\u2013")));
    range->addWidget(importTo_);
    range->addStretch(1);
    form->addRow(captionLabel(QStringLiteral("{5}")), range);
    inBox->addLayout(form);

    importButton_ = named(new QPushButton(interfaceText(entries::Import)), "importPagesButton");
    importButton_->setIcon(programIcon(ProgramIcon::Import));
    importButton_->setMinimumHeight(34);
    connect(importButton_, &QPushButton::clicked, this, &ImportSheet::importPages);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(importButton_);
    buttonRow->addStretch(1);
    inBox->addLayout(buttonRow);
    outer->addWidget(box);
    outer->addStretch(1);
    // Runs once, after every captioned control of the sheet exists.
    applyCaptions(this);
}

void ImportSheet::prepare() {
    ensureBuilt();
    importPath_->clear();
    importFrom_->clear();
    importTo_->clear();
    // The button stays off until bookChosen gets a valid proposal.
    importButton_->setEnabled(false);
}

void ImportSheet::bookChosen(const QString& path) {
    ensureBuilt();
    importPath_->setText(path);
    // The button goes off before the check, so a book that fails it cannot be imported with the
    // range left from the previous book. On failure the range edits keep their old text.
    importButton_->setEnabled(false);
    const ImportProposal proposal = tabrix::paraengadir(path.toStdString());
    if (!proposal.result.ok) {
        window_.dialogs().message(this, QMessageBox::Critical, programTitle(), bookNotCorrectText(path),
                                  QMessageBox::Ok);
        return;
    }
    importFrom_->setText(QString::number(proposal.first));
    importTo_->setText(QString::number(proposal.last));
    importButton_->setEnabled(true);
}

bool ImportSheet::importPages() {
    ensureBuilt();
    const QString path = importPath_->text();
    // With no book chosen there is no message, only false.
    if (path.isEmpty()) return false;
    Book& book = window_.book();
    ImportResult r;
    // The result is captured by reference out of the lambda that PageHistory::run executes.
    PageHistory::run(&window_, "undo", [&] {
        r = tabrix::engadir(book, path.toStdString(), importFrom_->text().toStdString(),
                            importTo_->text().toStdString());
    });
    if (!r.result.ok) {
        // A file that is no readable book gets the open's message; a refused range says why.
        const bool unreadable = !r.result.detail.empty();
        // A failure with an empty message shows no dialog and still returns false.
        if (!r.result.message.empty())
            window_.dialogs().message(this, unreadable ? QMessageBox::Critical : QMessageBox::Warning,
                                      programTitle(), unreadable ? bookNotCorrectText(path) : refusalText(r),
                                      QMessageBox::Ok);
        return false;
    }
    // The range shrinks to what the book had room for, and the person sees it.
    importTo_->setText(QString::number(r.last));
    emit imported(r.imported);
    return true;
}

} // namespace tabrix
