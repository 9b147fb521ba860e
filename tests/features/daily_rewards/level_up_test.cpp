#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/bundles/game_config.h"
#include "core/ui/ui_mgr.h"
#include "features/daily_rewards/event_ui_popup_level_up_colllect_btn.h"
#include "features/daily_rewards/ui_popup_level_up.h"
#include "features/daily_rewards/ui_popup_level_up_info_box_prefab.h"
#include "features/daily_rewards/ui_popup_level_up_info_box_prefab_unlock_image.h"
#include "platform/engine/game_object.h"
#include "platform/render/ui_renderer.h"
#include "tests/features/inbox/inbox_scene.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Testing {
namespace {

using Record = Quillamor::Data::UIPopups::DataUIPopupLevelUp;
using Gift = Record::LevelUpGift;

Gift LevelGift(const std::string& level, const std::string& amount, std::vector<std::string> casinos = {}) {
    Gift gift;
    gift.levelNumber = level;
    if (!amount.empty()) gift.assets.push_back({amount, "CHIP"});
    gift.unlockGameCasinoId = std::move(casinos);
    return gift;
}

// The level-up popup from its template in the system holder, entered with `gifts` as the spin
// lifecycle opens it: no close callback.
class LevelUpTest : public InboxSceneTest {
protected:
    quill::render::FontLibrary fonts;

    UIs::UIPopupLevelUp* Enter(std::vector<Gift> gifts) {
        quill::engine::GameObject* object =
            world.Instantiate(*popups->_popupUIPrefabContainer._popupUILevelUp, popups->_popupUISystemHolder.Get());
        auto* popup = object->GetComponent<UIs::UIPopupLevelUp>();
        auto record = std::make_shared<Record>();
        record->_lvUpGifts = std::make_shared<std::vector<Gift>>(std::move(gifts));
        popup->OnEnter(record);
        popupObject = object;
        return popup;
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    bool Closed() const { return !popupObject; }

    quill::engine::ObjectRef popupObject;
};

TEST_F(LevelUpTest, ThreeGiftsShowOneBoxAtATimeEachGoingOnAfterTenSecondsOrAtOnceOnATap) {
    auto* popup = Enter({LevelGift("5", "100000"), LevelGift("6", "250000.5"), LevelGift("7", "")});
    UIs::UIPopupLevelUp_InfoBoxPrefab* first = popup->CurrentInfoBox();
    ASSERT_NE(first, nullptr) << log.Text();
    Step(1);
    EXPECT_EQ(first->_lvNumberTxt->text, "5");
    EXPECT_EQ(first->_lvUpRewardAmtTxt->text, "100,000");
    EXPECT_TRUE(first->_animator->GetCurrentAnimatorStateInfo(0).IsName("OnEnter"));
    StepSeconds(1.0f);
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "level_up_box");
    StepSeconds(8.8f);
    EXPECT_EQ(popup->CurrentInfoBox(), first);
    StepSeconds(0.4f);  // ten seconds: the box closes, the next comes 0.8 s later
    EXPECT_TRUE(first->_collectBtn->isFired);
    StepSeconds(0.9f);
    UIs::UIPopupLevelUp_InfoBoxPrefab* second = popup->CurrentInfoBox();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->_lvNumberTxt->text, "6");
    EXPECT_EQ(second->_lvUpRewardAmtTxt->text, "250,001");
    StepSeconds(0.5f);
    ASSERT_TRUE(Tap(*second->_collectBtn.Get()));
    EXPECT_TRUE(second->_collectBtn->isFired);
    StepSeconds(0.9f);
    UIs::UIPopupLevelUp_InfoBoxPrefab* third = popup->CurrentInfoBox();
    ASSERT_NE(third, second);
    EXPECT_EQ(third->_lvNumberTxt->text, "7");
    EXPECT_EQ(third->_lvUpRewardAmtTxt->text, "0");  // a gift without assets
    EXPECT_EQ(popup->PopIndex(), 3);
    // The tapped box's ten seconds pass with nothing more: the third box stays.
    StepSeconds(8.0f);
    EXPECT_EQ(popup->CurrentInfoBox(), third);
    ASSERT_TRUE(Tap(*third->_collectBtn.Get()));
    StepSeconds(1.0f);
    EXPECT_TRUE(Closed());
}

TEST_F(LevelUpTest, TwoUnlockedCasinosEnterWithUnlockAndShowTheirIconsOneWithoutAnIcon) {
    auto config = std::make_shared<GameConfig>("GameConfig");
    auto icon = std::make_shared<quill::ui::Sprite>("casino_101_icon", quill::engine::Vec2{100, 100});
    config->_casinoIconSprites.push_back({"101", icon});
    Quillamor::Mgrs::AssetBundleMgr::instance()->_gameConfig = config;
    auto* popup = Enter({LevelGift("10", "500000", {"101", "999"})});
    UIs::UIPopupLevelUp_InfoBoxPrefab* box = popup->CurrentInfoBox();
    ASSERT_NE(box, nullptr) << log.Text();
    Step(1);
    EXPECT_TRUE(box->_animator->GetCurrentAnimatorStateInfo(0).IsName("OnEnterWithUnlock"));
    EXPECT_TRUE(box->_unlockedCasinoContainer->activeSelf());
    StepSeconds(0.13f);
    EXPECT_TRUE(box->UnlockImages().empty());
    StepSeconds(0.1f);
    ASSERT_EQ(box->UnlockImages().size(), 1u);
    StepSeconds(0.1f);
    ASSERT_EQ(box->UnlockImages().size(), 2u);
    EXPECT_EQ(box->UnlockImages()[0]->_unlockCasinoImg->sprite, icon);
    EXPECT_EQ(box->UnlockImages()[1]->_unlockCasinoImg->sprite, nullptr);
    EXPECT_TRUE(box->UnlockImages()[1]->gameObject()->activeSelf());
    StepSeconds(0.5f);
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "level_up_box_unlocked");
}

TEST_F(LevelUpTest, NoGiftsCloseThePopupAtOnce) {
    Enter({});
    Step(2);
    EXPECT_TRUE(Closed());
}

}  // namespace
}  // namespace Quillamor::Testing
