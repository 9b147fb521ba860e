#include "features/daily_rewards/ui_popup_level_up_info_box_prefab.h"

#include "core/bundles/asset_bundle_mgr.h"
#include "core/bundles/game_config.h"
#include "features/daily_rewards/event_ui_popup_level_up_colllect_btn.h"
#include "features/daily_rewards/ui_popup_level_up_info_box_prefab_unlock_image.h"
#include "platform/data/decimal.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {
namespace {

constexpr float kFirstIconSeconds = 0.2f;
constexpr float kIconSeconds = 0.1f;

std::shared_ptr<quill::ui::Sprite> CasinoIcon(const std::string& casinoId) {
    auto* bundles = Quillamor::Mgrs::AssetBundleMgr::instance();
    const std::shared_ptr<GameConfig> config = bundles != nullptr ? bundles->GetGameConfigAB() : nullptr;
    return config ? config->getIconByID(casinoId) : nullptr;
}

}  // namespace

std::string LevelUpRewardText(const Quillamor::API::CreateSlotBetReply::LevelUpGift& gift) {
    quill::data::Decimal amount;
    if (!gift.assets.empty()) quill::data::TryParse(gift.assets.front().amount, amount);
    return amount.ToStringN(0);
}

void UIPopupLevelUp_InfoBoxPrefab::Init(UIPopupLevelUp* popup, const LevelUpGift& gift) {
    if (_collectBtn) _collectBtn->Init(popup);
    if (_lvNumberTxt) _lvNumberTxt->text = gift.levelNumber;
    if (_lvUpRewardAmtTxt) _lvUpRewardAmtTxt->text = LevelUpRewardText(gift);
    if (gift.unlockGameCasinoId.empty()) return;
    if (_unlockedCasinoContainer) _unlockedCasinoContainer->SetActive(true);
    StartRoutine(ShowUnlockedCasinos(gift.unlockGameCasinoId));
}

quill::engine::Routine UIPopupLevelUp_InfoBoxPrefab::ShowUnlockedCasinos(std::vector<std::string> casinoIds) {
    co_await quill::engine::WaitForSeconds{kFirstIconSeconds};
    if (!_unlockImagePrefab) co_return;
    for (const std::string& casinoId : casinoIds) {
        quill::engine::GameObject* object = world().Instantiate(*_unlockImagePrefab->gameObject(), _unlockImagePrefab->gameObject()->parent());
        object->transform().localScale = {1, 1, 1};
        auto* image = object->GetComponent<UIPopupLevelUp_InfoBoxPrefab_UnlockImage>();
        image->Init(CasinoIcon(casinoId));
        object->SetActive(true);
        _unlockImages.emplace_back(image);
        co_await quill::engine::WaitForSeconds{kIconSeconds};
    }
}

void UIPopupLevelUp_InfoBoxPrefab::Fields(quill::engine::FieldVisitor& v) {
    v("_lvUpRewardAmtTxt", _lvUpRewardAmtTxt);
    v("_lvNumberTxt", _lvNumberTxt);
    v("_collectBtn", _collectBtn);
    v("_animator", _animator);
    v("_unlockedCasinoContainer", _unlockedCasinoContainer);
    v("_unlockImagePrefab", _unlockImagePrefab);
}

}  // namespace Quillamor::UIs
