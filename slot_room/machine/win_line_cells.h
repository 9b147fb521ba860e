#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/bundles/pay_line_container_config.h"
#include "slot_room/machine/slot_machine_slot.h"

namespace Quillamor::API::CreateSlotBetReply {
class ResponseData;
}

// The cells a result's win lines take part with, as the wild and the blinking handlers keep them.
namespace Quillamor::PayLines {

// A cell of the window: its reel from the left and its row (0 the top).
struct WinCellPos {
    int32_t _reelIndex = 0;
    int32_t _reelSlotIndex = 0;
};

// Line id -> the line's recorded cells.
using WinCellsByLine = std::map<int, std::vector<WinCellPos>>;

// Which cells a win line's symbols are collected for: wilds, or every other winning symbol.
enum class WinCellKind { Wild, NotWild };

// The row of cell `posIndex` of line `lineId` in the table, or -1 for a line or position outside it.
int GetReelIndex(const PayLineContainerConfig& table, int lineId, int posIndex);

// For each win line of the reply, its first `odds` cells (from the left) whose symbol name is of
// that kind ("w" in the lower-cased name marks a wild). A line id outside the table is logged and
// skipped; a position whose row is outside the grid is logged and skipped.
WinCellsByLine CollectWinCells(const API::CreateSlotBetReply::ResponseData& reply, const PayLineContainerConfig& table, WinCellKind kind);

// The pay-line table the room uses: its pay-line handler's, else the standard one.
const PayLineContainerConfig& TableInUse();

// The result's symbol for the cell, landed or still coming down; null when the reel holds none.
SlotMachine_Slot* CellSymbol(const WinCellPos& cell);
// The symbols of the cells, in order.
std::vector<SlotMachine_Slot*> CellSymbols(const std::vector<WinCellPos>& cells);

}  // namespace Quillamor::PayLines
