#include "slot_room/popups/ui_popup_win_effect.h"

#include <string>

#include "core/debug/game_log.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/bet/slot_mgr_slot_interaction_handler.h"
#include "slot_room/popups/room_popup_effects.h"

namespace Quillamor::UIs {

using Quillamor::Mgrs::DebugMsgCategory;

void SwitchEffect(const std::vector<quill::engine::ObjectRef>& objects, size_t index, bool isOn, const char* what) {
    if (index >= objects.size() || !objects[index]) {
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::UI,
                                        std::string("The popup has no ") + what + " " + std::to_string(index) + " to switch");
        return;
    }
    objects[index]->SetActive(isOn);
}

void UIPopupWinEffect::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupWinEffect> data) {
    Base::OnEnter(std::move(data));
    const auto& record = Data();
    if (_payAmountTxt) _payAmountTxt->Init(record ? record->_payAmount : quill::data::Decimal{}, kCountSeconds);
    ShowEffectLevel(record ? record->_winEffectIndex : 0);
    Invoke("OnExit", kCloseSeconds);
}

void UIPopupWinEffect::ShowEffectLevel(int32_t level) {
    if (level < 1 || static_cast<size_t>(level) > _winEffectObjs.size()) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "winEffectIndex is invaild. " + std::to_string(level));
        return;
    }
    SwitchEffect(_winEffectObjs, static_cast<size_t>(level - 1), true, "effect object");
    SwitchEffect(_coinEffects, 0, true, "coin effect");
    SwitchEffect(_coinEffects, 1, true, "coin effect");
    SwitchEffect(_coinEffects, 2, level >= 2, "coin effect");
    for (size_t i = 0; i < _sheetEffects.size(); ++i) SwitchEffect(_sheetEffects, i, level >= 3, "sheet effect");
    RoomPopups::PlaySound(Quillamor::Mgrs::SFXClipType::WinLarge7secsClip);
}

void UIPopupWinEffect::OnExit() {
    if (auto* room = Quillamor::Mgrs::SlotMgr::Interaction()) room->isShowingWinEffect = false;
    Base::OnExit();
}

void UIPopupWinEffect::Fields(quill::engine::FieldVisitor& v) {
    Base::Fields(v);
    v("_payAmountTxt", _payAmountTxt);
    v("_winEffectObjs", _winEffectObjs);
    v("_sheetEffects", _sheetEffects);
    v("_coinEffects", _coinEffects);
}

}  // namespace Quillamor::UIs
