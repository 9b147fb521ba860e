#include "features/store/ui_popup_store_vip_tab_vip_benefit.h"

#include <algorithm>

#include "platform/ui/canvas_updater.h"

namespace Quillamor::UIs {

void UIPopupStore_VIPTab_VIPBenefit::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_highLightRefPoints", _highLightRefPoints);
    v("_highLightImg", _highLightImg);
}

void UIPopupStore_VIPTab_VIPBenefit::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupStore_VIPTab_VIPBenefit> data) {
    GenericUIPopup::OnEnter(std::move(data));
    if (!_highLightImg) return;
    quill::engine::GameObject* point = nullptr;
    if (Data() != nullptr && !_highLightRefPoints.empty()) {
        const int64_t last = static_cast<int64_t>(_highLightRefPoints.size()) - 1;
        point = _highLightRefPoints[static_cast<size_t>(std::clamp<int64_t>(int64_t{Data()->_vipLv} - 1, 0, last))].Get();
    }
    if (point == nullptr) {
        _highLightImg->gameObject()->SetActive(false);
        return;
    }
    // The points (and the highlight, once shown) sit where the layout puts them: lay it out first so
    // that the positions are current and the move is not laid over.
    _highLightImg->gameObject()->SetActive(true);
    quill::ui::UpdateCanvases(world());
    _highLightImg->gameObject()->SetPosition(point->position());
}

}  // namespace Quillamor::UIs
