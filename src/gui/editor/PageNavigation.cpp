// The page list commands of the editor: jumping, moving, new page, clone, delete and the page order
// window. Every change of page leaves the shown panel through the transit sheet, which stores it.
#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/ProgramIcons.h"
#include "book/PageList.h"
#include "editor/PageEditor.h"
#include "editor/PageHistory.h"
#include "pages/PageCatalogue.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace tabrix {

// Binds each page list command of the window to the editor method that carries it out; Pages goes
// through bpaxinas, PageList opens the page order window.
void PageEditor::registerCommands() {
    MainWindow& w = window_;
    w.setCommandHandler(Command::NewPage, [this] { newPage(); });
    w.setCommandHandler(Command::Clone, [this] { clone(); });
    w.setCommandHandler(Command::DeletePage, [this] { deleteCurrentPage(); });
    w.setCommandHandler(Command::PageList, [this] { showPageOrder(); });
    w.setCommandHandler(Command::Pages, [this] { bpaxinas(); });
    w.setCommandHandler(Command::First, [this] { first(); });
    w.setCommandHandler(Command::Back, [this] { back(); });
    w.setCommandHandler(Command::Forward, [this] { forward(); });
    w.setCommandHandler(Command::Last, [this] { last(); });
}

// The items are rebuilt only when they differ from 1..PageCount, so an unchanged list keeps its
// state. Signals are blocked throughout, so neither the rebuild nor the new selection triggers a
// jump. For example, PageCount 3 with items "1", "2", "3" only moves the selection.
void PageEditor::refreshJumpList() {
    const Book& b = book();
    const QSignalBlocker block(jump_);
    bool same = jump_->count() == b.PageCount;
    for (int i = 0; same && i < jump_->count(); ++i)
        same = jump_->itemText(i) == QString::number(i + 1);
    if (!same) {
        jump_->clear();
        for (int k = 1; k <= b.PageCount; ++k)
            jump_->addItem(QString::number(k));
    }
    // A current page outside 1..PageCount, such as 0 in a book without pages, leaves nothing
    // selected.
    jump_->setCurrentIndex(b.CurrentPage >= 1 && b.CurrentPage <= b.PageCount ? b.CurrentPage - 1 : -1);
}

void PageEditor::transit() {
    window_.showSheet(sheet::Transit);
}

void PageEditor::showCurrentPage() {
    Book& b = book();
    refreshJumpList();
    window_.findChild<QWidget*>(QStringLiteral("panelsonavega"))->show();
    const int type = b.CurrentPage > 0 ? shownPageType(b, b.CurrentPage) : 0;
    if (type == 0) {
        // No panel may load a page that has no valid type: it would write its own type into it.
        if (window_.currentSheet() != sheet::Transit) transit();
        setTitle(QString());
        return;
    }
    // Page types map onto consecutive sheets: type 1 shows sheet FirstPageType, and type 5 the
    // fourth sheet after it.
    window_.showSheet(type + sheet::FirstPageType - 1);
}

// A jump to the page already shown does nothing. Otherwise n is brought into range by clampJump,
// and the shown panel is left through the transit sheet before CurrentPage changes, so it stores
// into the page it was showing.
void PageEditor::saltaapaxina(int n) {
    Book& b = book();
    if (n == b.CurrentPage) return;
    n = clampJump(b, n);
    if (b.PageCount == 0) return;
    transit();
    b.CurrentPage = static_cast<uint8_t>(n);
    showCurrentPage();
}

void PageEditor::forward() {
    Book& b = book();
    // Stops at the last page; the bound of 100 also keeps the uint8_t increment from wrapping.
    if (b.PageCount == 0 || b.CurrentPage >= b.PageCount || b.CurrentPage >= 100) return;
    transit();
    b.CurrentPage = static_cast<uint8_t>(b.CurrentPage + 1);
    showCurrentPage();
}

void PageEditor::back() {
    Book& b = book();
    // Page 1 and a book without pages (CurrentPage 0) have nothing before them.
    if (b.CurrentPage <= 1) return;
    transit();
    b.CurrentPage = static_cast<uint8_t>(b.CurrentPage - 1);
    showCurrentPage();
}

void PageEditor::first() {
    Book& b = book();
    if (b.CurrentPage <= 1) return;
    transit();
    b.CurrentPage = 1;
    showCurrentPage();
}

void PageEditor::last() {
    Book& b = book();
    // Needs a current page within kMaxPages; the jump then goes to PageCount.
    if (b.CurrentPage < 1 || b.CurrentPage > kMaxPages) return;
    transit();
    b.CurrentPage = b.PageCount;
    showCurrentPage();
}

void PageEditor::bpaxinas() {
    Book& b = book();
    window_.findChild<QWidget*>(QStringLiteral("Panel1"))->show();
    // Only checks that the type slot holds something; showCurrentPage still keeps a page with an
    // invalid type on the transit sheet.
    if (b.CurrentPage > 0 && !b.at(b.CurrentPage, slot::Type).empty()) {
        transit();
        showCurrentPage();
    } else {
        window_.showSheet(sheet::Chooser);
    }
}

// A new page starts at the type chooser, and the chosen type comes back through iniciatipo. At 100
// pages or more nothing happens.
void PageEditor::newPage() {
    if (book().PageCount < 100) window_.showSheet(sheet::Chooser);
}

void PageEditor::tellPageLimit() {
    dialogs().message(&window_, QMessageBox::Information, programTitle(), programText("page_limit"),
                      QMessageBox::Ok);
}

// Types outside 1..kPageTypeCount are ignored. The insertion, the type written and the panel shown
// form one history step, so one undo removes the new page.
void PageEditor::iniciatipo(int type) {
    if (type < 1 || type > kPageTypeCount) return;
    history_->record("undo", [this, type] {
        Book& b = book();
        if (!insertPages(b, 1)) {
            // The page shown before keeps its type and its contents.
            tellPageLimit();
            showCurrentPage();
            return;
        }
        // On success the inserted page is the current one, so its type (and, for type 39, slot 26)
        // is set before its panel loads it.
        b.at(b.CurrentPage, slot::Type) = std::to_string(type);
        if (type == 39) b.at(b.CurrentPage, 26) = "1";
        refreshJumpList();
        window_.findChild<QWidget*>(QStringLiteral("panelsonavega"))->show();
        window_.showSheet(type + sheet::FirstPageType - 1);
    });
}

// Leaving the panel first stores what was typed into the page before it is copied. When clonePage
// refuses at the page limit, the step still redisplays the current page.
void PageEditor::clone() {
    Book& b = book();
    if (b.CurrentPage < 1) return;
    history_->record("undo", [this, &b] {
        transit();
        if (!clonePage(b)) tellPageLimit();
        showCurrentPage();
    });
}

void PageEditor::deleteCurrentPage() {
    Book& b = book();
    if (b.CurrentPage < 1) return;
    // The question is the interface text followed by the page number and "?", so page 4 ends in
    // "4?". Cancel returns before any history step is recorded.
    const QString question = interfaceText(115) + QString::number(b.CurrentPage) + QStringLiteral("?");
    if (dialogs().message(&window_, QMessageBox::Question, programTitle(), question,
                          QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // Filled inside the step and reported only after record returns, so the message opens once the
    // step is complete.
    std::vector<EmptiedLink> emptied;
    history_->record("undo", [this, &b, &emptied] {
        // Leave the panel first: what it stores goes into the page that is about to go.
        transit();
        deletePage(b, &emptied);
        refreshJumpList();
        // Deleting the only page leaves CurrentPage 0, and the chooser is offered instead.
        if (b.CurrentPage > 0)
            showCurrentPage();
        else
            newPage();
    });
    if (!emptied.empty()) tellEmptiedLinks(emptied);
}

// Each link gives one line: a page link by number and header, a menu link by its index (stored
// from 0, shown from 1), or the final link.
void PageEditor::tellEmptiedLinks(const std::vector<EmptiedLink>& emptied) {
    QStringList places;
    for (const EmptiedLink& link : emptied) {
        QString place;
        if (link.page > 0) {
            // The page's header says which page it is more surely than its number.
            place = programText("link_on_page").arg(link.page);
            const QString header = QString::fromStdString(book().at(link.page, slot::Header)).trimmed();
            if (!header.isEmpty()) place += QStringLiteral(": ") + header;
        } else if (link.menuLink >= 0) {
            place = programText("link_in_menu").arg(link.menuLink + 1);
        } else {
            place = programText("link_final");
        }
        // A page with several such links is named once.
        if (!places.contains(place)) places << place;
    }
    dialogs().message(&window_, QMessageBox::Information, programTitle(),
                      programText("links_emptied") + QLatin1Char('\n') + places.join(QLatin1Char('\n')),
                      QMessageBox::Ok);
}

void PageEditor::showPages(const PageSnapshot& pages) {
    // The page order window shows no page panel, so nothing is left through transit; the pages are
    // applied and listed again.
    if (window_.currentSheet() == sheet::PageOrder) {
        pages.applyTo(book());
        refreshJumpList();
        showPageOrder();
        return;
    }
    // Leave the panel first, so that it stores into the pages that are about to be replaced.
    transit();
    pages.applyTo(book());
    refreshJumpList();
    if (book().CurrentPage > 0)
        showCurrentPage();
    else
        newPage();
}

// ---- page order window ----

void PageEditor::buildPageOrderSheet() {
    // The list reorders by internal drag, one item at a time. applyPageOrder reads each item's old
    // page number back from its text.
    QWidget* sheet = window_.sheetWidget(sheet::PageOrder);
    auto* v = new QVBoxLayout(sheet);
    v->setContentsMargins(12, 10, 12, 10);
    order_ = new QListWidget(sheet);
    order_->setObjectName(QStringLiteral("ListBox1"));
    order_->setDragDropMode(QAbstractItemView::InternalMove);
    order_->setDefaultDropAction(Qt::MoveAction);
    order_->setSelectionMode(QAbstractItemView::SingleSelection);
    order_->setMinimumHeight(300);
    auto* apply = new QPushButton(programIcon(ProgramIcon::Apply), interfaceText(131), sheet);
    apply->setObjectName(QStringLiteral("SpeedButton168"));
    v->addWidget(order_, 1);
    v->addWidget(apply, 0, Qt::AlignLeft);
    connect(apply, &QPushButton::clicked, this, &PageEditor::applyPageOrder);
}

void PageEditor::showPageOrder() {
    // Show the sheet first: leaving the panel stores the page, so its item shows the header just typed.
    window_.showSheet(sheet::PageOrder);
    setTitle(QStringLiteral("{5}"));
    vercomunes(false);
    order_->clear();
    const Book& b = book();
    for (int k = 1; k <= b.PageCount; ++k)
        order_->addItem(QString::fromStdString(pageOrderItem(b, k)));
}

// Each item's first two characters give the page's old number, so "07 Intro" gives 7, and text
// that is not a number counts as 1. The new order is applied as one history step, and the list is
// then rebuilt from the reordered book.
void PageEditor::applyPageOrder() {
    Book& b = book();
    if (b.PageCount <= 1) return;
    std::vector<int> order;
    for (int i = 0; i < order_->count(); ++i) {
        bool ok = false;
        const int old = order_->item(i)->text().left(2).toInt(&ok);
        order.push_back(ok ? old : 1);
    }
    // order and b are captured by reference, which holds because record runs the change before it
    // returns.
    history_->record("undo", [&b, &order] { reorderPages(b, order); });
    order_->clear();
    for (int k = 1; k <= b.PageCount; ++k)
        order_->addItem(QString::fromStdString(pageOrderItem(b, k)));
}

} // namespace tabrix
