#pragma once

#include <cstdint>

#include "platform/ui/layout_group.h"

namespace quill::ui {

// Children in cells of one size, filled row by row (start axis horizontal) or column by column
// from the start corner. The number of columns or rows is fixed by the constraint or, when
// flexible, as many as fit in the rect. Each child takes the cell size.
class GridLayoutGroup : public LayoutGroup {
    QUILL_COMPONENT(GridLayoutGroup)
public:
    enum class Corner : int32_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : int32_t { Horizontal, Vertical };
    enum class Constraint : int32_t { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int32_t constraintCount = 2;

    void Fields(engine::FieldVisitor& v) override;
    void Arrange(Vec2 ownSize) override;
    // Flexible grids prefer a square-ish width (the square root of the count, rounded up) and
    // the height their current width needs.
    Vec2 PreferredSize(Vec2 ownSize) const override;

private:
    struct Cells {
        int32_t columns, rows;
    };
    // How many columns and rows hold `count` children in a rect of `ownSize` (before trimming to
    // the count).
    Cells CellCounts(int32_t count, Vec2 ownSize) const;
    int32_t FitCount(float space, float cell, float gap) const;
    Vec2 BlockSize(Cells cells) const;
};

}  // namespace quill::ui
