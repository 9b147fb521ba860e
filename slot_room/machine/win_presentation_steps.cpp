#include "slot_room/machine/win_presentation_steps.h"

#include "slot_room/machine/slot_machine_mgr.h"

namespace Quillamor::Mgrs::Machine {

namespace {

void DrawPayLines(SlotMachineMgr& mgr) {
    if (auto* lines = mgr._slotMachinePayLineHandler.Get()) lines->PreparePayLineInstances();
}

void TakeWinDisplayAway(SlotMachineMgr& mgr) {
    if (auto* show = mgr._showPayLineHandler.Get()) {
        show->ResetPayLineAnimation();
        show->DisableAllPayLineInstances();
    }
    if (auto* wilds = mgr._wildHandler.Get()) wilds->RemoveRequiredUpdateImages();
    if (auto* blinks = mgr._winlineBingoIconsHandler.Get()) blinks->StopBingoAnimation();
}

void NoteWinCells(SlotMachineMgr& mgr, const SlotMachineMgr::ResponseData& reply) {
    if (auto* wilds = mgr._wildHandler.Get()) wilds->HandleWilds(reply);
    if (auto* blinks = mgr._winlineBingoIconsHandler.Get()) blinks->HandleWinLineBingoIcons(reply);
}

void StartWinLines(SlotMachineMgr& mgr) {
    if (auto* show = mgr._showPayLineHandler.Get()) {
        show->ShowPayLine(true);
        show->StartWinPayLineAnim();
    }
}

}  // namespace

void AddWinPresentationSteps(SlotMachineMgr& mgr) {
    SlotMachineMgr* self = &mgr;
    mgr.onInit += quill::engine::Callback<>::Bound(self, [self] { DrawPayLines(*self); });
    mgr.onSpinReset += quill::engine::Callback<>::Bound(self, [self] { TakeWinDisplayAway(*self); });
    mgr.onResultPrepared += quill::engine::Callback<const SlotMachineMgr::ResponseData&>::Bound(
        self, [self](const SlotMachineMgr::ResponseData& reply) { NoteWinCells(*self, reply); });
    mgr.onReelsStopped += quill::engine::Callback<>::Bound(self, [self] { StartWinLines(*self); });
}

}  // namespace Quillamor::Mgrs::Machine
