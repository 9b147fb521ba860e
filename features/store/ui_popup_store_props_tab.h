#pragma once

#include <array>
#include <memory>
#include <vector>

#include "features/store/event_ui_popup_store_props_select_btn.h"
#include "features/store/ui_popup_store_base_tab.h"
#include "features/store/ui_popup_store_props_tab_type.h"
#include "platform/engine/template.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// The boosters for sale: a panel of reward boosters and one of experience boosters, one slot per
// catalogue product, one slot of each highlighted with its description.
class UIPopupStore_PropsTab : public UIPopupStore_BaseTab {
    QUILL_COMPONENT(UIPopupStore_PropsTab)
public:
    using PropsTab = UIPopupStorePropsTab;
    using Slot = Quillamor::Events::EventUIPopupStore_PropsSelectBtn;
    using Sprite = std::shared_ptr<quill::ui::Sprite>;

    std::vector<quill::engine::ObjectRef> _propsTabPanel;  // indexed by PropsTab
    quill::engine::Ref<quill::ui::Button> _switchExpPanelBtn;
    quill::engine::Ref<quill::ui::Button> _switchRewardPanelBtn;
    quill::engine::Ref<quill::ui::Text> _curRewardDescBufferFactorText;
    quill::engine::Ref<quill::ui::Text> _curExpDescBufferFactorText;
    std::shared_ptr<quill::engine::Template> _propSlotPrefab;
    quill::engine::ObjectRef _rewardSlotContainer;
    quill::engine::ObjectRef _expSlotContainer;
    std::vector<quill::engine::Ref<Slot>> _rewardSlotInstances;
    std::vector<quill::engine::Ref<Slot>> _expSlotInstances;
    std::vector<Sprite> _bufferFactorSprites;  // one per slot position
    Sprite _rewardBufferTitleSprite;
    Sprite _expBufferTitleSprite;
    Sprite _propSlotBgNormalSprite;
    Sprite _propSlotBgHighlightSprite;
    PropsTab _curPopupUIPropsType = PropsTab::PropsReward;  // held, not read here
    int32_t _curRewardBufferHighLightIndex = 0;
    int32_t _curExpBufferHighLightIndex = 0;
    int32_t _curRewardBufferUseIndex = 0;
    int32_t _curExpBufferUseIndex = 0;

    void Init(const std::vector<Quillamor::API::GameProductReply::IAPInfo>& iapInfo, UIPopupStore* storePopup) override;
    void TogglePropsPanel(PropsTab propsTab);
    // Highlights a slot of a panel and shows its description; a panel without that slot keeps
    // its highlight where it was and shows nothing.
    void SelectPropsBuffer(int32_t bufferIndex, PropsTab propsTab);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    struct Panel {
        std::vector<quill::engine::Ref<Slot>>& slots;
        quill::engine::GameObject* container;
        const Sprite& title;
        int32_t& highlight;
        quill::engine::Ref<quill::ui::Text>& description;
    };
    Panel PanelOf(PropsTab propsTab);
    void BuildPanel(PropsTab propsTab, const std::vector<Quillamor::API::GameProductReply::IAPInfo>& products);
    static Slot* SlotAt(const Panel& panel, int32_t index);
};

}  // namespace Quillamor::UIs
