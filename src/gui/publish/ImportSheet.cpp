#include "publish/ImportSheet.h"

#include "app/CaptionPatterns.h"
#include "app/DialogProvider.h"
#include "app/InterfaceCaptions.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/ProgramIcons.h"
#include "book/BookReader.h"
#include "editor/PageHistory.h"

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

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Why an import took no pages, in the interface language.
QString refusalText(const ImportResult& r) {
    using R = ImportResult::Refusal;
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

ImportSheet::ImportSheet(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("TabSheet44"));
}

void ImportSheet::ensureBuilt() {
    // Made when first needed, like the export sheet.
    if (arquivoengadir_) return;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 10);
    outer->setSpacing(10);

    auto* heading = named(new QLabel(interfaceText(196)), "labelinsert");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    outer->addWidget(heading);

    auto* box = new QGroupBox;
    box->setObjectName(QStringLiteral("GroupBoxImport"));
    box->setMaximumWidth(640);
    auto* inBox = new QVBoxLayout(box);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(2);
    arquivoengadir_ = named(new QLineEdit, "arquivoengadir");
    arquivoengadir_->setReadOnly(true);
    auto* choose = named(new QToolButton, "btbuscaengadir");
    choose->setText(QStringLiteral("..."));
    setCaption(choose, QStringLiteral("{0}"), CaptionPart::Hint);
    connect(choose, &QToolButton::clicked, this, [this] {
        const QString path = window_.dialogs().openFile(this, interfaceText(0), kBookFilter);
        if (!path.isEmpty()) paraengadir(path);
    });
    fileRow->addWidget(arquivoengadir_, 1);
    fileRow->addWidget(choose);
    form->addRow(captionLabel(QStringLiteral("{0}")), fileRow);

    auto* range = new QHBoxLayout;
    engadedesde_ = named(new QLineEdit, "engadedesde");
    engadeata_ = named(new QLineEdit, "engadeata");
    for (QLineEdit* e : {engadedesde_, engadeata_})
        e->setMaximumWidth(60);
    range->addWidget(engadedesde_);
    range->addWidget(new QLabel(QStringLiteral("\u2013")));
    range->addWidget(engadeata_);
    range->addStretch(1);
    form->addRow(captionLabel(QStringLiteral("{5}")), range);
    inBox->addLayout(form);

    btinserirxa_ = named(new QPushButton(interfaceText(196)), "btinserirxa");
    btinserirxa_->setIcon(programIcon(ProgramIcon::Import));
    btinserirxa_->setMinimumHeight(34);
    connect(btinserirxa_, &QPushButton::clicked, this, &ImportSheet::engadir);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(btinserirxa_);
    buttonRow->addStretch(1);
    inBox->addLayout(buttonRow);
    outer->addWidget(box);
    outer->addStretch(1);
    applyCaptions(this);
}

void ImportSheet::prepare() {
    ensureBuilt();
    arquivoengadir_->clear();
    engadedesde_->clear();
    engadeata_->clear();
    btinserirxa_->setEnabled(false);
}

void ImportSheet::paraengadir(const QString& path) {
    ensureBuilt();
    arquivoengadir_->setText(path);
    btinserirxa_->setEnabled(false);
    const ImportProposal proposal = tabrix::paraengadir(path.toStdString());
    if (!proposal.result.ok) {
        window_.dialogs().message(this, QMessageBox::Critical, programTitle(), bookNotCorrectText(path),
                                  QMessageBox::Ok);
        return;
    }
    engadedesde_->setText(QString::number(proposal.first));
    engadeata_->setText(QString::number(proposal.last));
    btinserirxa_->setEnabled(true);
}

bool ImportSheet::engadir() {
    ensureBuilt();
    const QString path = arquivoengadir_->text();
    if (path.isEmpty()) return false;
    Book& book = window_.book();
    ImportResult r;
    PageHistory::run(&window_, "undo", [&] {
        r = tabrix::engadir(book, path.toStdString(), engadedesde_->text().toStdString(),
                            engadeata_->text().toStdString());
    });
    if (!r.result.ok) {
        // A file that is no readable book gets the open's message; a refused range says why.
        const bool unreadable = !r.result.detail.empty();
        if (!r.result.message.empty())
            window_.dialogs().message(this, unreadable ? QMessageBox::Critical : QMessageBox::Warning,
                                      programTitle(), unreadable ? bookNotCorrectText(path) : refusalText(r),
                                      QMessageBox::Ok);
        return false;
    }
    // The range shrinks to what the book had room for, and the person sees it.
    engadeata_->setText(QString::number(r.last));
    emit imported(r.imported);
    return true;
}

} // namespace tabrix
