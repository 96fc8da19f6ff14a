/*
 * Sets interface captions on widgets found by object name. A static table maps each component name
 * to a part (text or hint) and a function that builds the text from interface entries when called,
 * so applying it again after a language change gives the new wording. applyCaptions walks a root
 * and all its descendants, looks each name up, puts hints into tooltips and hands texts to
 * setComponentText. That function finds where the text belongs: a button, a label, a group title,
 * the label of an edit, a panel's single label or a string property.
 */
#include "app/InterfaceCaptions.h"

#include "app/InterfaceTexts.h"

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

// Turns an entry number into a plain function pointer, so most rows can store &entry<N> beside the
// lambdas that combine entries.
template <int N> QString entry() {
    return interfaceText(N);
}

constexpr CaptionPart Text = CaptionPart::Text;
constexpr CaptionPart Hint = CaptionPart::Hint;

// The texts are computed when applied, not when the table is built, so one table serves every
// language; some rows add leading spaces or a fixed suffix, or join two entries.
std::vector<CaptionRow> makeTable() {
    return {
        // Toolbar and navigation bar.
        {"SpeedButton135", Text, &entry<1>},
        {"SpeedButton137", Text, &entry<0>},
        {"bgardar", Text, [] { return entry<2>() + QStringLiteral("XML"); }},
        {"bgardarcomo", Text, &entry<3>},
        {"bconf", Text, &entry<4>},
        {"bpaxinas", Text, &entry<5>},
        {"btinserir", Text, &entry<196>},
        {"btinserirxa", Text, &entry<196>},
        {"labelinsert", Text, &entry<196>},
        {"precur", Text, [] { return QStringLiteral("   ") + entry<32>(); }},
        {"ALIMAXES", Text, [] { return QStringLiteral("  ") + entry<33>(); }},
        {"ALSONS", Text, [] { return QStringLiteral("  ") + entry<34>(); }},
        {"ALANIMA", Text, [] { return QStringLiteral("  ") + entry<35>(); }},
        {"ALTEXTOS", Text, [] { return QStringLiteral("  ") + entry<36>(); }},
        {"ctfondo", Text, [] { return QStringLiteral("    ") + entry<40>(); }},
        // Start sheet.
        {"Label36", Text, &entry<130>},
        {"Label45", Text, &entry<162>},
        // Book-properties sheet: the labels of its edits, its groups and colour labels.
        {"txtdirrec", Text, &entry<37>},
        {"txtlibro", Text, &entry<38>},
        {"axuda", Text, &entry<42>},
        {"txttitulo", Text, &entry<48>},
        {"txtsub", Text, &entry<49>},
        {"txtautor", Text, &entry<50>},
        {"txtiden", Text, &entry<51>},
        {"txtben", Text, &entry<53>},
        {"txtmal", Text, &entry<54>},
        {"txtlogo", Text, &entry<39>},
        {"txtimaxe", Text, &entry<64>},
        {"GroupBox1", Text, &entry<43>},
        {"GroupBox58", Text, &entry<52>},
        {"pel", Text, &entry<41>},
        {"Label21", Text, &entry<44>},
        {"Label38", Text, &entry<45>},
        {"Label39", Text, &entry<46>},
        {"Label40", Text, &entry<47>},
        // Export sheet.
        {"Label31", Text, &entry<55>},
        {"Label29", Text, &entry<56>},
        {"Label28", Text, &entry<37>},
        {"Label30", Text, &entry<38>},
        {"empa", Text, &entry<57>},
        {"dirax", Text, &entry<58>},
        {"SpeedButton83", Text, &entry<59>},
        {"labellicencia", Text, &entry<219>},
        {"lbadxuntos", Text, &entry<218>},
        {"SpeedButton168", Text, &entry<131>},
        // Hints of the navigation bar and the preview button.
        {"SpeedButton13", Hint, [] { return entry<2>() + QStringLiteral("XML"); }},
        {"SpeedButton11", Hint, &entry<81>},
        {"SpeedButton9", Hint, &entry<83>},
        {"SpeedButton10", Hint, &entry<82>},
        {"SpeedButton7", Hint, &entry<84>},
        {"SpeedButton167", Hint, &entry<5>},
        {"btmirar", Hint, &entry<62>},
        // Page editors that take combined texts.
        {"chalea7", Text, [] { return entry<177>() + QStringLiteral(" ") + entry<182>(); }},
        {"chalea8", Text, [] { return entry<178>() + QStringLiteral(" ") + entry<182>(); }},
        {"chalea9", Text, [] { return entry<180>() + QStringLiteral(" ") + entry<181>(); }},
        {"chalea11", Text, [] { return entry<180>() + QStringLiteral(" ") + entry<181>(); }},
        {"labelcadros2", Text, [] { return entry<126>() + QStringLiteral("  1"); }},
        {"labelcadros2c", Text, [] { return entry<126>() + QStringLiteral("  2"); }},

        // Components of this program's own layout that show an interface text as well: they follow
        // the language like the rest, so no caption stays behind in the old one.
        {"SpeedButton133", Hint, &entry<6>},
        {"GroupBoxLibro", Text, &entry<114>},
        {"txtag", Text, &entry<25>},
        {"GroupBoxMedia", Text, &entry<32>},
        {"saltologo", Text, &entry<87>},
        {"lbopacidade", Text, &entry<68>},
        {"lbaspecto", Text, &entry<41>},
        {"chskin1", Text, [] { return entry<41>() + QStringLiteral(" 1"); }},
        {"chskin2", Text, [] { return entry<41>() + QStringLiteral(" 2"); }},
        {"chkrepiteson", Text, &entry<183>},
        {"GroupBoxAdxuntos", Text, &entry<218>},
        {"txtlicencia", Text, &entry<219>},
        {"GroupBoxOpcions", Text, &entry<86>},
        {"GroupBoxMenu", Text, &entry<94>},
        {"chkben", Text, &entry<53>},
        {"chkmal", Text, &entry<54>},
        {"btadxuntosbr", Hint, &entry<132>},
        {"btquita_axuda", Hint, &entry<132>},
        {"btquita_txtlogo", Hint, &entry<132>},
        {"btquita_txtimaxe", Hint, &entry<132>},
        {"btquita_nomimbarra", Hint, &entry<132>},
        {"btquita_skin1", Hint, &entry<132>},
        {"btquita_skin2", Hint, &entry<132>},
        {"btquita_soncontinuo", Hint, &entry<132>},
        {"btquita_benson", Hint, &entry<132>},
        {"btquita_malson", Hint, &entry<132>},
        {"SpeedButton19", Hint, &entry<37>},
        {"plsoncontinuo", Hint, &entry<110>},
        {"plbenson", Hint, &entry<110>},
        {"plmalson", Hint, &entry<110>},
        {"grson", Text, &entry<30>},
        {"quitason", Hint, &entry<132>},
        // Buttons of the resources panel.
        {"btraer", Hint, &entry<196>},
        {"SpeedButton4", Hint, &entry<132>},
        {"previosonido", Hint, &entry<110>},
    };
}

// These are the inputs that never take a caption themselves; their caption goes to a label
// instead.
bool isInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

// Searches nested layouts depth first; a widget held only inside a child widget's own layout is
// not found.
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
    // Returns at the first row whose field holds w, even if that row has no label (then null).
    // Only layouts that are not forms, or forms with no matching row, go on into their nested
    // layouts.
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
    for (int i = 0; i < layout->count(); ++i)
        if (const QLayout* inner = layout->itemAt(i)->layout())
            if (QLabel* l = formLabel(inner, w)) return l;
    return nullptr;
}

// Counts w and its descendants that are inputs: an edit with two buttons gives 1, and an edit with
// a spin box gives 2.
int inputsUnder(const QWidget* w) {
    int n = isInput(w) ? 1 : 0;
    for (const QWidget* child : w->findChildren<QWidget*>())
        n += isInput(child);
    return n;
}

} // namespace

// Built on first use and never changed, so the row pointers applyCaptions keeps stay valid.
const std::vector<CaptionRow>& captionTable() {
    static const std::vector<CaptionRow> rows = makeTable();
    return rows;
}

// First looks for a label whose buddy is the edit. Failing that, it climbs through ancestors that
// still hold exactly one input, trying each as a buddy and as a form field in its parent's layout.
// The climb stops at the window, at an ancestor with a second input, or where no parent is left;
// null means no label was found. A component with no input under it gets no climb at all.
QLabel* editLabel(QWidget* edit) {
    const QWidget* window = edit->window();
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() == edit) return l;
    // A row widget (the edit with its buttons) stands for the edit as long as it holds no other input.
    for (QWidget* a = edit; a && a != window && inputsUnder(a) == 1; a = a->parentWidget()) {
        QWidget* parent = a->parentWidget();
        if (!parent) break;
        // The edit itself was already tried as a buddy above.
        if (a != edit)
            for (QLabel* l : window->findChildren<QLabel*>())
                if (l->buddy() == a) return l;
        if (parent->layout())
            if (QLabel* l = formLabel(parent->layout(), a)) return l;
    }
    return nullptr;
}

// Tries the kinds in order and returns whether the caption was placed. An input with no label
// returns false rather than having the text written into a property.
bool setComponentText(QWidget* component, const QString& text) {
    // A colour swatch shows nothing but its colour; its caption becomes its hint.
    if (component->inherits("tabrix::ColorSwatch")) {
        // Trimming drops the padding some table texts carry.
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
    if (QLabel* l = editLabel(component)) {
        l->setText(text);
        return true;
    }
    if (isInput(component)) return false;
    // A panel whose caption is the one label it holds.
    const QList<QLabel*> own = component->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Only a single direct label counts; with two or more the text falls through to the property
    // check.
    if (own.size() == 1) {
        own.front()->setText(text);
        return true;
    }
    // A panel of another kind that shows a caption of its own.
    const QMetaObject* meta = component->metaObject();
    // Tries text, then title, then caption. Only a writable QString property takes the text, and
    // the result is whether the write succeeded.
    for (const char* name : {"text", "title", "caption"}) {
        const int i = meta->indexOfProperty(name);
        if (i >= 0 && meta->property(i).isWritable() && meta->property(i).typeId() == QMetaType::QString)
            return meta->property(i).write(component, text);
    }
    return false;
}

void applyCaptions(QWidget* root) {
    // Each name maps to all its rows in table order, so a name with both a text row and a hint row
    // gets both.
    static const QHash<QString, std::vector<const CaptionRow*>> byName = [] {
        QHash<QString, std::vector<const CaptionRow*>> h;
        for (const CaptionRow& row : captionTable())
            h[QString::fromLatin1(row.component)].push_back(&row);
        return h;
    }();
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren returns only descendants, so the root is added to be captioned too.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        // A widget without a name can match no row.
        if (name.isEmpty()) continue;
        auto it = byName.constFind(name);
        if (it == byName.constEnd()) continue;
        for (const CaptionRow* row : *it) {
            // A hint always goes to the tooltip. A text goes through setComponentText, and its
            // false result is ignored.
            if (row->part == CaptionPart::Hint)
                w->setToolTip(row->text());
            else
                setComponentText(w, row->text());
        }
    }
}

} // namespace tabrix
