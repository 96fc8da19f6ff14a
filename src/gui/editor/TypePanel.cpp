#include "editor/TypePanel.h"

#include "app/CaptionPatterns.h"
#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/ProgramIcons.h"
#include "book/Book.h"
#include "editor/ColorSwatch.h"
#include "editor/DropNameEdit.h"
#include "editor/HtmlView.h"
#include "editor/MediaSlots.h"
#include "editor/PageEditor.h"
#include "editor/PictureBox.h"
#include "pages/PageCatalogue.h"
#include "pages/PageTitles.h"
#include "resources/ResourceSelection.h"
#include "tools/SpellCheck.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace tabrix {

QString captionPattern(const char* entries, int index) {
    const QStringList parts = splitBar(entries);
    if (index < 0 || index >= parts.size()) return {};
    const QString& part = parts[index];
    bool number = false;
    part.toInt(&number);
    if (number) return QLatin1Char('{') + part + QLatin1Char('}');
    if (part.startsWith(QLatin1Char('@'))) return QLatin1Char('{') + part.mid(1) + QLatin1Char('}');
    return part;
}

namespace {

QString partOf(const char* control, int index) {
    const QStringList parts = splitBar(control);
    return index < parts.size() ? parts[index] : QString();
}

} // namespace

TypePanel::TypePanel(PageEditor& editor, const TypeSpec& spec, QWidget* parent)
    : PagePanel(parent), editor_(editor), spec_(spec) {
    setObjectName(
        QString::fromLatin1(pageTypeInfo(spec.type)->sheet.data(), pageTypeInfo(spec.type)->sheet.size()));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(8);
    top_ = new QVBoxLayout;
    top_->setSpacing(6);
    v->addLayout(top_);
    // Pictures without a name edit of their own show their file in this one.
    hiddenEdit_ = new QLineEdit(this);
    hiddenEdit_->setObjectName(QStringLiteral("editoculto"));
    hiddenEdit_->hide();
    if (spec.build) spec.build(*this);
    buildRows();
    checkSpelling(this);
    v->addStretch(1);
}

Book& TypePanel::book() {
    return editor_.book();
}

int TypePanel::currentPage() const {
    return editor_.window().book().CurrentPage;
}

PictureBox* TypePanel::rowPicture(const PageRow& row) const {
    return control<PictureBox>(partOf(row.control, 0));
}

QLineEdit* TypePanel::rowEdit(const PageRow& row) const {
    if (row.kind == BindingKind::FileName) return control<QLineEdit>(partOf(row.control, 0));
    const QString name = partOf(row.control, 1);
    return name.isEmpty() ? hiddenEdit_ : control<QLineEdit>(name);
}

QAbstractButton* TypePanel::rowButton(const PageRow& row) const {
    return control<QAbstractButton>(partOf(row.control, 0));
}

void TypePanel::showMedia(const PageRow& row) {
    Book& b = book();
    const int page = currentPage();
    const int slot = spec_.mediaSlot ? spec_.mediaSlot(*this, row) : row.slot;
    switch (row.kind) {
    case BindingKind::Image:
        quitarim(rowPicture(row), rowEdit(row), b, page, slot, 1);
        break;
    case BindingKind::Sound:
        quitarson(rowButton(row), rowEdit(row), b, page, slot, 1);
        break;
    case BindingKind::FileName:
        showFileName(rowEdit(row), QString::fromStdString(b.at(page, slot)));
        break;
    default:
        break;
    }
}

void TypePanel::putMedia(const PageRow& row) {
    Book& b = book();
    const int page = currentPage();
    if (page < 1) return;
    const int slot = spec_.mediaSlot ? spec_.mediaSlot(*this, row) : row.slot;
    const ResourceSelection& sel = editor_.selection();
    bool put = false;
    switch (row.kind) {
    case BindingKind::Image:
        put = ponerim(rowPicture(row), rowEdit(row), sel, b, page, slot);
        break;
    case BindingKind::Sound:
        put = ponerson(rowButton(row), rowEdit(row), sel, b, page, slot);
        break;
    case BindingKind::FileName:
        // A big picture of a gallery: only its name is shown.
        if (sel.ResourceListState == ResourceSelection::Images ||
            sel.ResourceListState == ResourceSelection::Animations) {
            b.at(page, slot) = sel.SelectedResource.toStdString();
            showFileName(rowEdit(row), sel.SelectedResource);
            put = true;
        }
        break;
    default:
        break;
    }
    if (put && spec_.afterMedia) spec_.afterMedia(*this, row);
}

void TypePanel::removeMedia(const PageRow& row) {
    Book& b = book();
    const int page = currentPage();
    if (page < 1) return;
    const int slot = spec_.mediaSlot ? spec_.mediaSlot(*this, row) : row.slot;
    switch (row.kind) {
    case BindingKind::Image:
        quitarim(rowPicture(row), rowEdit(row), b, page, slot, 0);
        break;
    case BindingKind::Sound:
        quitarson(rowButton(row), rowEdit(row), b, page, slot, 0);
        break;
    case BindingKind::FileName:
        b.at(page, slot).clear();
        showFileName(rowEdit(row), QString());
        break;
    default:
        return;
    }
    if (spec_.afterMedia) spec_.afterMedia(*this, row);
}

QWidget* TypePanel::buildPicture(const PageRow& row) {
    auto* box = new QWidget(this);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    if (row.caption) v->addWidget(captionLabel(captionPattern(row.caption), box));
    PictureBox* picture = rowPicture(row);
    if (!picture) {
        picture = new PictureBox(partOf(row.control, 0), box);
        picture->setFixedSize(120, 90);
        v->addWidget(picture, 0, Qt::AlignLeft);
    }
    auto* line = new QHBoxLayout;
    line->setSpacing(1);
    const QString editName = partOf(row.control, 1);
    if (!editName.isEmpty() && !control<QLineEdit>(editName)) {
        auto* e = new MediaNameEdit(editName, box);
        e->setFixedWidth(100);
        line->addWidget(e);
    }
    auto* remove = new QToolButton(box);
    remove->setObjectName(QStringLiteral("quitar_") + picture->objectName());
    remove->setIcon(programIcon(ProgramIcon::Remove));
    setCaption(remove, QStringLiteral("{132}"), CaptionPart::Hint);
    remove->setAutoRaise(true);
    line->addWidget(remove);
    line->addStretch(1);
    v->addLayout(line);
    picture->canDrop = [this] { return currentPage() > 0 && acceptsPicture(editor_.selection()); };
    const PageRow* r = &row;
    picture->dropped = [this, r] { putMedia(*r); };
    connect(remove, &QToolButton::clicked, this, [this, r] { removeMedia(*r); });
    return box;
}

QWidget* TypePanel::buildField(const PageRow& row, QString& label) {
    const QString name = QString::fromLatin1(row.control);
    label = row.caption ? captionPattern(row.caption) : QString();
    switch (row.kind) {
    case BindingKind::Text:
        if (row.options & Multiline) {
            auto* e = new QPlainTextEdit(this);
            e->setObjectName(name);
            e->setMaximumHeight(90);
            return e;
        } else {
            auto* e = new QLineEdit(this);
            e->setObjectName(name);
            return e;
        }
    case BindingKind::Wide:
        if (row.options & Html) {
            auto* h = new HtmlView(name, this);
            h->setMinimumHeight(120);
            return h;
        } else {
            auto* e = new QPlainTextEdit(this);
            e->setObjectName(name);
            e->setMinimumHeight(70);
            e->setMaximumHeight(140);
            return e;
        }
    case BindingKind::Flag:
    case BindingKind::InvertedFlag: {
        auto* c = captioned(new QCheckBox(this), label);
        c->setObjectName(name);
        label.clear();
        return c;
    }
    case BindingKind::Buttons: {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        const QStringList names = splitBar(row.control);
        for (int i = 0; i < names.size(); ++i) {
            auto* r = captioned(new QRadioButton(w), captionPattern(row.caption, i));
            r->setObjectName(names[i]);
            h->addWidget(r);
        }
        h->addStretch(1);
        label.clear();
        return w;
    }
    case BindingKind::Colour: {
        auto* c = new ColorSwatch(name, this);
        connect(c, &ColorSwatch::pickRequested, this, [this](ColorSwatch* s) {
            if (auto chosen = editor_.dialogs().colour(this, s->colour()))
                s->setHex(ColorSwatch::toHex(*chosen));
        });
        return c;
    }
    case BindingKind::Sound: {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(1);
        auto* play = new QToolButton(w);
        play->setObjectName(partOf(row.control, 0));
        play->setIcon(programIcon(ProgramIcon::Play));
        play->setEnabled(false);
        auto* e = new DropNameEdit(partOf(row.control, 1), w);
        auto* remove = new QToolButton(w);
        remove->setObjectName(QStringLiteral("quitar_") + play->objectName());
        remove->setIcon(programIcon(ProgramIcon::Remove));
        remove->setAutoRaise(true);
        h->addWidget(play);
        h->addWidget(e, 1);
        h->addWidget(remove);
        const PageRow* r = &row;
        e->canDrop = [this] { return currentPage() > 0 && acceptsSound(editor_.selection()); };
        e->dropped = [this, r] { putMedia(*r); };
        connect(remove, &QToolButton::clicked, this, [this, r] { removeMedia(*r); });
        connect(play, &QToolButton::clicked, this, [this, r] {
            const int slot = spec_.mediaSlot ? spec_.mediaSlot(*this, *r) : r->slot;
            editor_.playSound(QString::fromStdString(book().at(currentPage(), slot)));
        });
        return w;
    }
    case BindingKind::FileName: {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(1);
        auto* e = new DropNameEdit(name, w);
        auto* remove = new QToolButton(w);
        remove->setObjectName(QStringLiteral("quitar_") + name);
        remove->setIcon(programIcon(ProgramIcon::Remove));
        remove->setAutoRaise(true);
        h->addWidget(e, 1);
        h->addWidget(remove);
        const PageRow* r = &row;
        e->canDrop = [this] { return currentPage() > 0 && acceptsPicture(editor_.selection()); };
        e->dropped = [this, r] { putMedia(*r); };
        connect(remove, &QToolButton::clicked, this, [this, r] { removeMedia(*r); });
        return w;
    }
    default:
        return nullptr;
    }
}

void TypePanel::buildRows() {
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(5);
    auto* pictures = new QGridLayout;
    pictures->setSpacing(10);
    int line = -1, column = 0, pictureCount = 0;
    for (const PageRow& row : spec_.rows) {
        if (row.kind == BindingKind::Left || row.kind == BindingKind::Top || row.kind == BindingKind::Width ||
            row.kind == BindingKind::Height)
            continue;
        const QString first = partOf(row.control, 0);
        if (row.kind == BindingKind::Image) {
            // A picture placed by a special part still gets its name edit and remove button.
            QWidget* w = buildPicture(row);
            pictures->addWidget(w, pictureCount / 4, pictureCount % 4, Qt::AlignLeft | Qt::AlignTop);
            ++pictureCount;
            continue;
        }
        if (control<QWidget>(first)) {
            // Built by a special part; sounds and file names still need their wiring.
            continue;
        }
        QString label;
        QWidget* w = buildField(row, label);
        if (!w) continue;
        if ((row.options & SameLine) && line >= 0) {
            fields->addWidget(w, line, column++);
        } else {
            ++line;
            column = 0;
            if (!label.isEmpty()) fields->addWidget(captionLabel(label, this), line, column);
            column = 1;
            fields->addWidget(w, line, column++);
        }
    }
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(2, 1);
    outer->addLayout(fields);
    if (pictureCount > 0) {
        auto* h = new QHBoxLayout;
        h->addLayout(pictures);
        h->addStretch(1);
        outer->addLayout(h);
    }
}

void TypePanel::loadPage(Book& book, int page) {
    editor_.loadShared(spec_.type);
    // The title as a pattern of entries, so that it follows a change of language.
    editor_.setTitle(
        QString::fromStdString(pageTitle(spec_.type, [](int n) { return "{" + std::to_string(n) + "}"; })));
    if (spec_.beforeLoad) spec_.beforeLoad(*this, book, page);
    loadPageRows(this, spec_.rows, book, page, [this](const PageRow& row) { showMedia(row); });
    if (spec_.afterLoad) spec_.afterLoad(*this, book, page);
}

void TypePanel::storePage(Book& book, int page) {
    editor_.storeShared(spec_.type);
    storePageRows(this, spec_.rows, book, page);
    if (spec_.afterStore) spec_.afterStore(*this, book, page);
}

} // namespace tabrix
