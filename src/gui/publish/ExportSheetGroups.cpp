// The export sheet's groups of controls: where to, the web page, the package, the attachments and the
// publish and preview buttons.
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

// Each line edit for the sheet is made here with its object name set through named; it has no
// parent until the layout it is added to takes it.
QLineEdit* ExportSheet::edit(const char* name) {
    return named(new QLineEdit, name);
}

// Builds a row with the edit stretched (factor 1) and a fixed "..." tool button after it. The zero
// margins keep the row as tall as a bare edit, so it lines up with plain edits in the same form.
// The click runs `action` with this sheet as the connection's context, so the connection ends when
// the sheet is destroyed.
QWidget* ExportSheet::withButton(QLineEdit* e, const char* buttonName, const std::function<void()>& action) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    auto* b = named(new QToolButton(row), buttonName);
    b->setText(QStringLiteral("..."));
    connect(b, &QToolButton::clicked, this, action);
    h->addWidget(e, 1);
    h->addWidget(b);
    return row;
}

// The destination group. The target folder gets a folder chooser beside it, while the book name
// and the resource folder name are plain edits in the same form.
QWidget* ExportSheet::buildTargetGroup() {
    auto* g = named(new QGroupBox, "targetGroup");
    auto* f = new QFormLayout(g);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    targetFolder_ = edit("targetFolder");
    // The chooser opens on the folder already typed. An empty answer leaves the edit untouched, so
    // a typed folder is not wiped.
    auto chooseFolder = [this] {
        const QString chosen =
            window_.dialogs().folder(this, interfaceText(entries::TargetFolder), targetFolder_->text());
        if (!chosen.isEmpty()) targetFolder_->setText(chosen);
    };
    f->addRow(named(new QLabel(interfaceText(entries::TargetFolder)), "targetFolderLabel"),
              withButton(targetFolder_, "chooseTargetFolder", chooseFolder));
    bookName_ = edit("exportBookName");
    f->addRow(named(new QLabel(interfaceText(entries::BookTitle)), "exportBookNameLabel"), bookName_);
    resourceFolderName_ = edit("resourceFolderName");
    f->addRow(named(new QLabel(interfaceText(entries::ResourcesFolder)), "resourceFolderLabel"),
              resourceFolderName_);
    return g;
}

// The web page group puts the HTML switch on top and the options it governs in a separate widget
// below it, so that one cover can lie over all of those options at once.
QWidget* ExportSheet::buildHtmlGroup() {
    auto* g = named(new QGroupBox, "htmlGroup");
    auto* v = new QVBoxLayout(g);
    // HTML, Zip, SCORM and LOM name formats and standards, the same in every interface language.
    htmlPage_ = named(new QCheckBox(QStringLiteral("HTML")), "htmlPage");
    v->addWidget(htmlPage_);
    auto* options = named(new QWidget, "htmlOptions");
    auto* f = new QFormLayout(options);
    f->setContentsMargins(0, 0, 0, 0);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    htmlName_ = edit("htmlName");
    f->addRow(captionLabel(QStringLiteral("{31}")), htmlName_);
    templateFile_ = edit("templateFile");
    auto chooseTemplate = [this] {
        const QString chosen = window_.dialogs().openFile(this, interfaceText(entries::Template),
                                                          QStringLiteral("*.tlm|*.tlm|*.*|*.*"));
        if (!chosen.isEmpty()) templateFile_->setText(chosen);
    };
    f->addRow(captionLabel(QStringLiteral("{189}")),
              withButton(templateFile_, "chooseTemplate", chooseTemplate));
    auto* size = new QHBoxLayout;
    pageWidth_ = edit("pageWidth");
    pageHeight_ = edit("pageHeight");
    // Both size edits are capped at 70 pixels. The stretch after the height edit pushes them left,
    // so the form's grow policy does not widen them.
    pageWidth_->setMaximumWidth(70);
    pageHeight_->setMaximumWidth(70);
    size->addWidget(pageWidth_);
    size->addWidget(new QLabel(QStringLiteral("\u00d7")));
    size->addWidget(pageHeight_);
    size->addStretch(1);
    f->addRow(captionLabel(QStringLiteral("{188}")), size);
    v->addWidget(options);
    // The cover is made as a child of the options widget and is not put into any layout, so it
    // lies over the options. It is kept in coverPanel_ so the sheet can show or hide it.
    coverPanel_ = new CoverPanel("htmlCover", options);
    return g;
}

// The package group follows the same pattern: the pack switch sits above a widget holding the
// package options, and its own cover lies over that widget.
QWidget* ExportSheet::buildPackGroup() {
    auto* g = named(new QGroupBox, "packGroup");
    auto* v = new QVBoxLayout(g);
    pack_ = named(new QCheckBox(interfaceText(entries::Pack)), "pack");
    v->addWidget(pack_);
    auto* options = named(new QWidget, "packOptions");
    auto* f = new QFormLayout(options);
    f->setContentsMargins(0, 0, 0, 0);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    packageName_ = edit("packageName");
    f->addRow(QStringLiteral("Zip"), packageName_);
    scorm_ = named(new QCheckBox(QStringLiteral("SCORM 1.2")), "scorm");
    f->addRow(QString(), scorm_);
    lomFile_ = edit("lomFile");
    auto chooseLom = [this] {
        const QString chosen =
            window_.dialogs().openFile(this, QStringLiteral("LOM"), QStringLiteral("XML|*.xml|*.*|*.*"));
        // A chosen LOM file also runs packageNameEdited, so the sheet reacts as it does when the
        // package name is typed. An empty answer changes nothing.
        if (!chosen.isEmpty()) {
            lomFile_->setText(chosen);
            packageNameEdited();
        }
    };
    f->addRow(QStringLiteral("LOM"), withButton(lomFile_, "chooseLomFile", chooseLom));
    v->addWidget(options);
    packCover_ = new CoverPanel("packCover", options);
    return g;
}

// The attachments group holds the list with its add and remove buttons beside it, then the licence
// edit. These two controls are the ones bound to book settings.
QWidget* ExportSheet::buildAttachmentGroup() {
    auto* g = named(new QGroupBox, "attachmentsGroup");
    auto* v = new QVBoxLayout(g);
    v->addWidget(named(new QLabel(interfaceText(entries::Attachments)), "attachmentsLabel"));
    auto* row = new QHBoxLayout;
    attachments_ = new AttachmentList(window_.resourceSelection());
    attachments_->setMinimumHeight(60);
    row->addWidget(attachments_, 1);
    auto* buttons = new QVBoxLayout;
    auto* add = named(new QToolButton, "addAttachment");
    add->setText(QStringLiteral("+"));
    setCaption(add, QStringLiteral("{218}"), CaptionPart::Hint);
    connect(add, &QToolButton::clicked, this, [this] {
        const QString chosen =
            window_.dialogs().openFile(this, interfaceText(entries::Attachments), QStringLiteral("*.*|*.*"));
        attachments_->addPath(chosen);
    });
    auto* remove = named(new QToolButton, "removeAttachment");
    remove->setText(QStringLiteral("\u2715"));
    remove->setToolTip(interfaceText(entries::Delete));
    // Remove goes straight to the list's removeSelected, without passing through the sheet.
    connect(remove, &QToolButton::clicked, attachments_, &AttachmentList::removeSelected);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    row->addLayout(buttons);
    // The list's row gets the group's stretch (factor 1), so any extra height goes to the list and
    // not to the licence edit.
    v->addLayout(row, 1);
    v->addWidget(named(new QLabel(interfaceText(entries::Licence)), "licenceLabel"));
    licence_ = edit("licence");
    v->addWidget(licence_);
    return g;
}

// The run panel has publish and preview sharing the width equally, the exported mark after them,
// and a progress bar below.
QWidget* ExportSheet::buildRunGroup() {
    auto* g = named(new QWidget, "publishPanel");
    auto* v = new QVBoxLayout(g);
    v->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    publish_ = named(new QPushButton(interfaceText(entries::Publish)), "publishButton");
    publish_->setIcon(programIcon(ProgramIcon::Publish));
    publish_->setMinimumHeight(34);
    // The button's own font is copied and only made bold. It keeps the family and size it has, yet
    // stands apart from preview.
    QFont bold = publish_->font();
    bold.setBold(true);
    publish_->setFont(bold);
    connect(publish_, &QPushButton::clicked, this, &ExportSheet::publishBook);
    preview_ = named(captioned(new QPushButton, QStringLiteral("{62}")), "previewExportButton");
    preview_->setMinimumHeight(34);
    connect(preview_, &QPushButton::clicked, this, &ExportSheet::previewExport);
    exportedMark_ = named(new QLabel, "exportedMark");
    exportedMark_->setPixmap(programIcon(ProgramIcon::Apply).pixmap(24, 24));
    row->addWidget(publish_, 1);
    row->addWidget(preview_, 1);
    row->addWidget(exportedMark_);
    v->addLayout(row);
    progress_ = named(new QProgressBar, "exportProgress");
    // The range 0..100 makes the bar read in percent; prepareSheet sets it back to 0.
    progress_->setRange(0, 100);
    v->addWidget(progress_);
    return g;
}

} // namespace tabrix
