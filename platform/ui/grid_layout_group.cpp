/*
 * Lays children out in a grid of equal cells. Arrange and PreferredSize both start from CellCounts
 * and measure the result with BlockSize; Arrange then turns each child's index into a column and
 * row. Counts are settled before any child is placed, because alignment and the start corner
 * depend on the size of the filled block.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace quill::ui {
namespace {

// Rounds up: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int32_t CeilDiv(int32_t a, int32_t b) { return b <= 0 ? a : (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::Fields(engine::FieldVisitor& v) {
    LayoutFields(v);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
}

int32_t GridLayoutGroup::FitCount(float space, float cell, float gap) const {
    float step = cell + gap;
    if (!(step > 0)) return 1;
    // The last cell has no gap after it, so one gap is added to the space: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding error from losing a cell
    // that fits exactly.
    return std::max(1, static_cast<int32_t>(std::floor((space + gap + 0.001f) / step)));
}

GridLayoutGroup::Cells GridLayoutGroup::CellCounts(int32_t count, Vec2 ownSize) const {
    int32_t fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return {fixed, CeilDiv(count, fixed)};
        case Constraint::FixedRowCount: return {CeilDiv(count, fixed), fixed};
        case Constraint::Flexible: break;
    }
    Vec2 inner = ownSize - padding.total();
    // These are capacities of the rect and do not depend on the number of children.
    return {FitCount(inner.x, cellSize.x, spacing.x), FitCount(inner.y, cellSize.y, spacing.y)};
}

Vec2 GridLayoutGroup::BlockSize(Cells cells) const {
    auto extent = [](int32_t n, float cell, float gap) { return n <= 0 ? 0 : static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap; };
    return {extent(cells.columns, cellSize.x, spacing.x), extent(cells.rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::Arrange(Vec2 ownSize) {
    auto children = LayoutChildren();
    auto count = static_cast<int32_t>(children.size());
    if (count == 0) return;
    Cells cells = CellCounts(count, ownSize);
    bool rowFirst = startAxis == Axis::Horizontal;
    int32_t perLine = std::max(1, rowFirst ? cells.columns : cells.rows);
    int32_t lines = CeilDiv(count, perLine);
    // Trimmed to the cells in use, so two children in a grid three wide are aligned as a block of
    // two.
    Cells used = rowFirst ? Cells{std::min(perLine, count), lines} : Cells{lines, std::min(perLine, count)};
    Vec2 align = AlignmentFromTopLeft(childAlignment);
    Vec2 start = padding.topLeft() + Scale(ownSize - padding.total() - BlockSize(used), align);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int32_t i = 0; i < count; ++i) {
        int32_t column = rowFirst ? i % perLine : i / perLine;
        int32_t row = rowFirst ? i / perLine : i % perLine;
        // Mirrors within the used block: with 3 columns, column 0 becomes 2.
        if (fromRight) column = used.columns - 1 - column;
        if (fromBottom) row = used.rows - 1 - row;
        Vec2 offset = start + Vec2{static_cast<float>(column) * (cellSize.x + spacing.x), static_cast<float>(row) * (cellSize.y + spacing.y)};
        PlaceChild(*children[static_cast<size_t>(i)], offset, cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize(Vec2 ownSize) const {
    auto count = static_cast<int32_t>(LayoutChildren().size());
    Cells cells = CellCounts(count, ownSize);
    int32_t columns = constraint == Constraint::Flexible ? static_cast<int32_t>(std::ceil(std::sqrt(static_cast<float>(count))))
                                                          : cells.columns;
    // Rows follow the columns that fit now, not the square root above: 10 children where 2 columns
    // fit ask for 4 columns and 5 rows.
    int32_t rows = constraint == Constraint::Flexible ? CeilDiv(count, cells.columns) : cells.rows;
    return BlockSize({std::min(columns, count), rows}) + padding.total();
}

}  // namespace quill::ui
