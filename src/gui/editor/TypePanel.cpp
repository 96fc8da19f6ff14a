/*
 * Builds one page type's editing panel from its PanelTable and moves a page's data between the
 * book and the panel's widgets. The constructor runs the table's build hook, then buildRows makes
 * a captioned field for each row whose control does not exist yet. resolveRows then fills bound_,
 * which boundOf indexes by a row's position in table_.rows. loadPage runs beforeLoad and afterLoad
 * around loadPageRows, and storePage runs afterStore after storePageRows, so hooks can rewrite
 * slots. Media handlers keep a pointer to their BindingRow and reach its bound row through boundOf
 * when they fire.
 */
#include "editor/TypePanel.h"

#include "book/Book.h"
#include "editor/MediaSlots.h"
#include "editor/PageEditor.h"
#include "editor/PanelTables.h"
#include "pages/PageCatalogue.h"
#include "pages/PageTitles.h"
#include "resources/FileKind.h"
#include "shared/BookWindow.h"
#include "shared/CaptionPatterns.h"
#include "shared/ColorSwatch.h"
#include "shared/DialogProvider.h"
#include "shared/DropNameEdit.h"
#include "shared/HtmlView.h"
#include "shared/InterfaceTexts.h"
#include "shared/PictureBox.h"
#include "shared/ProgramIcons.h"
#include "shared/ResourceSelection.h"
#include "tools/SpellCheck.h"

#include <QCheckBox>
#include <QComboBox>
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

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace tabrix {

// Turns entry index of a bar list into a caption pattern: "47" gives "{47}", "@corfondo" gives
// "{corfondo}", "#3" gives the literal "3", and a part already holding '{', such as "{127} 2",
// stays as it is; an index outside the list gives an empty string.
QString captionPattern(const char* entries, int index) {
    const QStringList parts = splitBar(entries);
    if (index < 0 || index >= parts.size()) return {};
    const QString& part = parts[index];
    if (part.contains(QLatin1Char('{'))) return part;
    bool number = false;
    part.toInt(&number);
    if (number) return QLatin1Char('{') + part + QLatin1Char('}');
    if (part.startsWith(QLatin1Char('@'))) return QLatin1Char('{') + part.mid(1) + QLatin1Char('}');
    if (part.startsWith(QLatin1Char('#'))) return part.mid(1);
    return part;
}

namespace {

// Returns part index of a bar list, or an empty string when the list is shorter: for index 1,
// "Image61|LabeledEdit8" gives "LabeledEdit8" and "Image36" gives nothing.
QString partOf(const char* control, int index) {
    const QStringList parts = splitBar(control);
    return index < parts.size() ? parts[index] : QString();
}

} // namespace

// The order matters: the build hook's widgets must exist before buildRows so their rows are not
// built twice, and resolveRows and the resolve hook run last because they look widgets up by name.
TypePanel::TypePanel(PageEditor& editor, const PanelTable& table, QWidget* parent)
    : PagePanel(parent), editor_(editor), table_(table) {
    setObjectName(objectNameOf(table.type));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->setSpacing(8);
    top_ = new QVBoxLayout;
    top_->setSpacing(6);
    v->addLayout(top_);
    // Pictures without a name edit of their own show their file in this one.
    hiddenEdit_ = new QLineEdit(this);
    hiddenEdit_->setObjectName(QStringLiteral("hiddenNameEdit"));
    hiddenEdit_->hide();
    if (table.build) table.build(*this);
    buildRows();
    checkSpelling(this);
    v->addStretch(1);
    bound_ = resolveRows(this, table.rows, hiddenEdit_);
    if (table.resolve) table.resolve(*this);
}

TypePanel::~TypePanel() = default;

// Appends "Panel" to the type's identifier and lowers its first letter, so an identifier
// WordSearch would give wordSearchPanel.
QString TypePanel::objectNameOf(int type) {
    const std::string_view id = pageTypeInfo(type)->identifier;
    QString name =
        QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())) + QStringLiteral("Panel");
    name[0] = name[0].toLower();
    return name;
}

Book& TypePanel::book() {
    return editor_.book();
}

int TypePanel::currentPage() const {
    return editor_.window().book().CurrentPage;
}

// A table's mediaSlot hook may place a media row's file in a slot other than the one the row
// names; without the hook, the row's own slot is used.
int TypePanel::slotOf(const BindingRow& row) {
    return table_.mediaSlot ? table_.mediaSlot(*this, row) : row.slot;
}

// Finds the bound row by the row's index in table_.rows, so it holds only for rows of this panel's
// own table and needs bound_ to line up with those rows entry for entry.
const BoundRow& TypePanel::boundOf(const BindingRow& row) const {
    return bound_[static_cast<size_t>(&row - table_.rows.data())];
}

// Reuses a PictureBox that a build hook has already placed, such as the tags page's preview
// picture, and makes a new 120 by 90 box only otherwise; a name edit is added only when the row
// names one that does not exist yet.
QWidget* TypePanel::buildPicture(const BindingRow& row) {
    auto* box = new QWidget(this);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    if (row.caption) v->addWidget(captionLabel(captionPattern(row.caption), box));
    PictureBox* picture = findChild<PictureBox*>(partOf(row.control, 0));
    if (!picture) {
        picture = new PictureBox(partOf(row.control, 0), box);
        picture->setFixedSize(120, 90);
        v->addWidget(picture, 0, Qt::AlignLeft);
    }
    auto* line = new QHBoxLayout;
    line->setSpacing(1);
    const QString editName = partOf(row.control, 1);
    if (!editName.isEmpty() && !findChild<QLineEdit*>(editName)) {
        auto* e = new MediaNameEdit(editName, box);
        e->setFixedWidth(100);
        line->addWidget(e);
    }
    line->addWidget(chooseButton(row, box));
    auto* remove = new QToolButton(box);
    remove->setObjectName(QStringLiteral("remove_") + picture->objectName());
    remove->setIcon(programIcon(ProgramIcon::Remove));
    setCaption(remove, QStringLiteral("{132}"), CaptionPart::Hint);
    remove->setAutoRaise(true);
    line->addWidget(remove);
    line->addStretch(1);
    v->addLayout(line);
    // Drops are taken only while the current page is above 0 and the editor's selection is
    // accepted as a picture.
    picture->canDrop = [this] { return currentPage() > 0 && acceptsPicture(editor_.selection()); };
    // The handlers keep the row pointer and look up the bound row only when they run, because
    // bound_ is filled after buildRows returns.
    const BindingRow* r = &row;
    picture->dropped = [this, r] { putMedia(boundOf(*r)); };
    picture->setChoose([this, r] { chooseMedia(boundOf(*r)); });
    connect(remove, &QToolButton::clicked, this, [this, r] { removeMedia(boundOf(*r)); });
    return box;
}

QWidget* TypePanel::buildField(const BindingRow& row, QString& label) {
    const QString name = QString::fromLatin1(row.control);
    label = row.caption ? captionPattern(row.caption) : QString();
    switch (row.kind) {
    case BindingKind::ComboText: {
        // A fixed list of the row's values; without values the author types the text.
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(!row.values);
        c->addItems(splitBar(row.values));
        // Index -1 leaves the box blank instead of showing the first value.
        c->setCurrentIndex(-1);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(c);
        h->addStretch(1);
        return w;
    }
    case BindingKind::CommaList: {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (const QString& part : splitBar(row.control)) {
            auto* e = new QLineEdit(w);
            e->setObjectName(part);
            h->addWidget(e);
        }
        return w;
    }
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
            auto* h = textPane(name, this);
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
        // The caption goes on the check box itself; clearing label keeps buildRows from adding a
        // second caption in the caption column.
        label.clear();
        return c;
    }
    case BindingKind::Buttons: {
        auto* w = new QWidget(this);
        const QStringList names = splitBar(row.control);
        // A long choice (the nine operations of type 33) goes on a grid of three columns: on one line
        // its long captions (German) run past the panel's edge even in a wide window.
        constexpr int kOneLine = 5, kColumns = 3;
        auto* g = new QGridLayout(w);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(2);
        // Nine names give three columns in rows 0..2, and three names stay on one line of three;
        // the stretch on the column after the last keeps the buttons to the left.
        const int columns = names.size() > kOneLine ? kColumns : static_cast<int>(names.size());
        for (int i = 0; i < names.size(); ++i) {
            auto* r = captioned(new QRadioButton(w), captionPattern(row.caption, i));
            r->setObjectName(names[i]);
            g->addWidget(r, i / columns, i % columns);
        }
        g->setColumnStretch(columns, 1);
        label.clear();
        return w;
    }
    case BindingKind::Colour: {
        auto* c = new ColorSwatch(name, this);
        connect(c, &ColorSwatch::pickRequested, this, [this](ColorSwatch* s) {
            // A cancelled dialog returns nothing and leaves the swatch unchanged.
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
        remove->setObjectName(QStringLiteral("remove_") + play->objectName());
        remove->setIcon(programIcon(ProgramIcon::Remove));
        remove->setAutoRaise(true);
        h->addWidget(play);
        h->addWidget(e, 1);
        h->addWidget(chooseButton(row, w));
        h->addWidget(remove);
        const BindingRow* r = &row;
        e->canDrop = [this] { return currentPage() > 0 && acceptsSound(editor_.selection()); };
        e->dropped = [this, r] { putMedia(boundOf(*r)); };
        connect(remove, &QToolButton::clicked, this, [this, r] { removeMedia(boundOf(*r)); });
        // The file name is read from the book when the button is clicked, through slotOf, so it
        // follows the page as it is at that moment.
        connect(play, &QToolButton::clicked, this, [this, r] {
            editor_.playSound(QString::fromStdString(book().at(currentPage(), slotOf(*r))));
        });
        return w;
    }
    case BindingKind::FileName: {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(1);
        auto* e = new DropNameEdit(name, w);
        // Wide enough to read a file name when the line is shared with other fields.
        e->setMinimumWidth(90);
        auto* remove = new QToolButton(w);
        remove->setObjectName(QStringLiteral("remove_") + name);
        remove->setIcon(programIcon(ProgramIcon::Remove));
        remove->setAutoRaise(true);
        h->addWidget(e, 1);
        h->addWidget(chooseButton(row, w));
        h->addWidget(remove);
        const BindingRow* r = &row;
        e->canDrop = [this] { return currentPage() > 0 && acceptsPicture(editor_.selection()); };
        e->dropped = [this, r] { putMedia(boundOf(*r)); };
        connect(remove, &QToolButton::clicked, this, [this, r] { removeMedia(boundOf(*r)); });
        return w;
    }
    default:
        // Kinds that have no field here give nullptr, and buildRows then skips the row.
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
    // line starts at -1, so the first row always opens a new line even when it asks to share one.
    int line = -1, column = 0, pictureCount = 0;
    // The field that opens each line; one left alone on its line spans the columns of the lines that
    // share theirs, so a wide choice does not widen the first column of all of them.
    std::vector<std::pair<QWidget*, int>> opening;
    for (const BindingRow& row : table_.rows) {
        // Position and size rows build no field of their own.
        if (row.kind == BindingKind::Left || row.kind == BindingKind::Top || row.kind == BindingKind::Width ||
            row.kind == BindingKind::Height)
            continue;
        const QString first = partOf(row.control, 0);
        if (row.kind == BindingKind::Image) {
            // A picture placed by a special part still gets its name edit and remove button.
            QWidget* w = buildPicture(row);
            // Three to a row: four of them (picture, name edit and buttons) are wider than the page area
            // of the window at its smallest size.
            pictures->addWidget(w, pictureCount / 3, pictureCount % 3, Qt::AlignLeft | Qt::AlignTop);
            // Pictures sit three to a row: with pictureCount at 3, the fourth picture goes to row
            // 1, column 0.
            ++pictureCount;
            continue;
        }
        if (findChild<QWidget*>(first)) {
            // Built by a special part; sounds and file names still need their wiring.
            continue;
        }
        QString label;
        QWidget* w = buildField(row, label);
        if (!w) continue;
        // Column 0 holds a line's caption and column 1 its opening field; each field that shares
        // the line goes in the next column, 2 and up.
        if ((row.options & SameLine) && line >= 0) {
            if (label.isEmpty()) {
                fields->addWidget(w, line, column++);
                continue;
            }
            // A second field on a line has its own caption beside it.
            auto* pair = new QWidget(this);
            auto* h = new QHBoxLayout(pair);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(4);
            QLabel* caption = captionLabel(label, pair);
            caption->setBuddy(w);
            h->addWidget(caption);
            h->addWidget(w, 1);
            fields->addWidget(pair, line, column++);
        } else {
            ++line;
            column = 0;
            if (!label.isEmpty()) {
                QLabel* caption = captionLabel(label, this);
                caption->setBuddy(w);
                fields->addWidget(caption, line, column);
            }
            column = 1;
            fields->addWidget(w, line, column++);
            opening.emplace_back(w, line);
        }
    }
    // A field with nothing in column 2 of its line spans to the last column (span -1), as the text
    // under the pyramid's word pairs does across both of their columns.
    for (const auto& [w, at] : opening)
        if (!fields->itemAtPosition(at, 2)) {
            fields->removeWidget(w);
            fields->addWidget(w, at, 1, 1, -1);
        }
    // Every field column shares the room alike: a column left without stretch keeps its narrow hint
    // while the others grow (the middle column of type 46).
    for (int c = 1; c < std::max(3, fields->columnCount()); ++c)
        fields->setColumnStretch(c, 1);
    outer->addLayout(fields);
    if (pictureCount > 0) {
        auto* h = new QHBoxLayout;
        h->addLayout(pictures);
        h->addStretch(1);
        outer->addLayout(h);
    }
}

void TypePanel::loadPage(Book& book, int page) {
    // Loading runs in this order: shared data, title, beforeLoad, rows, then afterLoad. This lets
    // beforeLoad rewrite slots before the rows read them, as the scheme page does when it turns
    // bars into line breaks.
    editor_.loadShared(table_.type);
    // The title as a pattern of entries, so that it follows a change of language.
    editor_.setTitle(
        QString::fromStdString(pageTitle(table_.type, [](int n) { return "{" + std::to_string(n) + "}"; })));
    if (table_.beforeLoad) table_.beforeLoad(*this, book, page);
    loadPageRows(bound_, book, page, [this](const BoundRow& row) { showMedia(row); });
    // What a hook sets after the rows (a state the file keeps elsewhere) is stored as set.
    if (table_.afterLoad) table_.afterLoad(*this, book, page);
}

void TypePanel::storePage(Book& book, int page) {
    editor_.storeShared(table_.type);
    storePageRows(bound_, book, page);
    // afterStore runs after the rows are written, so it can override them, as the text page does
    // when it puts 16 into an empty slot 8.
    if (table_.afterStore) table_.afterStore(*this, book, page);
}

void TypePanel::releasePage() {
    // Only hands the bound rows to releasePageRows; no table hook runs here.
    releasePageRows(bound_);
}

} // namespace tabrix
