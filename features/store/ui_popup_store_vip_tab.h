#pragma once

#include <memory>
#include <vector>

#include "features/store/event_ui_popup_store_vip_item_select_btn.h"
#include "features/store/ui_popup_store_base_tab.h"
#include "platform/engine/template.h"
#include "platform/ui/image.h"
#include "server/ties/player_progress_bar.h"

class PlayerData;

namespace Quillamor::UIs {

// The VIP points for sale, with the player's VIP progress and the badges of the VIP level and the
// next one.
class UIPopupStore_VipTab : public UIPopupStore_BaseTab {
    QUILL_COMPONENT(UIPopupStore_VipTab)
public:
    using Item = Quillamor::Events::EventUIPopupStore_VIPItemSelectBtn;

    std::vector<quill::engine::Ref<Item>> _vipItemsInstances;
    std::shared_ptr<quill::engine::Template> _vipItemtPrefab;
    quill::engine::ObjectRef _vipItemContainer;
    quill::engine::Ref<Quillamor::Mgrs::PlayerProgressBar> _vipProgressUI;
    quill::engine::Ref<quill::ui::Image> _currentVIPHeadBorder;
    quill::engine::Ref<quill::ui::Image> _nextVIPHeadBorder;
    quill::engine::Ref<UIPopupStore> _storePopup;

    void Init(const std::vector<Quillamor::API::GameProductReply::IAPInfo>& iapInfo, UIPopupStore* storePopup) override;
    // The badge of VIP level `level` from the player store's badges (the first below level 1, the
    // last above the last); hidden when there is none.
    static void ShowBadgeOfLevel(quill::ui::Image* image, int32_t level);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void BuildItems();
    void ShowPlayer(const PlayerData* player);
};

}  // namespace Quillamor::UIs
