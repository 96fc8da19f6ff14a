/*
 * Builds the table that maps object names to interface texts and writes those texts into a
 * window's widgets. applyCaptions indexes the table by name once, walks root and all its
 * descendants, and sends each matching row either to the tool tip or to setComponentText.
 * setComponentText chooses where a text lands by the kind of widget. As a fallback it uses
 * editLabel, which looks for a buddy label or a form-row label, so an edit's caption goes to its
 * label and not into what the person typed. The table is built once, on first use, and lives as
 * long as the program.
 */
#include "shared/InterfaceCaptions.h"

#include "shared/InterfaceTexts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tabrix {

namespace {

// Instantiating entry for a constant index gives a plain function pointer for a row; the text is
// read at call time, so each call follows the current language.
template <int N> QString entry() {
    return interfaceText(N);
}

constexpr CaptionPart Text = CaptionPart::Text;
constexpr CaptionPart Hint = CaptionPart::Hint;

// A lambda without captures converts to the row's function pointer, so a row can build its text
// from several entries, such as Division followed by Exact.
std::vector<CaptionRow> makeTable() {
    return {
        // Toolbar and navigation bar.
        {"newBookButton", Text, &entry<entries::New>},
        {"openButton", Text, &entry<entries::Open>},
        {"saveButton", Text, [] { return entry<entries::Save>() + QStringLiteral("XML"); }},
        {"exportButton", Text, &entry<entries::Export>},
        {"preferencesButton", Text, &entry<entries::Preferences>},
        {"pagesButton", Text, &entry<entries::Pages>},
        {"importButton", Text, &entry<entries::Import>},
        {"importPagesButton", Text, &entry<entries::Import>},
        {"importLabel", Text, &entry<entries::Import>},
        {"resourcesCaption", Text, [] { return QStringLiteral("   ") + entry<entries::Resources>(); }},
        {"imagesHeader", Text, [] { return QStringLiteral("  ") + entry<entries::Images>(); }},
        {"soundsHeader", Text, [] { return QStringLiteral("  ") + entry<entries::Sounds>(); }},
        {"animationsHeader", Text, [] { return QStringLiteral("  ") + entry<entries::Animations>(); }},
        {"textsHeader", Text, [] { return QStringLiteral("  ") + entry<entries::Texts>(); }},
        {"backgroundCanvas", Text, [] { return QStringLiteral("    ") + entry<entries::Background>(); }},
        // Start sheet.
        {"programDescription", Text, &entry<entries::ProgramDescription>},
        {"translationCredit", Text, &entry<entries::TranslationCredit>},
        // Book-properties sheet: the labels of its edits, its groups and colour labels.
        {"resourceFolder", Text, &entry<entries::ResourcesFolder>},
        {"bookName", Text, &entry<entries::BookTitle>},
        {"helpFile", Text, &entry<entries::HelpFile>},
        {"bookTitle", Text, &entry<entries::Title>},
        {"subtitle", Text, &entry<entries::Subtitle>},
        {"author", Text, &entry<entries::Author>},
        {"identifier", Text, &entry<entries::Identification>},
        {"correctText", Text, &entry<entries::Correct>},
        {"wrongText", Text, &entry<entries::Incorrect>},
        {"logoFile", Text, &entry<entries::Logo>},
        {"backgroundImage", Text, &entry<entries::BackgroundImage>},
        {"coloursGroup", Text, &entry<entries::Colours>},
        {"evaluationGroup", Text, &entry<entries::Evaluation>},
        {"mask", Text, &entry<entries::Skin>},
        {"backgroundColourLabel", Text, &entry<entries::BackgroundColour>},
        {"stripColourLabel", Text, &entry<entries::Strip>},
        {"navigationColourLabel", Text, &entry<entries::Slash>},
        {"textColourLabel", Text, &entry<entries::Text>},
        // Export sheet.
        {"publishFolderNote", Text, &entry<entries::ChoosePublishFolder>},
        {"targetFolderLabel", Text, &entry<entries::TargetFolder>},
        {"resourceFolderLabel", Text, &entry<entries::ResourcesFolder>},
        {"exportBookNameLabel", Text, &entry<entries::BookTitle>},
        {"pack", Text, &entry<entries::Pack>},
        {"helpImagesFolder", Text, &entry<entries::HelpImagesFolder>},
        {"publishButton", Text, &entry<entries::Publish>},
        {"licenceLabel", Text, &entry<entries::Licence>},
        {"attachmentsLabel", Text, &entry<entries::Attachments>},
        {"applyPageOrder", Text, &entry<entries::Apply>},
        // Hints of the navigation bar and the preview button.
        {"quickSaveButton", Hint, [] { return entry<entries::Save>() + QStringLiteral("XML"); }},
        {"newPageButton", Hint, &entry<entries::NewPage>},
        {"backButton", Hint, &entry<entries::Back>},
        {"forwardButton", Hint, &entry<entries::Forward>},
        {"deletePageButton", Hint, &entry<entries::DeleteCurrentPage>},
        {"pageListButton", Hint, &entry<entries::Pages>},
        {"btmirar", Hint, &entry<entries::Preview>},
        // Page editors that take combined texts.
        {"chalea7", Text,
         [] { return entry<entries::Addition>() + QStringLiteral(" ") + entry<entries::Carrying>(); }},
        {"chalea8", Text,
         [] { return entry<entries::Subtraction>() + QStringLiteral(" ") + entry<entries::Carrying>(); }},
        {"chalea9", Text,
         [] { return entry<entries::Division>() + QStringLiteral(" ") + entry<entries::Exact>(); }},
        {"chalea11", Text,
         [] { return entry<entries::Division>() + QStringLiteral(" ") + entry<entries::Exact>(); }},
        {"labelcadros2", Text, [] { return entry<entries::Image>() + QStringLiteral("  1"); }},
        {"labelcadros2c", Text, [] { return entry<entries::Image>() + QStringLiteral("  2"); }},

        // Components of this program's own layout that show an interface text as well: they follow
        // the language like the rest, so no caption stays behind in the old one.
        {"helpButton", Hint, &entry<entries::Help>},
        {"bookGroup", Text, &entry<entries::Configuration>},
        {"tag", Text, &entry<entries::Tags>},
        {"mediaGroup", Text, &entry<entries::Resources>},
        {"logoLink", Text, &entry<entries::Link>},
        {"opacityLabel", Text, &entry<entries::Opacity>},
        {"skinLabel", Text, &entry<entries::Skin>},
        {"topSkinShown", Text, [] { return entry<entries::Skin>() + QStringLiteral(" 1"); }},
        {"bottomSkinShown", Text, [] { return entry<entries::Skin>() + QStringLiteral(" 2"); }},
        {"repeatSound", Text, &entry<entries::Repeat>},
        {"attachmentsGroup", Text, &entry<entries::Attachments>},
        {"licence", Text, &entry<entries::Licence>},
        {"optionsGroup", Text, &entry<entries::Options>},
        {"menuGroup", Text, &entry<entries::MenuOptions>},
        {"correctSoundOn", Text, &entry<entries::Correct>},
        {"wrongSoundOn", Text, &entry<entries::Incorrect>},
        {"removeAttachment", Hint, &entry<entries::Delete>},
        {"remove_helpFile", Hint, &entry<entries::Delete>},
        {"remove_logoFile", Hint, &entry<entries::Delete>},
        {"remove_backgroundImage", Hint, &entry<entries::Delete>},
        {"remove_barImage", Hint, &entry<entries::Delete>},
        {"remove_topSkin", Hint, &entry<entries::Delete>},
        {"remove_bottomSkin", Hint, &entry<entries::Delete>},
        {"remove_backgroundSound", Hint, &entry<entries::Delete>},
        {"remove_correctSound", Hint, &entry<entries::Delete>},
        {"remove_wrongSound", Hint, &entry<entries::Delete>},
        {"chooseResourceFolder", Hint, &entry<entries::ResourcesFolder>},
        {"play_backgroundSound", Hint, &entry<entries::PlaySound>},
        {"play_correctSound", Hint, &entry<entries::PlaySound>},
        {"play_wrongSound", Hint, &entry<entries::PlaySound>},
        {"pageSound", Text, &entry<entries::Sound>},
        {"removePageSound", Hint, &entry<entries::Delete>},
        // Buttons of the resources panel.
        {"importResource", Hint, &entry<entries::Import>},
        {"deleteResource", Hint, &entry<entries::Delete>},
        {"playSoundPreview", Hint, &entry<entries::PlaySound>},
    };
}

// These are the kinds of widget whose text is the person's input. setComponentText never writes
// into them, and a row widget holding more than one of them cannot stand for an edit.
bool isInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// Searches nested layouts depth first; a widget matches only as a direct layout item, not as a
// child of a widget placed in the layout.
bool layoutHolds(const QLayout* layout, const QWidget* w) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w) return true;
        if (item->layout() && layoutHolds(item->layout(), w)) return true;
    }
    return false;
}

// The label of the form row (anywhere in `layout`) whose field is `w` or a layout holding it.
QLabel* formLabel(const QLayout* layout, const QWidget* w) {
    // Only the first row whose field holds w is answered. A row without a label, or with something
    // other than a label in the label place, gives nullptr without looking further.
    if (auto* form = qobject_cast<const QFormLayout*>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            if (!field) continue;
            const bool holds = field->widget() == w || (field->layout() && layoutHolds(field->layout(), w));
            if (!holds) continue;
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            return label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
        }
    }
    // Nested layouts are searched next, so a form inside a box layout is found too.
    for (int i = 0; i < layout->count(); ++i)
        if (const QLayout* inner = layout->itemAt(i)->layout())
            if (QLabel* l = formLabel(inner, w)) return l;
    return nullptr;
}

// Counts w itself and all its descendants, at any depth.
int inputsUnder(const QWidget* w) {
    int n = isInput(w) ? 1 : 0;
    for (const QWidget* child : w->findChildren<QWidget*>())
        n += isInput(child);
    return n;
}

} // namespace

// Built on the first call and kept for the program's life, so the row addresses that applyCaptions
// indexes stay valid.
const std::vector<CaptionRow>& captionTable() {
    static const std::vector<CaptionRow> rows = makeTable();
    return rows;
}

QLabel* editLabel(QWidget* edit) {
    // Buddies are searched across the whole window, because the label can sit anywhere in it.
    const QWidget* window = edit->window();
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() == edit) return l;
    // A row widget (the edit with its buttons) stands for the edit as long as it holds no other input.
    for (QWidget* a = edit; a && a != window && inputsUnder(a) == 1; a = a->parentWidget()) {
        QWidget* parent = a->parentWidget();
        if (!parent) break;
        // The edit's own buddies were already checked above.
        if (a != edit)
            for (QLabel* l : window->findChildren<QLabel*>())
                if (l->buddy() == a) return l;
        if (parent->layout())
            if (QLabel* l = formLabel(parent->layout(), a)) return l;
    }
    return nullptr;
}

// The order of checks matters: the specific kinds come first, so a button or label never gets its
// text through the label search below.
bool setComponentText(QWidget* component, const QString& text) {
    // A colour swatch shows nothing but its colour; its caption becomes its hint.
    if (component->inherits("tabrix::ColorSwatch")) {
        component->setToolTip(text.trimmed());
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(component)) {
        b->setText(text);
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(component)) {
        l->setText(text);
        return true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(component)) {
        g->setTitle(text);
        return true;
    }
    // For an edit, the text goes to its label, not into the edit.
    if (QLabel* l = editLabel(component)) {
        l->setText(text);
        return true;
    }
    // An input without a label has nowhere to show the text, and writing into it would replace
    // what was typed.
    if (isInput(component)) return false;
    // A panel whose caption is the one label it holds.
    const QList<QLabel*> own = component->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Only direct children count, and there must be exactly one; with none or several labels, the
    // property search below is tried instead.
    if (own.size() == 1) {
        own.front()->setText(text);
        return true;
    }
    // A panel of another kind that shows a caption of its own.
    const QMetaObject* meta = component->metaObject();
    // The first of these names that is a writable QString property takes the text; write reports
    // whether it succeeded.
    for (const char* name : {"text", "title", "caption"}) {
        const int i = meta->indexOfProperty(name);
        if (i >= 0 && meta->property(i).isWritable() && meta->property(i).typeId() == QMetaType::QString)
            return meta->property(i).write(component, text);
    }
    return false;
}

void applyCaptions(QWidget* root) {
    // The name index is built once. Several rows can share a name, and each keeps its table order,
    // so a later Text row for the same name overwrites an earlier one.
    static const QHash<QString, std::vector<const CaptionRow*>> byName = [] {
        QHash<QString, std::vector<const CaptionRow*>> h;
        for (const CaptionRow& row : captionTable())
            h[QString::fromLatin1(row.component)].push_back(&row);
        return h;
    }();
    // findChildren walks all descendants, and prepending root lets a window name itself in the
    // table.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        // An unnamed widget can match no row.
        if (name.isEmpty()) continue;
        auto it = byName.constFind(name);
        if (it == byName.constEnd()) continue;
        for (const CaptionRow* row : *it) {
            // Hint rows set the tool tip directly; Text and Placeholder rows both go through
            // setComponentText.
            if (row->part == CaptionPart::Hint)
                w->setToolTip(row->text());
            else
                setComponentText(w, row->text());
        }
    }
}

} // namespace tabrix
