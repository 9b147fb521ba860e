#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "features/boosters/data_ui_popup_props.h"
#include "features/boosters/event_ui_popup_props_props_select_btn.h"
#include "features/boosters/ui_popup_props_type.h"
#include "features/boosters/ui_popup_props_used_asset_effect_count_down_text.h"
#include "platform/data/decimal.h"
#include "platform/engine/handles.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "server/records/game_product_reply.h"

namespace Quillamor::UIs {

// The boosters: a panel of reward and one of experience boosters, each a slot per catalogue
// product with the number owned; a slot is selected, used, or while it runs, cancelled. A running
// booster counts down in its slot and in its panel, and its end rebuilds the panels.
class UIPopupProps : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupProps> {
    QUILL_COMPONENT(UIPopupProps)
public:
    using UIPopupPropsType = Quillamor::UIs::UIPopupPropsType;
    using Record = Quillamor::Data::UIPopups::DataUIPopupProps;
    using Slot = Quillamor::Events::EventUIPopupProps_PropsSelectBtn;
    using Sprite = std::shared_ptr<quill::ui::Sprite>;
    using Product = Quillamor::API::GameProductReply::IAPInfo;
    using CountDown = UIPopupProps_UsedAssetEffectCountDownText;

    quill::engine::ObjectRef _rewardBuffPanel;
    quill::engine::ObjectRef _expBuffPanel;
    UIPopupPropsType _curPopupUIPropsType = UIPopupPropsType::None;
    quill::engine::Ref<CountDown> _expCountDownText;
    quill::engine::Ref<CountDown> _rewardCountDownText;
    quill::engine::Ref<quill::ui::Button> _switchExpPanelBtn;
    quill::engine::Ref<quill::ui::Button> _switchRewardPanelBtn;
    quill::engine::Ref<quill::ui::Text> _curRewardDescBufferFactorText;
    quill::engine::Ref<quill::ui::Text> _curExpDescBufferFactorText;
    std::vector<Sprite> _bufferFactorSprites;  // by slot index, shared by both panels
    Sprite _rewardBufferTitleSprite;
    Sprite _expBufferTitleSprite;
    Sprite _propSlotBgNormalSprite;
    Sprite _propSlotBgHighlightSprite;
    Sprite _propSlotBgUseSprite;
    Sprite _propSlotBgCancelSprite;
    Sprite _propSlotBgBuySprite;
    int _curRewardBufferHighLightIndex = 0;
    int _curExpBufferHighLightIndex = 0;
    int _curRewardBufferUseIndex = 0;
    int _curExpBufferUseIndex = 0;
    quill::engine::Ref<Slot> _propSlotPrefab;
    quill::engine::ObjectRef _rewardSlotContainer;
    quill::engine::ObjectRef _expSlotContainer;
    std::vector<quill::engine::Ref<Slot>> _rewardSlotInstances;
    std::vector<quill::engine::Ref<Slot>> _expSlotInstances;

    void OnEnter(std::shared_ptr<Record> data) override;
    // Enters again with the same record: both panels from the stores, the panel shown kept.
    void Refresh();
    void TogglePropsPanel(UIPopupPropsType type);
    void SelectPropsBuffer(int index, UIPopupPropsType type);
    void SelectPropsBuffer(int index) { SelectPropsBuffer(index, _curPopupUIPropsType); }
    void UsePropsBuffer(int index);
    void PrepareRewardPanel();
    void PrepareExpPanel();
    Slot* CreatePropSlotPrefab(int index, const Sprite& titleSprite, quill::engine::GameObject* parent,
                               const quill::data::Decimal& amount, UIPopupPropsType type, bool isUsing, const Product& product);
    void CleanUpBeforeExit() override;

    // The catalogue's boosters of that kind; empty without a catalogue.
    static const std::vector<Product>& PropsProducts(UIPopupPropsType type);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    struct Panel {
        std::vector<quill::engine::Ref<Slot>>* slots;
        int* highlightIndex;
        int* useIndex;
        quill::engine::Ref<quill::ui::Text>* description;
        quill::engine::Ref<CountDown>* countDown;
        Sprite* titleSprite;
        quill::engine::ObjectRef* container;
    };
    // The fields of that kind's panel; null for any other kind.
    std::optional<Panel> PanelOf(UIPopupPropsType type);
    void PreparePanel(UIPopupPropsType type);
    void FollowCountDown(const std::string& assetTypeCode, CountDown* panelCountDown, Slot& slot);
    static Slot* SlotAt(const Panel& panel, int index);
    static void Tint(const quill::engine::Ref<quill::ui::Button>& button, bool shown);
};

}  // namespace Quillamor::UIs
