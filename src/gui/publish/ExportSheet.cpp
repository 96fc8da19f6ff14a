#include "publish/ExportSheet.h"

#include "app/CaptionPatterns.h"
#include "app/DialogProvider.h"
#include "app/InterfaceCaptions.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/ProgramIcons.h"
#include "book/Book.h"
#include "i18n/LanguageSetting.h"
#include "publish/AttachmentList.h"
#include "publish/Export.h"
#include "publish/PublishFolders.h"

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

using Row = Binding<Book>;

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

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A panel laid over a group of options: while it shows, the options do not apply and cannot be reached.
// It is clear, so the options stay readable, greyed out, beneath it.
class CoverPanel : public QWidget {
  public:
    CoverPanel(const char* name, QWidget* covered) : QWidget(covered) {
        setObjectName(QString::fromLatin1(name));
        covered->installEventFilter(this);
        setGeometry(covered->rect());
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }
};

} // namespace

const std::vector<Binding<Book>>& ExportSheet::bindings() {
    static const std::vector<Row> rows = {
        {"txtlicencia", BindingKind::Text, [](const Book& b) { return b.settings.licencia; },
         [](Book& b, const std::string& v) { b.settings.licencia = v; }},
        {"adxuntos", BindingKind::List,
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
         }},
    };
    return rows;
}

ExportSheet::ExportSheet(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("TabSheet5"));
}

void ExportSheet::ensureBuilt() {
    // The controls are made when the sheet is first needed: most sessions publish rarely, and a
    // start-up should not wait for them.
    if (built_) return;
    built_ = true;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 10);
    outer->setSpacing(8);

    auto* heading = named(new QLabel(interfaceText(55)), "Label31");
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
    right->addWidget(buildAttachmentGroup(), 1);
    right->addWidget(buildRunGroup());
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    outer->addLayout(columns, 1);

    // The help-images folder belongs to an older player; nothing reads it.
    dirax_ = edit("dirax");
    setCaption(dirax_, QStringLiteral("{58}"), CaptionPart::Placeholder);
    dirax_->setParent(this);
    dirax_->hide();

    connect(nlibro_, &QLineEdit::editingFinished, this, &ExportSheet::nlibroExit);
    connect(nlibro_, &QLineEdit::textChanged, this, [this] {
        publish::ExportFields f = fields();
        publish::nlibroChange(f);
        txthtml_->setText(q(f.txthtml));
    });
    connect(txthtml_, &QLineEdit::editingFinished, this, &ExportSheet::txthtmlExit);
    connect(txtempa_, &QLineEdit::editingFinished, this, &ExportSheet::txtempaExit);
    connect(edlomes_, &QLineEdit::editingFinished, this, &ExportSheet::txtempaExit);
    connect(empa_, &QCheckBox::toggled, this, &ExportSheet::empaClick);
    connect(chscorm_, &QCheckBox::toggled, this, &ExportSheet::empaClick);
    connect(sihtml_, &QCheckBox::toggled, this, &ExportSheet::sihtmlClick);

    // The controls the table names and the window's title bar and page header, found once; a missing
    // one fails here rather than being skipped at every load.
    bound_ = resolveBindings(this, bindings());
    titular_ = need<QLabel>(&window_, "titular");
    for (const char* shared : {"pcab", "ptxtpe"})
        shared_ << need<QWidget>(&window_, shared);

    reset();
    // The caption table's forms of the texts, as the rest of the window got them at its last change.
    applyCaptions(this);
}

QLineEdit* ExportSheet::edit(const char* name) {
    return named(new QLineEdit, name);
}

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

QWidget* ExportSheet::buildTargetGroup() {
    auto* g = named(new QGroupBox, "GroupBoxDestino");
    auto* f = new QFormLayout(g);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    donde_ = edit("donde");
    auto chooseFolder = [this] {
        const QString chosen = window_.dialogs().folder(this, interfaceText(56), donde_->text());
        if (!chosen.isEmpty()) donde_->setText(chosen);
    };
    f->addRow(named(new QLabel(interfaceText(56)), "Label29"),
              withButton(donde_, "SpeedButton71", chooseFolder));
    nlibro_ = edit("nlibro");
    f->addRow(named(new QLabel(interfaceText(38)), "Label30"), nlibro_);
    nalmacen_ = edit("nalmacen");
    f->addRow(named(new QLabel(interfaceText(37)), "Label28"), nalmacen_);
    return g;
}

QWidget* ExportSheet::buildHtmlGroup() {
    auto* g = named(new QGroupBox, "GroupBoxHtml");
    auto* v = new QVBoxLayout(g);
    // HTML, Zip, SCORM and LOM name formats and standards, the same in every interface language.
    sihtml_ = named(new QCheckBox(QStringLiteral("HTML")), "sihtml");
    v->addWidget(sihtml_);
    auto* options = named(new QWidget, "opcionshtml");
    auto* f = new QFormLayout(options);
    f->setContentsMargins(0, 0, 0, 0);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    txthtml_ = edit("txthtml");
    f->addRow(captionLabel(QStringLiteral("{31}")), txthtml_);
    txplant_ = edit("txplant");
    auto chooseTemplate = [this] {
        const QString chosen =
            window_.dialogs().openFile(this, interfaceText(189), QStringLiteral("*.tlm|*.tlm|*.*|*.*"));
        if (!chosen.isEmpty()) txplant_->setText(chosen);
    };
    f->addRow(captionLabel(QStringLiteral("{189}")), withButton(txplant_, "botplant", chooseTemplate));
    auto* size = new QHBoxLayout;
    txdimx_ = edit("txdimx");
    txdimy_ = edit("txdimy");
    txdimx_->setMaximumWidth(70);
    txdimy_->setMaximumWidth(70);
    size->addWidget(txdimx_);
    size->addWidget(new QLabel(QStringLiteral("\u00d7")));
    size->addWidget(txdimy_);
    size->addStretch(1);
    f->addRow(captionLabel(QStringLiteral("{188}")), size);
    v->addWidget(options);
    panel2_ = new CoverPanel("Panel2", options);
    return g;
}

QWidget* ExportSheet::buildPackGroup() {
    auto* g = named(new QGroupBox, "GroupBoxEmpa");
    auto* v = new QVBoxLayout(g);
    empa_ = named(new QCheckBox(interfaceText(57)), "empa");
    v->addWidget(empa_);
    auto* options = named(new QWidget, "opcionsempa");
    auto* f = new QFormLayout(options);
    f->setContentsMargins(0, 0, 0, 0);
    f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    txtempa_ = edit("txtempa");
    f->addRow(QStringLiteral("Zip"), txtempa_);
    chscorm_ = named(new QCheckBox(QStringLiteral("SCORM 1.2")), "chscorm");
    f->addRow(QString(), chscorm_);
    edlomes_ = edit("edlomes");
    auto chooseLom = [this] {
        const QString chosen =
            window_.dialogs().openFile(this, QStringLiteral("LOM"), QStringLiteral("XML|*.xml|*.*|*.*"));
        if (!chosen.isEmpty()) {
            edlomes_->setText(chosen);
            txtempaExit();
        }
    };
    f->addRow(QStringLiteral("LOM"), withButton(edlomes_, "btlomes", chooseLom));
    v->addWidget(options);
    pltempa_ = new CoverPanel("pltempa", options);
    return g;
}

QWidget* ExportSheet::buildAttachmentGroup() {
    auto* g = named(new QGroupBox, "GroupBoxAdxuntos");
    auto* v = new QVBoxLayout(g);
    v->addWidget(named(new QLabel(interfaceText(218)), "lbadxuntos"));
    auto* row = new QHBoxLayout;
    adxuntos_ = new AttachmentList(window_.resourceSelection());
    adxuntos_->setMinimumHeight(60);
    row->addWidget(adxuntos_, 1);
    auto* buttons = new QVBoxLayout;
    auto* add = named(new QToolButton, "btadxuntosad");
    add->setText(QStringLiteral("+"));
    setCaption(add, QStringLiteral("{218}"), CaptionPart::Hint);
    connect(add, &QToolButton::clicked, this, [this] {
        const QString chosen =
            window_.dialogs().openFile(this, interfaceText(218), QStringLiteral("*.*|*.*"));
        adxuntos_->addPath(chosen);
    });
    auto* remove = named(new QToolButton, "btadxuntosbr");
    remove->setText(QStringLiteral("\u2715"));
    remove->setToolTip(interfaceText(132));
    connect(remove, &QToolButton::clicked, adxuntos_, &AttachmentList::removeSelected);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    row->addLayout(buttons);
    v->addLayout(row, 1);
    v->addWidget(named(new QLabel(interfaceText(219)), "labellicencia"));
    txtlicencia_ = edit("txtlicencia");
    v->addWidget(txtlicencia_);
    return g;
}

QWidget* ExportSheet::buildRunGroup() {
    auto* g = named(new QWidget, "panelpublica");
    auto* v = new QVBoxLayout(g);
    v->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    publish_ = named(new QPushButton(interfaceText(59)), "SpeedButton83");
    publish_->setIcon(programIcon(ProgramIcon::Publish));
    publish_->setMinimumHeight(34);
    QFont bold = publish_->font();
    bold.setBold(true);
    publish_->setFont(bold);
    connect(publish_, &QPushButton::clicked, this, &ExportSheet::SpeedButton83Click);
    preview_ = named(captioned(new QPushButton, QStringLiteral("{62}")), "SpeedButton164");
    preview_->setMinimumHeight(34);
    connect(preview_, &QPushButton::clicked, this, &ExportSheet::SpeedButton164Click);
    imaxebenexporta_ = named(new QLabel, "imaxebenexporta");
    imaxebenexporta_->setPixmap(programIcon(ProgramIcon::Apply).pixmap(24, 24));
    row->addWidget(publish_, 1);
    row->addWidget(preview_, 1);
    row->addWidget(imaxebenexporta_);
    v->addLayout(row);
    progresoexporta_ = named(new QProgressBar, "progresoexporta");
    progresoexporta_->setRange(0, 100);
    v->addWidget(progresoexporta_);
    return g;
}

// ---- fields ----

publish::ExportFields ExportSheet::fields() {
    ensureBuilt();
    publish::ExportFields f;
    f.donde = s(donde_->text());
    f.nlibro = s(nlibro_->text());
    f.nalmacen = s(nalmacen_->text());
    f.sihtml = sihtml_->isChecked();
    f.txthtml = s(txthtml_->text());
    f.empa = empa_->isChecked();
    f.txtempa = s(txtempa_->text());
    f.chscorm = chscorm_->isChecked();
    f.edlomes = s(edlomes_->text());
    f.txplant = s(txplant_->text());
    for (const QString& p : adxuntos_->paths())
        f.adxuntos.push_back(s(p));
    f.txtlicencia = s(txtlicencia_->text());
    f.txdimx = s(txdimx_->text());
    f.txdimy = s(txdimy_->text());
    return f;
}

void ExportSheet::showFields(const publish::ExportFields& f) {
    // The rules have run already: showing their result must not run them again.
    auto set = [](QLineEdit* e, const std::string& v) {
        const QSignalBlocker block(e);
        if (e->text() != q(v)) e->setText(q(v));
    };
    set(donde_, f.donde);
    donde_->setCursorPosition(0); // a long path shows where it starts
    set(nlibro_, f.nlibro);
    set(nalmacen_, f.nalmacen);
    set(txthtml_, f.txthtml);
    set(txtempa_, f.txtempa);
    set(edlomes_, f.edlomes);
    set(txplant_, f.txplant);
    set(txtlicencia_, f.txtlicencia);
    set(txdimx_, f.txdimx);
    set(txdimy_, f.txdimy);
    for (auto [box, on] : {std::pair{sihtml_, f.sihtml}, {empa_, f.empa}, {chscorm_, f.chscorm}}) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    if (adxuntos_->paths() != [&] {
            QStringList l;
            for (const auto& a : f.adxuntos)
                l << q(a);
            return l;
        }()) {
        adxuntos_->clear();
        for (const auto& a : f.adxuntos)
            adxuntos_->addPath(q(a));
    }
    updateCovers();
}

void ExportSheet::updateCovers() {
    panel2_->setVisible(!sihtml_->isChecked());
    panel2_->parentWidget()->setEnabled(sihtml_->isChecked());
    panel2_->raise();
    pltempa_->setVisible(!empa_->isChecked());
    pltempa_->parentWidget()->setEnabled(empa_->isChecked());
    pltempa_->raise();
    preview_->setEnabled(sihtml_->isChecked());
}

void ExportSheet::setTitular(const QString& pattern, const QString& detail, const QString& text) {
    setCaption(titular_, pattern);
    if (pattern.isEmpty()) titular_->setText(text);
    titular_->setToolTip(detail);
}

// ---- sheet events ----

void ExportSheet::TabSheet5Show() {
    ensureBuilt();
    for (QWidget* w : shared_)
        w->hide();
    setTitular(QStringLiteral("{3}"));
    Book& book = window_.book();
    publish::ExportFields f = fields();
    const std::string nameBefore = f.nlibro;
    const std::string current = s(withSlash(window_.folders().WorkingFolder));
    publish::TabSheet5Show(f, book, book.relativeResourceFolder, current);
    // A book file name the sheet takes here changes the page name with it, as typing it would.
    if (f.nlibro != nameBefore) publish::nlibroChange(f);
    showFields(f);
    loadBindings(bound_, book);
    progresoexporta_->setValue(0);
    progresoexporta_->show();
    imaxebenexporta_->hide();
}

void ExportSheet::leave() {
    if (!built_) return;
    storeBindings(bound_, window_.book());
    htmlExported_ = false;
}

void ExportSheet::reset() {
    // Not built yet: the controls start out reset.
    if (!built_) return;
    publish::ExportFields f;
    f.txdimx = s(txdimx_->text().isEmpty() ? QStringLiteral("100%") : txdimx_->text());
    f.txdimy = s(txdimy_->text().isEmpty() ? QStringLiteral("100%") : txdimy_->text());
    f.txplant = s(txplant_->text());
    f.chscorm = chscorm_->isChecked();
    showFields(f);
    dirax_->clear();
    progresoexporta_->setValue(0);
    imaxebenexporta_->hide();
}

void ExportSheet::nlibroExit() {
    Book& book = window_.book();
    const std::string before = book.bookName;
    publish::ExportFields f = fields();
    publish::nlibroExit(f, book);
    showFields(f);
    if (book.bookName != before) window_.showBookName(q(book.bookName));
}

void ExportSheet::txthtmlExit() {
    publish::ExportFields f = fields();
    publish::txthtmlExit(f);
    showFields(f);
}

void ExportSheet::txtempaExit() {
    publish::ExportFields f = fields();
    publish::txtempaExit(f);
    showFields(f);
}

void ExportSheet::empaClick() {
    publish::ExportFields f = fields();
    publish::empaClick(f);
    showFields(f);
}

void ExportSheet::sihtmlClick() {
    updateCovers();
}

// ---- publish and preview ----

void ExportSheet::SpeedButton83Click() {
    Book& book = window_.book();
    publish::ExportFields f = fields();
    publish::ExportEnvironment env;
    env.programFolder = dataFolder(window_.folders());
    env.currentFolder = s(withSlash(window_.folders().WorkingFolder));
    env.languageCode = std::string(interfaceLanguage().playerLanguageCode());
    env.texts = &interfaceLanguage().texts();
    env.progress = [this](int percent) {
        progresoexporta_->setValue(percent);
        // Painted at once: the export runs to its end before the event loop sees the window again.
        progresoexporta_->repaint();
    };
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
    imaxebenexporta_->hide();
    progresoexporta_->setValue(0);
    progresoexporta_->show();

    const publish::ExportResult r = publish::Export(book, f, env);
    showFields(f);
    if (r.status == publish::ExportStatus::Refused) {
        progresoexporta_->setValue(0);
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
    default: // 124 done, 123 the book, the page or the package could not be written
        // The outcome follows a change of language when it is an interface text as it stands.
        setTitular(text == interfaceText(r.message) ? QStringLiteral("{%1}").arg(r.message) : QString(),
                   q(r.detail), text);
        break;
    }
    if (r.htmlExported) htmlExported_ = true;
    progresoexporta_->hide();
    imaxebenexporta_->show();
    // The export went on without them; the author has to know which pages will show gaps.
    if (!r.notCopied.empty())
        window_.dialogs().message(this, QMessageBox::Warning, programTitle(),
                                  text + QStringLiteral("\n\n") + programText("export_not_copied") +
                                      QLatin1Char('\n') + listed(r.notCopied),
                                  QMessageBox::Ok);
}

void ExportSheet::SpeedButton164Click() {
    const publish::PreviewResult r = publish::lastExportPage(fields(), htmlExported_);
    if (!r.ok) {
        window_.dialogs().message(this, QMessageBox::NoIcon, programTitle(), interfaceText(r.message),
                                  QMessageBox::Ok);
        return;
    }
    opener_(QUrl::fromLocalFile(q(r.pagePath)));
}

} // namespace tabrix
