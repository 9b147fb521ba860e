#include "features/store/ui_popup_store_props_tab.h"

#include "features/store/store_flag.h"
#include "features/store/store_slot.h"
#include "server/state/game_mgr.h"

namespace Quillamor::UIs {

namespace {

const quill::engine::Color kWhite{1, 1, 1, 1};
const quill::engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

void Tint(const quill::engine::Ref<quill::ui::Button>& button, const quill::engine::Color& color) {
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<quill::ui::Image>()) image->SetColor(color);
}

}  // namespace

void UIPopupStore_PropsTab::Fields(quill::engine::FieldVisitor& v) {
    v("_propsTabPanel", _propsTabPanel);
    v("_switchExpPanelBtn", _switchExpPanelBtn);
    v("_switchRewardPanelBtn", _switchRewardPanelBtn);
    v("_curRewardDescBufferFactorText", _curRewardDescBufferFactorText);
    v("_curExpDescBufferFactorText", _curExpDescBufferFactorText);
    v("_propSlotPrefab", _propSlotPrefab);
    v("_rewardSlotContainer", _rewardSlotContainer);
    v("_expSlotContainer", _expSlotContainer);
    v("_bufferFactorSprites", _bufferFactorSprites);
    v("_rewardBufferTitleSprite", _rewardBufferTitleSprite);
    v("_expBufferTitleSprite", _expBufferTitleSprite);
    v("_propSlotBgNormalSprite", _propSlotBgNormalSprite);
    v("_propSlotBgHighlightSprite", _propSlotBgHighlightSprite);
    v("_curPopupUIPropsType", _curPopupUIPropsType);
}

UIPopupStore_PropsTab::Panel UIPopupStore_PropsTab::PanelOf(PropsTab propsTab) {
    if (propsTab == PropsTab::PropsExp)
        return {_expSlotInstances, _expSlotContainer.Get(), _expBufferTitleSprite, _curExpBufferHighLightIndex, _curExpDescBufferFactorText};
    return {_rewardSlotInstances, _rewardSlotContainer.Get(), _rewardBufferTitleSprite, _curRewardBufferHighLightIndex,
            _curRewardDescBufferFactorText};
}

void UIPopupStore_PropsTab::Init(const std::vector<Quillamor::API::GameProductReply::IAPInfo>& /*iapInfo*/, UIPopupStore* /*storePopup*/) {
    static const Quillamor::API::GameProductReply::ResponseData kNoCatalogue;
    const auto* store = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_gameProductHandler);
    const auto& catalogue = store != nullptr && store->_gameProduct != nullptr ? *store->_gameProduct : kNoCatalogue;
    BuildPanel(PropsTab::PropsReward, catalogue.propsReward);
    BuildPanel(PropsTab::PropsExp, catalogue.propsExp);
    TogglePropsPanel(PropsTab::PropsReward);
    SelectPropsBuffer(_curExpBufferUseIndex, PropsTab::PropsExp);
    SelectPropsBuffer(_curRewardBufferUseIndex, PropsTab::PropsReward);
}

void UIPopupStore_PropsTab::BuildPanel(PropsTab propsTab, const std::vector<Quillamor::API::GameProductReply::IAPInfo>& products) {
    Panel panel = PanelOf(propsTab);
    DestroySlots(world(), panel.slots);
    for (size_t i = 0; i < products.size(); ++i) {
        auto* slot = InstantiateSlot<Slot>(world(), _propSlotPrefab, panel.container, "booster slot");
        if (slot == nullptr) return;
        const auto& product = products[i];
        Slot::Data data;
        data._propIndex = static_cast<int32_t>(i);
        data._titleSprite = panel.title;
        // A list longer than the factor pictures leaves its extra slots without one.
        data._factorSprite = i < _bufferFactorSprites.size() ? _bufferFactorSprites[i] : nullptr;
        data._propsType = propsTab;
        data._assetTypeCode = product.assetTypeCode;
        data._assetDesFactor = product.factor;
        data._isHotSelling = IsTrueFlag(product.hotSelling);
        data._isAdminChoice = IsTrueFlag(product.adminChoice);
        slot->_storePropsPopupUI = this;
        slot->Init(data, product);
        panel.slots.push_back(slot);
    }
}

UIPopupStore_PropsTab::Slot* UIPopupStore_PropsTab::SlotAt(const Panel& panel, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= panel.slots.size()) return nullptr;
    return panel.slots[static_cast<size_t>(index)].Get();
}

void UIPopupStore_PropsTab::SelectPropsBuffer(int32_t bufferIndex, PropsTab propsTab) {
    Panel panel = PanelOf(propsTab);
    Slot* chosen = SlotAt(panel, bufferIndex);
    if (chosen == nullptr) {
        if (panel.description) panel.description->text.clear();
        return;
    }
    if (Slot* previous = SlotAt(panel, panel.highlight)) previous->SetBackground(_propSlotBgNormalSprite);
    panel.highlight = bufferIndex;
    if (panel.description) panel.description->text = chosen->_cashedData._assetDesFactor;
    chosen->SetBackground(_propSlotBgHighlightSprite);
}

void UIPopupStore_PropsTab::TogglePropsPanel(PropsTab propsTab) {
    for (size_t i = 0; i < _propsTabPanel.size(); ++i)
        if (_propsTabPanel[i]) _propsTabPanel[i]->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(propsTab));
    const bool reward = propsTab == PropsTab::PropsReward;
    Tint(_switchExpPanelBtn, reward ? kWhite : kGray);
    Tint(_switchRewardPanelBtn, reward ? kGray : kWhite);
}

}  // namespace Quillamor::UIs
