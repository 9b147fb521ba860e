#include "slot_room/machine/slot_machine_mgr_pay_line_coloring_handler.h"

#include "core/debug/game_log.h"

std::optional<quill::engine::Color> SlotMachineMgr_PayLineColoringHandler::GetWinLineColor() {
    if (_winPlayLineColor.empty()) {
        Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "The win lines have no colours; they keep their own");
        return std::nullopt;
    }
    if (colorIndex < 0 || static_cast<size_t>(colorIndex) >= _winPlayLineColor.size()) colorIndex = 0;
    const quill::engine::Color color = _winPlayLineColor[static_cast<size_t>(colorIndex)];
    colorIndex = static_cast<size_t>(colorIndex + 1) < _winPlayLineColor.size() ? colorIndex + 1 : 0;
    return color;
}
