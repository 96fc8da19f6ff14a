/*
 * Builds the publish sheet of the book window and carries its options between the controls and the
 * publish rules as publish::ExportFields. ensureBuilt makes the controls the first time they are
 * needed; fields and prepareSheet call it, while leave and reset do nothing before then. Each edit
 * handler makes one round trip: fields reads the controls, one publish rule changes the copy, and
 * showFields writes it back with signals blocked so no rule runs twice. The licence and attachment
 * rows are loaded from the book's settings in prepareSheet and stored back in leave. publishBook
 * runs the export with callbacks for progress and questions and reports the outcome; previewExport
 * opens the last exported page.
 */
#include "publish/ExportSheet.h"

#include "book/Book.h"
#include "i18n/LanguageSetting.h"
#include "publish/AttachmentList.h"
#include "publish/CoverPanel.h"
#include "publish/Export.h"
#include "publish/PublishFolders.h"
#include "shared/BookWindow.h"
#include "shared/CaptionPatterns.h"
#include "shared/DialogProvider.h"
#include "shared/InterfaceCaptions.h"
#include "shared/InterfaceTexts.h"
#include "shared/ProgramIcons.h"
#include "shared/ResourceSelection.h"
#include "shared/WidgetNames.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tabrix {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QString& t) {
    return t.toStdString();
}
// One file a line, for a message.
QString listed(const std::vector<std::string>& files) {
    QStringList lines;
    for (const std::string& f : files)
        lines << QString::fromStdString(f);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The book keeps the attachments as a list, but the control exchanges one string: {"a", "b"}
// becomes "a\nb". Splitting it back drops empty parts, so a trailing newline adds no empty name.
const BindingRows& ExportSheet::bindings() {
    static const BindingRows rows = {
        settingRow(
            "licence", BindingKind::Text, [](const Book& b) { return b.settings.licencia; },
            [](Book& b, const std::string& v) { b.settings.licencia = v; }),
        settingRow(
            "attachments", BindingKind::List,
            [](const Book& b) {
                std::string joined;
                for (const auto& name : b.settings.adxuntos)
                    joined += (joined.empty() ? "" : "\n") + name;
                return joined;
            },
            [](Book& b, const std::string& v) {
                b.settings.adxuntos.clear();
                for (const QString& name : q(v).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    b.settings.adxuntos.push_back(s(name));
            }),
    };
    return rows;
}

ExportSheet::ExportSheet(BookWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("exportSheet"));
}

void ExportSheet::ensureBuilt() {
    // The controls are made when the sheet is first needed: most sessions publish rarely, and a
    // start-up should not wait for them.
    if (built_) return;
    // Set before the controls exist because reset, called at the end, returns at once while built_
    // is false.
    built_ = true;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 10);
    outer->setSpacing(8);

    auto* heading = named(new QLabel(interfaceText(entries::ChoosePublishFolder)), "publishFolderNote");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    outer->addWidget(heading);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(buildTargetGroup());
    left->addWidget(buildHtmlGroup());
    left->addWidget(buildPackGroup());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    // Stretch 1 gives the attachment list any spare height; the columns below share the width 3 to
    // 2.
    right->addWidget(buildAttachmentGroup(), 1);
    right->addWidget(buildRunGroup());
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    outer->addLayout(columns, 1);

    // The help-images folder belongs to an older player; nothing reads it.
    helpImagesFolder_ = edit("helpImagesFolder");
    setCaption(helpImagesFolder_, QStringLiteral("{58}"), CaptionPart::Placeholder);
    helpImagesFolder_->setParent(this);
    helpImagesFolder_->hide();

    connect(bookName_, &QLineEdit::editingFinished, this, &ExportSheet::bookNameEdited);
    // Runs on every keystroke and writes only the page name, leaving the other fields alone.
    // htmlName_ reacts only to editingFinished, so setText here starts no loop.
    connect(bookName_, &QLineEdit::textChanged, this, [this] {
        publish::ExportFields f = fields();
        publish::nlibroChange(f);
        htmlName_->setText(q(f.txthtml));
    });
    connect(htmlName_, &QLineEdit::editingFinished, this, &ExportSheet::htmlNameEdited);
    connect(packageName_, &QLineEdit::editingFinished, this, &ExportSheet::packageNameEdited);
    // Finishing an edit of the LOM file runs the same rule as the package name.
    connect(lomFile_, &QLineEdit::editingFinished, this, &ExportSheet::packageNameEdited);
    connect(pack_, &QCheckBox::toggled, this, &ExportSheet::packingToggled);
    connect(scorm_, &QCheckBox::toggled, this, &ExportSheet::packingToggled);
    connect(htmlPage_, &QCheckBox::toggled, this, &ExportSheet::htmlPageToggled);

    // The controls the table names, found once; a missing one fails here rather than being skipped at
    // every load.
    bound_ = resolveRows(this, bindings());
    // The title bar, header and footer belong to the window's page areas, not to this sheet;
    // prepareSheet hides the header and footer and writes the title.
    titleBar_ = window_.pageAreas().title;
    shared_ = {window_.pageAreas().header, window_.pageAreas().footer};

    reset();
    // The caption table's forms of the texts, as the rest of the window got them at its last change.
    applyCaptions(this);
}

// ---- fields ----

publish::ExportFields ExportSheet::fields() {
    ensureBuilt();
    publish::ExportFields f;
    f.donde = s(targetFolder_->text());
    f.nlibro = s(bookName_->text());
    f.nalmacen = s(resourceFolderName_->text());
    f.sihtml = htmlPage_->isChecked();
    f.txthtml = s(htmlName_->text());
    f.empa = pack_->isChecked();
    f.txtempa = s(packageName_->text());
    f.chscorm = scorm_->isChecked();
    f.edlomes = s(lomFile_->text());
    f.txplant = s(templateFile_->text());
    // The attachments go into the fields in list order.
    for (const QString& p : attachments_->paths())
        f.adxuntos.push_back(s(p));
    f.txtlicencia = s(licence_->text());
    f.txdimx = s(pageWidth_->text());
    f.txdimy = s(pageHeight_->text());
    return f;
}

void ExportSheet::showFields(const publish::ExportFields& f) {
    // The rules have run already: showing their result must not run them again.
    auto set = [](QLineEdit* e, const std::string& v) {
        const QSignalBlocker block(e);
        if (e->text() != q(v)) e->setText(q(v));
    };
    set(targetFolder_, f.donde);
    targetFolder_->setCursorPosition(0); // a long path shows where it starts
    set(bookName_, f.nlibro);
    set(resourceFolderName_, f.nalmacen);
    set(htmlName_, f.txthtml);
    set(packageName_, f.txtempa);
    set(lomFile_, f.edlomes);
    set(templateFile_, f.txplant);
    set(licence_, f.txtlicencia);
    set(pageWidth_, f.txdimx);
    set(pageHeight_, f.txdimy);
    // Blocked too: a signal here would run empaClick again through packingToggled, so the covers
    // are updated by hand at the end.
    for (auto [box, on] : {std::pair{htmlPage_, f.sihtml}, {pack_, f.empa}, {scorm_, f.chscorm}}) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    // The list is rebuilt only when its paths differ in content or order from the fields, since
    // clearing it also loses the user's selection.
    if (attachments_->paths() != [&] {
            QStringList l;
            for (const auto& a : f.adxuntos)
                l << q(a);
            return l;
        }()) {
        attachments_->clear();
        for (const auto& a : f.adxuntos)
            attachments_->addPath(q(a));
    }
    updateCovers();
}

void ExportSheet::updateCovers() {
    // A cover shows while its option is off, and the group under it is disabled as well, so its
    // controls cannot be reached from the keyboard either. raise keeps the cover above the group's
    // children.
    coverPanel_->setVisible(!htmlPage_->isChecked());
    coverPanel_->parentWidget()->setEnabled(htmlPage_->isChecked());
    coverPanel_->raise();
    packCover_->setVisible(!pack_->isChecked());
    packCover_->parentWidget()->setEnabled(pack_->isChecked());
    packCover_->raise();
    // Preview needs the HTML page, so it follows that checkbox.
    preview_->setEnabled(htmlPage_->isChecked());
}

void ExportSheet::showTitle(const QString& pattern, const QString& detail, const QString& text) {
    setCaption(titleBar_, pattern);
    // With an empty pattern the given text is written after setCaption, so a message that is not
    // an interface text still shows.
    if (pattern.isEmpty()) titleBar_->setText(text);
    titleBar_->setToolTip(detail);
}

// ---- sheet events ----

void ExportSheet::prepareSheet() {
    ensureBuilt();
    for (QWidget* w : shared_)
        w->hide();
    showTitle(QStringLiteral("{3}"));
    // The order matters: the controls are read, TabSheet5Show fills the fields from the book and
    // the working folder, the page name follows a changed book name, and the result is shown. The
    // licence and attachment rows are loaded last, so what they write is what stays on screen.
    Book& book = window_.book();
    publish::ExportFields f = fields();
    const std::string nameBefore = f.nlibro;
    const std::string current = s(withSlash(window_.folders().WorkingFolder));
    publish::TabSheet5Show(f, book, book.relativeResourceFolder, current);
    // A book file name the sheet takes here changes the page name with it, as typing it would.
    if (f.nlibro != nameBefore) publish::nlibroChange(f);
    showFields(f);
    loadSettingRows(bound_, book);
    progress_->setValue(0);
    progress_->show();
    exportedMark_->hide();
}

void ExportSheet::leave() {
    if (!built_) return;
    // Stores the licence and attachment rows back into the book; htmlExported_ is cleared, so it
    // only marks an HTML export made since the sheet was last entered.
    storeSettingRows(bound_, window_.book());
    htmlExported_ = false;
}

void ExportSheet::reset() {
    // Not built yet: the controls start out reset.
    if (!built_) return;
    publish::ExportFields f;
    // Only the page size, the template and the SCORM choice survive a reset; an empty width or
    // height becomes "100%", so "" gives "100%" and "800" stays "800". Every other field takes the
    // default of ExportFields.
    f.txdimx = s(pageWidth_->text().isEmpty() ? QStringLiteral("100%") : pageWidth_->text());
    f.txdimy = s(pageHeight_->text().isEmpty() ? QStringLiteral("100%") : pageHeight_->text());
    f.txplant = s(templateFile_->text());
    f.chscorm = scorm_->isChecked();
    showFields(f);
    helpImagesFolder_->clear();
    progress_->setValue(0);
    exportedMark_->hide();
}

void ExportSheet::bookNameEdited() {
    Book& book = window_.book();
    const std::string before = book.bookName;
    publish::ExportFields f = fields();
    // nlibroExit may rename the book itself; the window's shown name is updated only when that
    // name changed.
    publish::nlibroExit(f, book);
    showFields(f);
    if (book.bookName != before) window_.showBookName(q(book.bookName));
}

void ExportSheet::htmlNameEdited() {
    publish::ExportFields f = fields();
    publish::txthtmlExit(f);
    showFields(f);
}

void ExportSheet::packageNameEdited() {
    publish::ExportFields f = fields();
    publish::txtempaExit(f);
    showFields(f);
}

void ExportSheet::packingToggled() {
    publish::ExportFields f = fields();
    publish::empaClick(f);
    showFields(f);
}

void ExportSheet::htmlPageToggled() {
    updateCovers();
}

// ---- publish and preview ----

void ExportSheet::publishBook() {
    Book& book = window_.book();
    publish::ExportFields f = fields();
    publish::ExportEnvironment env;
    env.programFolder = dataFolder(window_.folders());
    env.currentFolder = s(withSlash(window_.folders().WorkingFolder));
    env.languageCode = std::string(interfaceLanguage().playerLanguageCode());
    env.texts = &interfaceLanguage().texts();
    // The progress callback gets a percent and sets the bar to it.
    env.progress = [this](int percent) {
        progress_->setValue(percent);
        // Painted at once: the export runs to its end before the event loop sees the window again.
        progress_->repaint();
    };
    // The question's number is ignored; only Ok counts as yes.
    env.confirm = [this](int, const std::string& text) {
        return window_.dialogs().message(this, QMessageBox::Question, programTitle(), q(text),
                                         QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    };
    env.confirmOverwrite = [this](const std::vector<std::string>& files) {
        return window_.dialogs().message(this, QMessageBox::Question, programTitle(),
                                         programText("export_replace_files") + QLatin1Char('\n') +
                                             listed(files),
                                         QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    };
    exportedMark_->hide();
    progress_->setValue(0);
    progress_->show();

    // Export may change the fields, so they are shown again before the status is read, even when
    // the export was refused.
    const publish::ExportResult r = publish::Export(book, f, env);
    showFields(f);
    // A refused export resets the progress bar and warns with the detail the result gives.
    if (r.status == publish::ExportStatus::Refused) {
        progress_->setValue(0);
        window_.dialogs().message(this, QMessageBox::Warning, programTitle(),
                                  programText("export_overwrites_book").arg(q(r.detail)), QMessageBox::Ok);
        return;
    }
    const QString text = q(r.text);
    switch (r.message) {
    case 0: // a folder question answered Cancel: the export ended before anything was written
        return;
    case 125:
        window_.dialogs().message(this, QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok);
        return;
    case 120:
    case 122:
        window_.dialogs().message(this, QMessageBox::Warning, programTitle(), text, QMessageBox::Ok,
                                  q(r.detail));
        return;
    // When the message is interface text 124 exactly as it stands, the title gets the pattern
    // "{124}" and is retranslated later; any other text is shown as it is.
    default: // 124 done, 123 the book, the page or the package could not be written
        // The outcome follows a change of language when it is an interface text as it stands.
        showTitle(text == interfaceText(r.message) ? QStringLiteral("{%1}").arg(r.message) : QString(),
                  q(r.detail), text);
        break;
    }
    // Only the default branch reaches here. Once set, htmlExported_ stays true until leave clears
    // it, even if a later export writes no HTML.
    if (r.htmlExported) htmlExported_ = true;
    progress_->hide();
    exportedMark_->show();
    // The export went on without them; the author has to know which pages will show gaps.
    if (!r.notCopied.empty())
        window_.dialogs().message(this, QMessageBox::Warning, programTitle(),
                                  text + QStringLiteral("\n\n") + programText("export_not_copied") +
                                      QLatin1Char('\n') + listed(r.notCopied),
                                  QMessageBox::Ok);
}

void ExportSheet::previewExport() {
    // The fields and whether HTML was exported this visit decide which page is found; on failure
    // the interface text of the result's message is shown.
    const publish::PreviewResult r = publish::lastExportPage(fields(), htmlExported_);
    if (!r.ok) {
        window_.dialogs().message(this, QMessageBox::NoIcon, programTitle(), interfaceText(r.message),
                                  QMessageBox::Ok);
        return;
    }
    // opener_ gets the page as a local file URL.
    opener_(QUrl::fromLocalFile(q(r.pagePath)));
}

} // namespace tabrix
