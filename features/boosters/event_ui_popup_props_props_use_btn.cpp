#include "features/boosters/event_ui_popup_props_props_use_btn.h"

#include <vector>

#include "core/debug/game_log.h"
#include "features/boosters/task_ui_popup_props_on_click_prop_btn.h"
#include "features/boosters/ui_popup_props.h"
#include "platform/engine/console.h"

namespace Quillamor::Events {

using Quillamor::Mgrs::DebugMsgCategory;

void EventUIPopupProps_PropsUseBtn::Init(int index, const quill::data::Decimal& amount, PropsType type, bool isUsing) {
    _bufferIndex = index;
    _propsType = type;
    _isUsing = isUsing;
    isOutOfStock = !isUsing && amount.IsZero();
    if (!_propsPopupUI) return;
    const Quillamor::UIs::UIPopupProps& popup = *_propsPopupUI.Get();
    SetUsedButtonBg(isUsing ? popup._propSlotBgCancelSprite : isOutOfStock ? popup._propSlotBgBuySprite : popup._propSlotBgUseSprite);
}

void EventUIPopupProps_PropsUseBtn::SetUsedButtonBg(const std::shared_ptr<quill::ui::Sprite>& sprite) {
    if (_usedButtonImg && _usedButtonImg->sprite != sprite) _usedButtonImg->sprite = sprite;
}

std::string EventUIPopupProps_PropsUseBtn::GetRelatedAssetTypeCode() const {
    const auto& products = Quillamor::UIs::UIPopupProps::PropsProducts(_propsType);
    if (_bufferIndex < 0 || _bufferIndex >= static_cast<int>(products.size())) return {};
    return products[static_cast<size_t>(_bufferIndex)].assetTypeCode;
}

bool EventUIPopupProps_PropsUseBtn::IsFlowRunning() const { return _runningFlow && !_runningFlow->_isDone; }

void EventUIPopupProps_PropsUseBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (isOutOfStock) {
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::UI, "out of stock");
        return;
    }
    if (IsFlowRunning()) {
        Quillamor::Mgrs::GameLog(DebugMsgCategory::UI, "The booster's request is under way: the tap is ignored");
        return;
    }
    const std::string code = GetRelatedAssetTypeCode();
    if (code.empty()) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "No catalogue booster at slot " + std::to_string(_bufferIndex) +
                                                                 ": the tap starts nothing");
        return;
    }
    if (_isUsing) {
        _runningFlow = Quillamor::Task::TaskUIPopupProps_OnClickCancelPropBtn{this, code}.Init();
    } else {
        _runningFlow = Quillamor::Task::TaskUIPopupProps_OnClickUsePropBtn{this, code}.Init();
    }
}

void EventUIPopupProps_PropsUseBtn::OnClickUseBtnCB() {
    quill::engine::Console::Info("OnClickUseBtnCB");
    if (!_propsPopupUI) return;
    _propsPopupUI->UsePropsBuffer(_bufferIndex);
    _propsPopupUI->Refresh();
}

void EventUIPopupProps_PropsUseBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_propsPopupUI", _propsPopupUI);
    v("_usedButtonImg", _usedButtonImg);
}

}  // namespace Quillamor::Events
