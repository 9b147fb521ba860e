#include "features/daily_rewards/ui_popup_level_up.h"

#include "features/daily_rewards/ui_popup_level_up_info_box_prefab.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {
namespace {

constexpr float kBoxDestroySeconds = 1.0f;
constexpr float kNextBoxSeconds = 0.8f;

}  // namespace

void UIPopupLevelUp::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupLevelUp> data) {
    GenericUIPopup::OnEnter(std::move(data));
    if (GiftCount() == 0) {
        StartRoutine(CloseAtNextFrame());
        return;
    }
    CreateLevelUpInfoBox((*Data()->_lvUpGifts)[static_cast<size_t>(_popIndex)]);
}

// The handler lists the popup once it has been entered: closing inside the entry would leave a
// closed popup counted as open.
quill::engine::Routine UIPopupLevelUp::CloseAtNextFrame() {
    co_await quill::engine::NextFrame{};
    GenericUIPopup::OnExit();
}

size_t UIPopupLevelUp::GiftCount() const { return Data() && Data()->_lvUpGifts ? Data()->_lvUpGifts->size() : 0; }

void UIPopupLevelUp::CreateLevelUpInfoBox(const LevelUpGift& gift) {
    if (!_lvUpInfoBoxPrefab) return;
    quill::engine::GameObject* object = world().Instantiate(*_lvUpInfoBoxPrefab->gameObject(), _prefabParent ? _prefabParent.Get() : gameObject());
    object->transform().localScale = {1, 1, 1};
    object->SetActive(true);
    auto* box = object->GetComponent<UIPopupLevelUp_InfoBoxPrefab>();
    box->Init(this, gift);
    if (box->_animator) box->_animator->Play(gift.unlockGameCasinoId.empty() ? "OnEnter" : "OnEnterWithUnlock");
    _curInfoBoxInstane = box;
    ++_popIndex;
}

void UIPopupLevelUp::Continue() { StartRoutine(ContinueCoroutine()); }

quill::engine::Routine UIPopupLevelUp::ContinueCoroutine() {
    if (UIPopupLevelUp_InfoBoxPrefab* box = _curInfoBoxInstane.Get()) {
        if (box->_animator) box->_animator->Play("OnClose");
        world().Destroy(box->gameObject(), kBoxDestroySeconds);
        co_await quill::engine::WaitForSeconds{kNextBoxSeconds};
    }
    if (static_cast<size_t>(_popIndex) < GiftCount()) CreateLevelUpInfoBox((*Data()->_lvUpGifts)[static_cast<size_t>(_popIndex)]);
    else GenericUIPopup::OnExit();
}

void UIPopupLevelUp::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_prefabParent", _prefabParent);
    v("_lvUpInfoBoxPrefab", _lvUpInfoBoxPrefab);
    v("_lvUpRewardAmtTxt", _lvUpRewardAmtTxt);
    v("_lvNumberTxt", _lvNumberTxt);
}

}  // namespace Quillamor::UIs
