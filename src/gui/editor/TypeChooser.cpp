/*
 * Builds and lays out the buttons of the page-type chooser, and turns clicks on them into a chosen
 * type or a marked category. buildButtons makes one category button per category and one type
 * button per entry of chooserOrder, in columns of 17. It keeps each type button at index type - 1,
 * so typeButton and markCategory can find it by type number. A type button's tag is its type minus
 * one, and typeClicked adds the one back before emitting typeChosen.
 */
#include "editor/TypeChooser.h"

#include "editor/PanelButton.h"
#include "pages/PageCatalogue.h"
#include "pages/PageTitles.h"
#include "shared/InterfaceTexts.h"

#include <QWidget>

namespace tabrix {

namespace {

// Every chooser button shares the Verdana font and the same hover and marked colours; only size,
// weight and normal colour differ between category and type buttons.
PanelButton* makeButton(QWidget* parent, const QString& caption, int pointSize, bool bold,
                        const QColor& normal) {
    auto* b = new PanelButton(caption, parent);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(pointSize);
    f.setBold(bold);
    b->setFont(f);
    b->setHoverColor(QColor(0xEA, 0xFD, 0x9F));
    b->setMarkedColor(QColor(0xDE, 0xBF, 0xA0));
    b->setNormalColor(normal);
    return b;
}

} // namespace

// The minimum size fits the layout built below: 206 * 2 + 106 + 200 + 4 = 722 reaches past the
// third column's right edge at 518 + 200, and 32 * 17 + 8 = 552 holds the 17 rows.
TypeChooser::TypeChooser(QWidget* paneltipos) : QObject(paneltipos), panel_(paneltipos) {
    setObjectName(QStringLiteral("chooser"));
    // Three columns of 17 buttons after the category column.
    panel_->setMinimumSize(206 * 2 + 106 + 200 + 4, 32 * 17 + 8);
}

// types_ stays empty until the first build, so every type gives nullptr until then.
PanelButton* TypeChooser::typeButton(int type) const {
    return type >= 1 && type <= static_cast<int>(types_.size()) ? types_[type - 1] : nullptr;
}

PanelButton* TypeChooser::categoryButton(int category) const {
    return category >= 0 && category < 6 ? categories_[category] : nullptr;
}

// Old buttons are deleted first, so a rebuild in another language leaves no stale ones behind; the
// panel stays hidden while the new ones are placed.
void TypeChooser::buildButtons() {
    for (auto*& b : categories_) {
        delete b;
        b = nullptr;
    }
    for (int i = 0; i < built_; ++i)
        delete types_[i];
    types_.assign(kPageTypeCount, nullptr);
    built_ = 0;

    panel_->hide();
    const TextLookup text = [](int n) { return interfaceText(n).toStdString(); };
    const std::vector<int> categoryEntries = splitNumbers(kCategoryNameEntries);
    for (int i = 0; i < kCategoryCount; ++i) {
        PanelButton* b =
            makeButton(panel_, interfaceText(categoryEntries[i]), 9, false, QColor(0x00, 0xF2, 0xFF));
        b->setObjectName(QStringLiteral("bcategoria%1").arg(i));
        b->setGeometry(1, 30 * i + 5, 96, 24);
        b->setTag(i);
        connect(b, &PanelButton::clicked, this, &TypeChooser::categoryClicked);
        categories_[i] = b;
    }
    const std::vector<int> order = chooserOrder(text);
    for (int j = 0; j < static_cast<int>(order.size()); ++j) {
        const int type = order[j];
        PanelButton* b = makeButton(panel_, QString::fromStdString(chooserName(type, text)), 10, true,
                                    QColor(0x81, 0xE1, 0xFE));
        b->setObjectName(QStringLiteral("btipo%1").arg(j));
        b->setTag(type - 1);
        // Button j goes to row j % 17 of column j / 17. For example, j = 20 lands in row 3 of
        // column 1, at x = 206 + 106 = 312, while column 0 starts at 107, right of the category
        // buttons.
        const int row = j % 17, column = j / 17;
        b->setGeometry(column == 0 ? 107 : 206 * column + 106, 32 * row + 4, 200, 26);
        connect(b, &PanelButton::clicked, this, &TypeChooser::typeClicked);
        types_[type - 1] = b;
    }
    built_ = kPageTypeCount;
    for (auto* b : categories_)
        b->show();
    for (auto* b : types_)
        b->show();
    panel_->show();
}

void TypeChooser::markCategory(int category) {
    for (auto* b : types_)
        if (b) b->setMarked(false);
    for (int tag : categoryTags(category))
        if (PanelButton* b = typeButton(tag + 1)) b->setMarked(true);
}

void TypeChooser::categoryClicked(PanelButton* sender) {
    markCategory(sender->tag());
}

void TypeChooser::typeClicked(PanelButton* sender) {
    emit typeChosen(sender->tag() + 1);
}

} // namespace tabrix
