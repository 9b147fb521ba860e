#pragma once

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "slot_room/machine/win_line_cells.h"

namespace Quillamor::API::CreateSlotBetReply {
class ResponseData;
}

// The blinking of a result's winning symbols (all but the wilds): one line's cells every
// `_breakTime` while that line shows, and four quick passes over every win line's cells when all
// lines show. A cell blinks by its symbol being switched off and on.
class SlotMachineMgr_WinLineBingoIconsHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachineMgr_WinLineBingoIconsHandler)
public:
    using BingoPosInfo = Quillamor::PayLines::WinCellPos;
    using Cells = Quillamor::PayLines::WinCellsByLine;

    static constexpr int kAllLinesPasses = 4;
    static constexpr float kAllLinesPassGap = 0.3f;

    Cells _lastWinLineInfoDict;  // the previous result's
    Cells _curWinLineInfoDict;   // the current result's
    int _lineId = 0;             // the line whose cells blink
    bool _isStartAnim = false;
    float _breakTime = 0.5f;     // blink interval
    float _tmpBreakTime = 0;     // the blink clock

    void Fields(quill::engine::FieldVisitor& v) override { v("_breakTime", _breakTime); }

    // The current cells become the previous ones and the result's are recorded; always false.
    bool HandleWinLineBingoIcons(const Quillamor::API::CreateSlotBetReply::ResponseData& reply);
    void PerformBingoAnimation(int lineId);
    // Every blink stops, the passes over all lines included, and every recorded cell shows again,
    // so a blink cut short hides no symbol.
    void StopBingoAnimation();
    void PerformAllBingoAnimation();
    // The cells of `_lineId` in `cells` show (force) or flip; a line missing from the current
    // cells is logged.
    void ToogleWinLineBingoIcons(const Cells& cells, bool isForceToSwitchOn);
    // Every recorded cell shows (force) or flips once, however many lines it is on.
    void ToogleAllWinLineBingoIcons(const Cells& cells, bool isForceToSwitchOn);

protected:
    void Update() override;

private:
    quill::engine::Routine AllLinesPasses();
    quill::engine::RoutineHandle _allLinesPasses;
};
