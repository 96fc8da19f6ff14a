#include "editor/PageHistory.h"

#include "book/Book.h"
#include "book/BookWriter.h"
#include "editor/PageEditor.h"
#include "shared/BookWindow.h"
#include "shared/CaptionPatterns.h"
#include "shared/InterfaceTexts.h"
#include "shared/UnsavedChanges.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace tabrix {

namespace {

// Whether the book and the book with `pages` would be written as the same file: showing a page fills
// slots the stored book left empty, which the file does not tell apart.
bool sameFile(const Book& book, const PageSnapshot& pages) {
    if (PageSnapshot::of(book).samePages(pages)) return true;
    Book other = book;
    pages.applyTo(other);
    other.CurrentPage = book.CurrentPage;
    try {
        return bookFileText(book) == bookFileText(other);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// One step: the pages before and after it.
class PageStep : public QUndoCommand {
  public:
    PageStep(PageHistory& history, const QString& text, PageSnapshot before, PageSnapshot after)
        : QUndoCommand(text), history_(history), before_(std::move(before)), after_(std::move(after)) {}

    const PageSnapshot& before() const { return before_; }
    const PageSnapshot& after() const { return after_; }
    // The pages as the undo left them, once the page shown was loaded into its panel (which may fill
    // slots the stored book left empty).
    const PageSnapshot& undone() const { return undone_; }
    void setAfter(PageSnapshot after) { after_ = std::move(after); }

    void undo() override {
        restore(before_);
        ++history_.depth_;
        undone_ = history_.capture();
        --history_.depth_;
    }
    void redo() override {
        // Pushed after the change was made: the pages already are as they should be.
        if (done_) return;
        restore(after_);
    }

  private:
    void restore(const PageSnapshot& pages) {
        ++history_.depth_;
        history_.editor_.showPages(pages);
        --history_.depth_;
        done_ = false;
    }

    PageHistory& history_;
    PageSnapshot before_;
    PageSnapshot after_;
    PageSnapshot undone_;
    bool done_ = true;
};

PageHistory::PageHistory(PageEditor& editor) : QObject(&editor.window()), editor_(editor) {
    setObjectName(QStringLiteral("pageHistory"));
    stack_.setUndoLimit(kSteps);
    BookWindow& w = editor.window();
    connect(&w, &BookWindow::bookReset, this, &PageHistory::clear);
    connect(&w, &BookWindow::bookOpened, this, [this](bool ok) {
        if (ok) clear();
    });
    buildControls();
}

PageHistory* PageHistory::of(QObject* window) {
    return window ? window->findChild<PageHistory*>(QStringLiteral("pageHistory"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void PageHistory::run(QObject* window, const char* caption, const std::function<void()>& change) {
    if (PageHistory* h = of(window))
        h->record(caption, change);
    else
        change();
}

PageSnapshot PageHistory::capture() {
    editor_.window().storeShownEditor();
    return PageSnapshot::of(editor_.book());
}

void PageHistory::record(const char* caption, const std::function<void()>& change) {
    if (depth_ > 0) {
        change();
        return;
    }
    ++depth_;
    PageSnapshot before = capture();
    change();
    // The book as the change left it: a panel it showed holds just that, and is stored when left.
    PageSnapshot after = PageSnapshot::of(editor_.book());
    --depth_;
    if (before == after) return;
    stack_.push(new PageStep(*this, programText(caption), std::move(before), std::move(after)));
}

void PageHistory::undo() {
    if (depth_ > 0 || !stack_.canUndo()) return;
    // What was typed since the step comes back with its redo.
    auto* step = const_cast<PageStep*>(static_cast<const PageStep*>(stack_.command(stack_.index() - 1)));
    ++depth_;
    PageSnapshot now = capture();
    --depth_;
    if (!(now == step->after())) step->setAfter(std::move(now));
    stack_.undo();
    editor_.window().changes().schedule();
}

void PageHistory::redo() {
    if (depth_ > 0 || !stack_.canRedo()) return;
    const auto* step = static_cast<const PageStep*>(stack_.command(stack_.index()));
    ++depth_;
    PageSnapshot now = capture();
    --depth_;
    if (!sameFile(editor_.book(), step->undone())) {
        // Typed since the undo: a redo would throw that away. The typing becomes a step of its own,
        // which ends the redo as any new change does.
        stack_.push(new PageStep(*this, QString(), step->undone(), std::move(now)));
        return;
    }
    stack_.redo();
    editor_.window().changes().schedule();
}

void PageHistory::clear() {
    stack_.clear();
}

void PageHistory::buildControls() {
    BookWindow& w = editor_.window();
    undoAction_ = new QAction(this);
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = new QAction(this);
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // A focused text field takes these keys first (its own undo); the window gets them otherwise.
    for (QAction* a : {undoAction_, redoAction_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        w.addAction(a);
    }
    connect(undoAction_, &QAction::triggered, this, &PageHistory::undo);
    connect(redoAction_, &QAction::triggered, this, &PageHistory::redo);
    connect(&stack_, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
    connect(&stack_, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);

    QWidget* pageButtons = w.pageAreas().pageButtons;
    auto* row = pageButtons ? qobject_cast<QHBoxLayout*>(pageButtons->layout()) : nullptr;
    if (!row) return;
    const struct {
        QAction* action;
        const char* name;
        const char* icon;
        const char* caption;
    } buttons[] = {{undoAction_, "btdesfai", "edit-undo", "{undo}"},
                   {redoAction_, "btrefai", "edit-redo", "{redo}"}};
    for (const auto& b : buttons) {
        auto* button = new QToolButton(pageButtons);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(b.icon)));
        button->setAutoRaise(true);
        button->setEnabled(false);
        // The caption stays in the button's language; the key is the action's.
        setCaption(button, QString::fromLatin1(b.caption), CaptionPart::Text);
        setCaption(button, QString::fromLatin1(b.caption), CaptionPart::Hint);
        button->setToolButtonStyle(button->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        connect(button, &QToolButton::clicked, b.action, &QAction::trigger);
        connect(b.action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
        row->addWidget(button);
    }
}

} // namespace tabrix
