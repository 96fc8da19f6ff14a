#pragma once
#include "editor/PageSnapshot.h"

#include <QObject>
#include <QUndoStack>

#include <functional>

class QAction;
class QToolButton;

namespace tabrix {

class PageEditor;

// Undo and redo of the operations on a book's pages (insert, clone, delete, reorder, import, media put
// or removed). Each step keeps the pages before and after, so undoing and redoing give back exactly
// the book there was. Typing into the fields is not a step: the fields keep their own undo, and the
// shortcuts yield to a focused field.
class PageHistory : public QObject {
    Q_OBJECT
  public:
    // At least this many steps can be undone.
    static constexpr int kSteps = 200;

    explicit PageHistory(PageEditor& editor);

    // The history of the window `window` (a BookWindow), or nullptr.
    static PageHistory* of(QObject* window);
    // Runs `change` as one step named by caption key `caption` through the history of `window`; without
    // one, just runs it.
    static void run(QObject* window, const char* caption, const std::function<void()>& change);

    // Runs `change` as one step. A change that leaves the pages as they were is no step; a change made
    // while another runs or while a step is undone belongs to that one.
    void record(const char* caption, const std::function<void()>& change);
    void undo();
    void redo();
    // Forgets every step (another book was opened or a new one made).
    void clear();

    QUndoStack& stack() { return stack_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }

  private:
    // The pages as they are now, the shown editor stored first.
    PageSnapshot capture();
    void buildControls();

    PageEditor& editor_;
    QUndoStack stack_;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    int depth_ = 0;

    friend class PageStep;
};

} // namespace tabrix
