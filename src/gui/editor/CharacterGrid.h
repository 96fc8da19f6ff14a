#pragma once
#include "editor/PageRows.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <vector>

namespace tabrix {

// A grid of cells that each show a short text, drawn by hand: the symmetry figure of coloured squares and
// the formula rows are grids of characters, not of fields. The owner decides what typing into a cell and
// double-clicking it do and what colour a cell has; the grid keeps the texts and the current cell and
// moves it with the arrow keys or a click.
class CharacterGrid : public QWidget, public GridCells {
    Q_OBJECT
  public:
    CharacterGrid(const QString& name, int columns, int rows, QWidget* parent = nullptr);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString& text);
    // The background of a cell, white until set.
    void setCellColour(int column, int row, const QColor& colour);
    // Empties every cell and paints it white.
    void clearCells();

    // What the grid rows of a panel table see.
    int gridColumns() const override { return columns_; }
    QString gridCell(int column, int row) const override { return cellText(column, row); }
    void setGridCell(int column, int row, const QString& text) override { setCellText(column, row, text); }

    int currentColumn() const { return column_; }
    int currentRow() const { return row_; }
    void setCurrentCell(int column, int row);

    // One character typed on the current cell (a backspace arrives as U+0008).
    std::function<void(int column, int row, char32_t typed)> typed;

    static constexpr int kCellWidth = 34;
    static constexpr int kCellHeight = 26;

  signals:
    void cellDoubleClicked(int column, int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    bool cellAt(QPoint at, int& column, int& row) const;

    int columns_;
    int rows_;
    std::vector<QString> cells_;
    std::vector<QColor> colours_;
    int column_ = 0;
    int row_ = 0;
};

} // namespace tabrix
