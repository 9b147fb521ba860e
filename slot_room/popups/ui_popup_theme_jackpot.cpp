#include "slot_room/popups/ui_popup_theme_jackpot.h"

#include <string>

#include "core/debug/game_log.h"
#include "platform/data/try_parse.h"

namespace Quillamor::UIs {

void UIPopupThemeJackpot::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupThemeJackpot> data) {
    Base::OnEnter(std::move(data));
    const auto& jackpot = Data() ? Data()->_themeJackpot : nullptr;
    if (jackpot == nullptr)
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "The theme jackpot popup has no jackpot to show");
    if (_countingText) _countingText->SetCountingText(jackpot ? jackpot->amount : "0", false, "");
    int32_t tier = 0;
    if (jackpot) quill::data::TryParse(jackpot->number, tier);
    ShowTierLayer(tier);
    Invoke("OnExit", kCloseSeconds);
}

void UIPopupThemeJackpot::ShowTierLayer(int32_t tier) {
    if (tier < 0 || static_cast<size_t>(tier) >= jackpotLayerList.size() || !jackpotLayerList[static_cast<size_t>(tier)]) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI,
                                      "The theme jackpot popup has no layer for tier " + std::to_string(tier));
        return;
    }
    curJackpotLayer = jackpotLayerList[static_cast<size_t>(tier)];
    curJackpotLayer->SetActive(true);
}

void UIPopupThemeJackpot::Fields(quill::engine::FieldVisitor& v) {
    Base::Fields(v);
    v("_countingText", _countingText);
    v("jackpotImages", jackpotImages);
    v("img_title", img_title);
    v("jackpotLayerList", jackpotLayerList);
    v("curJackpotLayer", curJackpotLayer);
}

}  // namespace Quillamor::UIs
