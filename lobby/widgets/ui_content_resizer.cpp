#include "lobby/widgets/ui_content_resizer.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace {

using quill::ui::GridLayoutGroup;

struct Cells {
    int32_t columns, rows;
};

int32_t CeilDiv(int32_t n, int32_t d) { return (n + d - 1) / d; }

// Columns and rows of `n` children; nothing when a fixed count is below 1.
std::optional<Cells> CellsOf(const GridLayoutGroup& grid, int32_t n) {
    switch (grid.constraint) {
        case GridLayoutGroup::Constraint::FixedColumnCount:
            if (grid.constraintCount < 1) return std::nullopt;
            return Cells{grid.constraintCount, CeilDiv(n, grid.constraintCount)};
        case GridLayoutGroup::Constraint::FixedRowCount:
            if (grid.constraintCount < 1) return std::nullopt;
            return Cells{CeilDiv(n, grid.constraintCount), grid.constraintCount};
        case GridLayoutGroup::Constraint::Flexible:
            break;
    }
    return grid.startAxis == GridLayoutGroup::Axis::Horizontal ? Cells{n, 1} : Cells{1, n};
}

// Cells, plus one spacing per cell unless there is only one, plus both paddings.
float Extent(int32_t count, float cell, float spacing, int32_t padding) {
    return cell * static_cast<float>(count) + static_cast<float>(count == 1 ? 0 : count) * spacing + static_cast<float>(padding);
}

}  // namespace

void UIContentResizer::Start() {
    if (!_layoutGroup) _layoutGroup = GetComponent<GridLayoutGroup>();
}

void UIContentResizer::Update() {
    GridLayoutGroup* grid = _layoutGroup.Get();
    auto* rect = GetComponent<quill::ui::RectTransform>();
    if (grid == nullptr || rect == nullptr) return;
    const auto n = static_cast<int32_t>(gameObject()->children().size());
    const std::optional<Cells> cells = CellsOf(*grid, n);
    if (!cells) {
        if (!std::exchange(_loggedBadCount, true))
            Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI,
                                          gameObject()->name() + ": a grid of " + std::to_string(grid->constraintCount) +
                                              " columns or rows cannot be sized; its size stays");
        return;
    }
    rect->sizeDelta = {Extent(cells->columns, grid->cellSize.x, grid->spacing.x, grid->padding.left + grid->padding.right),
                       Extent(cells->rows, grid->cellSize.y, grid->spacing.y, grid->padding.top + grid->padding.bottom)};
}
