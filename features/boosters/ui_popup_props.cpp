#include "features/boosters/ui_popup_props.h"

#include <utility>

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"

namespace Quillamor::UIs {

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameMgr;
using Quillamor::Mgrs::PlayerMgr;

Quillamor::Mgrs::PlayerMgr_PlayerUsedAssetHandler* UsedAssets() {
    return PlayerMgr::instance() ? PlayerMgr::Find(&PlayerMgr::_playerUsedAssetHandler) : nullptr;
}

// What the player owns of the type; a type never held counts as none (the store answers a
// missing holding with the smallest decimal).
quill::data::Decimal OwnedAmount(const std::string& assetTypeCode) {
    auto* info = PlayerMgr::instance() ? PlayerMgr::Find(&PlayerMgr::_playerInfoHandler) : nullptr;
    if (info == nullptr) return 0;
    quill::data::Decimal amount = info->GetPlayerAssetAmount(assetTypeCode);
    return amount.IsNegative() ? quill::data::Decimal(0) : amount;
}

}  // namespace

void UIPopupProps::OnEnter(std::shared_ptr<Record> data) {
    GenericUIPopup::OnEnter(std::move(data));
    if (_expCountDownText) _expCountDownText->onEndCountDownTxt();
    if (_rewardCountDownText) _rewardCountDownText->onEndCountDownTxt();
    PrepareRewardPanel();
    PrepareExpPanel();
    if (_curPopupUIPropsType == UIPopupPropsType::None) TogglePropsPanel(UIPopupPropsType::ExpBuff);
    SelectPropsBuffer(_curExpBufferUseIndex, UIPopupPropsType::ExpBuff);
    SelectPropsBuffer(_curRewardBufferUseIndex, UIPopupPropsType::RewardBuff);
}

void UIPopupProps::Refresh() { OnEnter(_data); }

void UIPopupProps::TogglePropsPanel(UIPopupPropsType type) {
    _curPopupUIPropsType = type;
    if (type != UIPopupPropsType::RewardBuff && type != UIPopupPropsType::ExpBuff) return;
    const bool reward = type == UIPopupPropsType::RewardBuff;
    if (_rewardBuffPanel) _rewardBuffPanel->SetActive(reward);
    if (_expBuffPanel) _expBuffPanel->SetActive(!reward);
    Tint(_switchExpPanelBtn, reward);
    Tint(_switchRewardPanelBtn, !reward);
}

void UIPopupProps::SelectPropsBuffer(int index, UIPopupPropsType type) {
    const std::optional<Panel> panel = PanelOf(type);
    if (!panel) return;
    Slot* target = SlotAt(*panel, index);
    if (target == nullptr) return;
    if (Slot* previous = SlotAt(*panel, *panel->highlightIndex)) previous->SetSlotBgImg(_propSlotBgNormalSprite);
    *panel->highlightIndex = index;
    if (*panel->description) (*panel->description)->text = target->GetAssetDesFactor();
    target->SetSlotBgImg(_propSlotBgHighlightSprite);
}

void UIPopupProps::UsePropsBuffer(int index) {
    const std::optional<Panel> panel = PanelOf(_curPopupUIPropsType);
    if (!panel) return;
    if (Slot* previous = SlotAt(*panel, *panel->useIndex); previous && previous->_useButton) {
        previous->_useButton->SetUsedButtonBg(_propSlotBgUseSprite);
        previous->_useButton->_isUsing = false;
    }
    *panel->useIndex = index;
    if (Slot* used = SlotAt(*panel, index); used && used->_useButton) {
        used->_useButton->SetUsedButtonBg(_propSlotBgCancelSprite);
        used->_useButton->_isUsing = true;
    }
    SelectPropsBuffer(index);
}

void UIPopupProps::PrepareRewardPanel() { PreparePanel(UIPopupPropsType::RewardBuff); }
void UIPopupProps::PrepareExpPanel() { PreparePanel(UIPopupPropsType::ExpBuff); }

void UIPopupProps::PreparePanel(UIPopupPropsType type) {
    const std::optional<Panel> panel = PanelOf(type);
    for (const auto& slot : *panel->slots)
        if (slot) world().Destroy(slot->gameObject());
    panel->slots->clear();
    const auto* usedAssets = UsedAssets();
    const std::vector<Product>& products = PropsProducts(type);
    for (size_t i = 0; i < products.size(); ++i) {
        const Product& product = products[i];
        const bool isUsing = usedAssets != nullptr && usedAssets->HasActiveUsedAsset(product.assetTypeCode);
        Slot* slot = CreatePropSlotPrefab(static_cast<int>(i), *panel->titleSprite, panel->container->Get(),
                                          OwnedAmount(product.assetTypeCode), type, isUsing, product);
        if (slot == nullptr) return;
        panel->slots->push_back(slot);
        if (isUsing) FollowCountDown(product.assetTypeCode, panel->countDown->Get(), *slot);
        Quillamor::Mgrs::GameLog(DebugMsgCategory::UI,
                                 "isUsing " + product.assetTypeCode + " " + (isUsing ? "True" : "False"));
    }
}

// The record's countdown now tells the panel and the slot; its end clears both and rebuilds the
// panels. The store walks a list of its own while it calls, so the rebuild may replace these.
void UIPopupProps::FollowCountDown(const std::string& assetTypeCode, CountDown* panelCountDown, Slot& slot) {
    auto* record = UsedAssets()->GetActiveUsedAsset(assetTypeCode);
    if (record == nullptr) return;
    record->onUpdateDelegate = CBWithDouble();
    record->onEndDelegate = CB();
    if (panelCountDown) {
        record->onUpdateDelegate += quill::engine::Callback<double>::Method(panelCountDown, &CountDown::onUpdateCountDownTxt);
        record->onEndDelegate += quill::engine::Callback<>::Method(panelCountDown, &CountDown::onEndCountDownTxt);
    }
    if (CountDown* slotCountDown = slot._isUsingCountDownTxt.Get()) {
        record->onUpdateDelegate += quill::engine::Callback<double>::Method(slotCountDown, &CountDown::onUpdateCountDownTxt);
        record->onEndDelegate += quill::engine::Callback<>::Method(slotCountDown, &CountDown::onEndCountDownTxt);
    }
    record->onEndDelegate += quill::engine::Callback<>::Method(this, &UIPopupProps::Refresh);
}

UIPopupProps::Slot* UIPopupProps::CreatePropSlotPrefab(int index, const Sprite& titleSprite, quill::engine::GameObject* parent,
                                                       const quill::data::Decimal& amount, UIPopupPropsType type,
                                                       bool isUsing, const Product& product) {
    if (!_propSlotPrefab || parent == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "UIPopupProps lacks its slot template or a slot parent");
        return nullptr;
    }
    quill::engine::GameObject* object = world().Instantiate(*_propSlotPrefab->gameObject(), parent);
    object->SetActive(true);
    auto* slot = object->GetComponent<Slot>();
    slot->_propsPopupUI = this;
    if (slot->_useButton) slot->_useButton->_propsPopupUI = this;
    Slot::Data data;
    data._propIndex = index;
    data._titleSprite = titleSprite;
    // Slots past the pictures go without one.
    data._factorSprite = index < static_cast<int>(_bufferFactorSprites.size()) ? _bufferFactorSprites[index] : nullptr;
    data._propAmount = amount;
    data._propsType = type;
    data._assetTypeCode = product.assetTypeCode;
    data._assetDesFactor = product.factor;
    slot->_isUsing = isUsing;
    slot->Init(data);
    return slot;
}

void UIPopupProps::CleanUpBeforeExit() {
    GenericUIPopup::CleanUpBeforeExit();
    auto* usedAssets = UsedAssets();
    if (usedAssets == nullptr) return;
    for (auto& record : usedAssets->_usedAssetInfo->usedAsset) {
        record.onUpdateDelegate.Clear();
        record.onEndDelegate.Clear();
    }
}

const std::vector<UIPopupProps::Product>& UIPopupProps::PropsProducts(UIPopupPropsType type) {
    static const std::vector<Product> kNone;
    auto* catalogue = GameMgr::instance() ? GameMgr::Find(&GameMgr::_gameProductHandler) : nullptr;
    if (catalogue == nullptr || catalogue->_gameProduct == nullptr) return kNone;
    switch (type) {
        case UIPopupPropsType::RewardBuff: return catalogue->_gameProduct->propsReward;
        case UIPopupPropsType::ExpBuff: return catalogue->_gameProduct->propsExp;
        default: return kNone;
    }
}

std::optional<UIPopupProps::Panel> UIPopupProps::PanelOf(UIPopupPropsType type) {
    switch (type) {
        case UIPopupPropsType::RewardBuff:
            return Panel{&_rewardSlotInstances, &_curRewardBufferHighLightIndex, &_curRewardBufferUseIndex,
                         &_curRewardDescBufferFactorText, &_rewardCountDownText, &_rewardBufferTitleSprite, &_rewardSlotContainer};
        case UIPopupPropsType::ExpBuff:
            return Panel{&_expSlotInstances, &_curExpBufferHighLightIndex, &_curExpBufferUseIndex, &_curExpDescBufferFactorText,
                         &_expCountDownText, &_expBufferTitleSprite, &_expSlotContainer};
        default: return std::nullopt;
    }
}

UIPopupProps::Slot* UIPopupProps::SlotAt(const Panel& panel, int index) {
    if (index < 0 || index >= static_cast<int>(panel.slots->size())) return nullptr;
    return (*panel.slots)[static_cast<size_t>(index)].Get();
}

void UIPopupProps::Tint(const quill::engine::Ref<quill::ui::Button>& button, bool shown) {
    if (button && button->targetGraphic) button->targetGraphic->SetColor(shown ? Quillamor::UIs::kPropsWhite : Quillamor::UIs::kPropsGrey);
}

void UIPopupProps::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_rewardBuffPanel", _rewardBuffPanel);
    v("_expBuffPanel", _expBuffPanel);
    v("_expCountDownText", _expCountDownText);
    v("_rewardCountDownText", _rewardCountDownText);
    v("_switchExpPanelBtn", _switchExpPanelBtn);
    v("_switchRewardPanelBtn", _switchRewardPanelBtn);
    v("_curRewardDescBufferFactorText", _curRewardDescBufferFactorText);
    v("_curExpDescBufferFactorText", _curExpDescBufferFactorText);
    v("_bufferFactorSprites", _bufferFactorSprites);
    v("_rewardBufferTitleSprite", _rewardBufferTitleSprite);
    v("_expBufferTitleSprite", _expBufferTitleSprite);
    v("_propSlotBgNormalSprite", _propSlotBgNormalSprite);
    v("_propSlotBgHighlightSprite", _propSlotBgHighlightSprite);
    v("_propSlotBgUseSprite", _propSlotBgUseSprite);
    v("_propSlotBgCancelSprite", _propSlotBgCancelSprite);
    v("_propSlotBgBuySprite", _propSlotBgBuySprite);
    v("_propSlotPrefab", _propSlotPrefab);
    v("_rewardSlotContainer", _rewardSlotContainer);
    v("_expSlotContainer", _expSlotContainer);
}

}  // namespace Quillamor::UIs
