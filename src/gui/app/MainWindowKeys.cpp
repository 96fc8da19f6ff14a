// The keyboard of the main window: the function keys and page keys that run its commands, and which
// controls keep the page keys for themselves.
#include "app/MainWindow.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tabrix {

bool MainWindow::formKeyDown(int key) {
    struct Route {
        int key;
        Command command;
        bool onlyWithNavigation;
    };
    static constexpr Route routes[] = {
        {Qt::Key_F1, Command::Help, false},       {Qt::Key_F2, Command::NewBook, false},
        {Qt::Key_F3, Command::Open, false},       {Qt::Key_F4, Command::Save, false},
        {Qt::Key_F5, Command::Export, false},     {Qt::Key_F6, Command::Preferences, false},
        {Qt::Key_F7, Command::Pages, false},      {Qt::Key_F8, Command::NewPage, false},
        {Qt::Key_PageUp, Command::Forward, true}, {Qt::Key_PageDown, Command::Back, true},
        {Qt::Key_End, Command::Last, true},       {Qt::Key_Home, Command::First, true},
        {Qt::Key_F9, Command::Clone, true},       {Qt::Key_F10, Command::DeletePage, true},
        {Qt::Key_F11, Command::PageList, true},
    };
    for (const Route& r : routes) {
        if (r.key != key) continue;
        if (r.onlyWithNavigation && navigation_->isHidden()) return false;
        runCommand(r.command);
        return true;
    }
    return false;
}

bool MainWindow::isPageKey(int key) {
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
}

bool MainWindow::editsTextOrList(const QWidget* widget) {
    // A cell editor is a line edit inside the table, so the control and every parent count.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
            qobject_cast<const QAbstractSlider*>(w))
            return true;
        // Every other control that takes typed text says so (the character grids); text views that
        // only show text (the HTML preview panes) do not, and have nothing to move in.
        if (w->testAttribute(Qt::WA_InputMethodEnabled)) return true;
        if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) return false;
    }
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == navigation_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitNavigation();
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // A key travels from the focused control up to its parents; act on its first delivery only.
        auto* target = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        QWidget* first = focus && focus->window() == this ? focus : this;
        if (target != first) return QWidget::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // The page keys belong to the control while it edits text or a list: the cursor moves there and
        // the typing stays on this page.
        if (isPageKey(key->key()) && editsTextOrList(focus && focus->window() == this ? focus : nullptr))
            return QWidget::eventFilter(watched, event);
        // A command that ran has used the key: were it passed on, a parent would see it again, and
        // when the command moved the focus (a page deleted, a dialog closed) that parent may be the new
        // focus, so the command would run a second time.
        if (formKeyDown(key->key())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tabrix
