#include "editor/CharacterGrid.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

namespace tabrix {

CharacterGrid::CharacterGrid(const QString& name, int columns, int rows, QWidget* parent)
    : QWidget(parent), columns_(columns), rows_(rows), cells_(size_t(columns * rows)),
      colours_(size_t(columns * rows), QColor(Qt::white)) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // The grid takes typed text: composed characters reach it, and the window leaves it the keys that
    // move in a field (Home, End, PageUp, PageDown).
    setAttribute(Qt::WA_InputMethodEnabled);
    setFixedSize(columns * kCellWidth + 1, rows * kCellHeight + 1);
}

QString CharacterGrid::cellText(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return {};
    return cells_[size_t(row * columns_ + column)];
}

void CharacterGrid::setCellText(int column, int row, const QString& text) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
    QString& cell = cells_[size_t(row * columns_ + column)];
    if (cell == text) return;
    cell = text;
    update(column * kCellWidth, row * kCellHeight, kCellWidth + 1, kCellHeight + 1);
}

void CharacterGrid::setCellColour(int column, int row, const QColor& colour) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
    QColor& c = colours_[size_t(row * columns_ + column)];
    if (c == colour) return;
    c = colour;
    update(column * kCellWidth, row * kCellHeight, kCellWidth + 1, kCellHeight + 1);
}

void CharacterGrid::clearCells() {
    for (QString& c : cells_)
        c.clear();
    for (QColor& c : colours_)
        c = Qt::white;
    update();
}

void CharacterGrid::setCurrentCell(int column, int row) {
    column_ = std::clamp(column, 0, columns_ - 1);
    row_ = std::clamp(row, 0, rows_ - 1);
    update();
}

bool CharacterGrid::cellAt(QPoint at, int& column, int& row) const {
    if (at.x() < 0 || at.y() < 0) return false;
    column = at.x() / kCellWidth;
    row = at.y() / kCellHeight;
    return column < columns_ && row < rows_;
}

void CharacterGrid::paintEvent(QPaintEvent*) {
    QPainter g(this);
    const QColor lines(0xa0, 0xa0, 0xa0);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            const QRect cell(c * kCellWidth, r * kCellHeight, kCellWidth, kCellHeight);
            g.fillRect(cell, colours_[size_t(r * columns_ + c)]);
            g.setPen(lines);
            g.drawRect(cell);
            const QString text = cells_[size_t(r * columns_ + c)];
            g.setPen(palette().color(QPalette::Text));
            // The text sits 2 pixels right of and below the cell's corner; an empty cell shows a blank.
            g.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       text.isEmpty() ? QStringLiteral(" ") : text);
        }
    }
    if (!isEnabled()) {
        // A grid that takes no typing shows it greyed.
        g.fillRect(rect(), QColor(0xf0, 0xf0, 0xf0, 160));
        return;
    }
    // The current cell is framed, more strongly while the grid has the keyboard.
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(hasFocus() ? 2 : 1);
    g.setPen(pen);
    g.drawRect(QRect(column_ * kCellWidth + 1, row_ * kCellHeight + 1, kCellWidth - 2, kCellHeight - 2));
}

void CharacterGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentCell(column_ - 1, row_);
        return;
    case Qt::Key_Right:
        setCurrentCell(column_ + 1, row_);
        return;
    case Qt::Key_Up:
        setCurrentCell(column_, row_ - 1);
        return;
    case Qt::Key_Down:
        setCurrentCell(column_, row_ + 1);
        return;
    // As in a table: Home and End go to the ends of the row, PageUp and PageDown to those of the column.
    case Qt::Key_Home:
        setCurrentCell(0, row_);
        return;
    case Qt::Key_End:
        setCurrentCell(columns_ - 1, row_);
        return;
    case Qt::Key_PageUp:
        setCurrentCell(column_, 0);
        return;
    case Qt::Key_PageDown:
        setCurrentCell(column_, rows_ - 1);
        return;
    case Qt::Key_Backspace:
        if (typed) typed(column_, row_, U'\b');
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab leaves the grid, as it leaves every other field.
        QWidget::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QList<uint> text = event->text().toUcs4();
    if (text.isEmpty() || text[0] < 0x20 || text[0] == 0x7f) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (typed) typed(column_, row_, char32_t(text[0]));
}

void CharacterGrid::inputMethodEvent(QInputMethodEvent* event) {
    // A character composed with dead keys or an input method arrives whole here, not as a key.
    const QList<uint> text = event->commitString().toUcs4();
    if (!text.isEmpty() && text[0] >= 0x20 && typed) typed(column_, row_, char32_t(text[0]));
    event->accept();
}

QVariant CharacterGrid::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle)
        return QRect(column_ * kCellWidth, row_ * kCellHeight, kCellWidth, kCellHeight);
    if (query == Qt::ImEnabled) return true;
    return QWidget::inputMethodQuery(query);
}

void CharacterGrid::mousePressEvent(QMouseEvent* event) {
    int c = 0, r = 0;
    if (cellAt(event->position().toPoint(), c, r)) setCurrentCell(c, r);
    setFocus(Qt::MouseFocusReason);
}

void CharacterGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    int c = 0, r = 0;
    if (!cellAt(event->position().toPoint(), c, r)) return;
    setCurrentCell(c, r);
    emit cellDoubleClicked(c, r);
}

} // namespace tabrix
