#include "slot_room/machine/win_line_cells.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/debug/game_log.h"
#include "server/records/create_slot_bet_reply.h"
#include "server/state/parsed_or_zero.h"
#include "slot_room/machine/slot_machine_mgr.h"

namespace Quillamor::PayLines {

namespace {

using Mgrs::DebugMsgCategory;

constexpr int kRows = 3;

bool IsWildName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find('w') != std::string::npos;
}

// The symbol name the reply gives the cell; null when the reply names none there.
const std::string* NameAt(const API::CreateSlotBetReply::ResponseData& reply, int reel, int row) {
    if (static_cast<size_t>(reel) >= reply.reel.size()) return nullptr;
    const auto& names = reply.reel[static_cast<size_t>(reel)].line;
    return static_cast<size_t>(row) < names.size() ? &names[static_cast<size_t>(row)] : nullptr;
}

std::vector<WinCellPos> LineCells(const API::CreateSlotBetReply::ResponseData& reply, const PayLineContainerConfig& table, int lineId,
                                  int odds, WinCellKind kind) {
    std::vector<WinCellPos> cells;
    for (int pos = 0; pos < odds; ++pos) {
        const int row = GetReelIndex(table, lineId, pos);
        if (row < 0) {
            Mgrs::GameLogError(DebugMsgCategory::GameSystem, "Reel Index is invaid : " + std::to_string(row));
            continue;
        }
        const std::string* name = NameAt(reply, pos, row);
        if (name != nullptr && IsWildName(*name) == (kind == WinCellKind::Wild)) cells.push_back({pos, row});
    }
    return cells;
}

}  // namespace

int GetReelIndex(const PayLineContainerConfig& table, int lineId, int posIndex) {
    const PayLineConfig* line = table.Line(lineId);
    if (line == nullptr || posIndex < 0 || static_cast<size_t>(posIndex) >= line->_paylines.size()) return -1;
    return RowOf(line->_paylines[static_cast<size_t>(posIndex)]);
}

WinCellsByLine CollectWinCells(const API::CreateSlotBetReply::ResponseData& reply, const PayLineContainerConfig& table, WinCellKind kind) {
    WinCellsByLine byLine;
    for (const auto& win : reply.winPayLine) {
        const int lineId = Mgrs::ParsedOrZero<int>(win.line_id);
        if (table.Line(lineId) == nullptr) {
            Mgrs::GameLogError(DebugMsgCategory::GameSystem, "The win line '" + win.line_id + "' is not in the pay-line table; it is skipped");
            continue;
        }
        byLine[lineId] = LineCells(reply, table, lineId, Mgrs::ParsedOrZero<int>(win.odds), kind);
    }
    return byLine;
}

const PayLineContainerConfig& TableInUse() {
    static const PayLineContainerConfig kStandard;
    const SlotMachineMgr* machine = SlotMachineMgr::instance();
    const auto* lines = machine != nullptr ? machine->_slotMachinePayLineHandler.Get() : nullptr;
    return lines != nullptr ? lines->Table() : kStandard;
}

// The result's final three symbols of the reel, top row last. They are looked for by their mark
// rather than by strip position, because the win display starts when the last reel is told to
// stop, and a reel may still be bringing them down with earlier symbols below them.
SlotMachine_Slot* CellSymbol(const WinCellPos& cell) {
    const SlotMachineMgr* machine = SlotMachineMgr::instance();
    const auto* reels = machine != nullptr ? machine->_slotMachineHandler.Get() : nullptr;
    if (reels == nullptr || cell._reelIndex < 0 || static_cast<size_t>(cell._reelIndex) >= reels->_slotMachines.size()) return nullptr;
    const SlotMachine* reel = reels->_slotMachines[static_cast<size_t>(cell._reelIndex)].Get();
    if (reel == nullptr || cell._reelSlotIndex < 0 || cell._reelSlotIndex >= kRows) return nullptr;
    std::vector<SlotMachine_Slot*> finals;
    for (SlotMachine_Slot* symbol : reel->_curSlotContainer)
        if (symbol->isLast3()) finals.push_back(symbol);
    const size_t fromTop = static_cast<size_t>(cell._reelSlotIndex);
    return fromTop < finals.size() ? finals[finals.size() - 1 - fromTop] : nullptr;
}

std::vector<SlotMachine_Slot*> CellSymbols(const std::vector<WinCellPos>& cells) {
    std::vector<SlotMachine_Slot*> symbols;
    for (const WinCellPos& cell : cells)
        if (SlotMachine_Slot* symbol = CellSymbol(cell)) symbols.push_back(symbol);
    return symbols;
}

}  // namespace Quillamor::PayLines
