#pragma once

#include <cstdint>

#include "core/framework/singleton.h"
#include "platform/data/decimal.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "server/ties/slot_machine_state.h"
#include "slot_room/machine/slot_machine_mgr_auto_spin_handler.h"
#include "slot_room/machine/slot_machine_mgr_bonus_handler.h"
#include "slot_room/machine/slot_machine_mgr_pay_line_coloring_handler.h"
#include "slot_room/machine/slot_machine_mgr_scatter_handler.h"
#include "slot_room/machine/slot_machine_mgr_show_pay_line_handler.h"
#include "slot_room/machine/slot_machine_mgr_slot_machine_handler.h"
#include "slot_room/machine/slot_machine_mgr_slot_machine_pay_line_handler.h"
#include "slot_room/machine/slot_machine_mgr_spin_handler.h"
#include "slot_room/machine/slot_machine_mgr_wild_handler.h"
#include "slot_room/machine/slot_machine_mgr_win_line_bingo_icons_handler.h"

namespace Quillamor::API::CreateSlotBetReply {
class ResponseData;
}

// The room's slot machine, its handlers and the free-spin totals. Its set-up waits for the room's
// theme: the room's scene manager calls `Init` on its first frame, once the skin is on and the
// free-spin effects are off. The reels are set up first; the parts that follow them (the pay
// lines) add their step to `onInit` in the order they must run, and their steps of a spin to the
// spin delegates below.
class SlotMachineMgr : public Quillamor::Frameworks::Singleton<SlotMachineMgr>, public Quillamor::Mgrs::ISlotMachineState {
    QUILL_COMPONENT(SlotMachineMgr)
public:
    using ResponseData = Quillamor::API::CreateSlotBetReply::ResponseData;

    quill::engine::Ref<SlotMachineMgr_SlotMachineHandler> _slotMachineHandler;
    quill::engine::Ref<SlotMachineMgr_SlotMachinePayLineHandler> _slotMachinePayLineHandler;
    quill::engine::Ref<SlotMachineMgr_ShowPayLineHandler> _showPayLineHandler;
    quill::engine::Ref<SlotMachineMgr_PayLineColoringHandler> _payLineColoringHandler;
    quill::engine::Ref<SlotMachineMgr_SpinHandler> _spinHandler;
    quill::engine::Ref<SlotMachineMgr_AutoSpinHandler> _autoSpinHandler;
    quill::engine::Ref<SlotMachineMgr_ScatterHandler> _scatterHandler;
    quill::engine::Ref<SlotMachineMgr_BonusHandler> _bonusHandler;
    quill::engine::Ref<SlotMachineMgr_WildHandler> _wildHandler;
    quill::engine::Ref<SlotMachineMgr_WinLineBingoIconsHandler> _winlineBingoIconsHandler;
    bool _isScatterEffect = false;              // the spin in progress is a free spin
    quill::data::Decimal _accumulatedScatterAmt;  // the wins of the running free-spin series
    int32_t _accumulatedScatterTimes = 0;       // how many wins that total holds
    quill::data::Decimal currentScatterBetAmt;  // the bet per line of the spin that awarded them

    quill::engine::Delegate<> onInit;
    // A spin starts: the win display of the last one goes.
    quill::engine::Delegate<> onSpinReset;
    // The result is in and the reels are told their symbols, before they stop.
    quill::engine::Delegate<const ResponseData&> onResultPrepared;
    // The last reel has stopped: the result's win lines show.
    quill::engine::Delegate<> onReelsStopped;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_slotMachineHandler", _slotMachineHandler);
        v("_slotMachinePayLineHandler", _slotMachinePayLineHandler);
        v("_showPayLineHandler", _showPayLineHandler);
        v("_payLineColoringHandler", _payLineColoringHandler);
        v("_spinHandler", _spinHandler);
        v("_autoSpinHandler", _autoSpinHandler);
        v("_scatterHandler", _scatterHandler);
        v("_bonusHandler", _bonusHandler);
        v("_wildHandler", _wildHandler);
        v("_winlineBingoIconsHandler", _winlineBingoIconsHandler);
    }

    // Runs the set-up once; a second call is logged and does nothing.
    void Init();
    bool isInitialized() const { return _isInitialized; }

    void SetIsScatterEffectNow(bool isOn) { _isScatterEffect = isOn; }
    bool GetIsScatterEffect() const { return _isScatterEffect; }
    bool IsScatterEffect() const override { return _isScatterEffect; }
    // Adds the current result's whole win to the free-spin total; the new total.
    quill::data::Decimal addToScatterWinAmount();
    void ResetScatterWinAmount();

    // A spin runs or waits for its result, auto-spin is on, or a free-spin series is on: no spin
    // of the player's may start, and the room may not be left.
    static bool IsMachineBusy();

    bool IsFreeSpin() const override;
    quill::data::Decimal AccumulatedScatterAmount() const override { return _accumulatedScatterAmt; }
    // Either spin handler is processing a spin; the auto-spin handler's run counts while it spins.
    bool IsSpinningOrAutoSpinning() const override;

protected:
    void Awake() override;

private:
    bool _isInitialized = false;
};
