#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "slot_room/popups/ui_popup_pay_table.h"
#include "slot_room/popups/ui_popup_tournament_reward.h"
#include "slot_room/popups/ui_popup_weekly_jackpot.h"
#include "slot_room/popups/ui_popup_win_effect.h"
#include "tests/app/popups/result_popups_fixture.h"
#include "tests/support/screenshot.h"

namespace Quillamor::App::Testing {
namespace {

using namespace Quillamor::Data::UIPopups;
using quill::test::Hex;
using quill::test::Near;

// Each result popup as the player sees it at the game's screen, saved for a person to look at:
// its window is drawn in the window's colour and its close button (or the collect button) where
// its tree puts it, over the dimmed screens.
class ResultPopupPictures : public ResultPopupsTest {
protected:
    quill::render::FontLibrary fonts;

    // `windowShows`: no effect covers the window's top left corner.
    void Shoot(const std::string& name, const std::function<void()>& open, float seconds, bool windowShows = true) {
        open();
        ASSERT_NE(Shown(), nullptr) << name << "\n" << log.Text();
        RunFor(seconds);
        quill::render::Frame frame = quill::render::RenderScreen(*world, fonts);
        quill::test::SaveScreenshot(frame, name);
        for (const char* part : {"Window", "Window/Close"}) {
            if (!windowShows && std::string(part) == "Window") continue;
            auto* image = Shown()->gameObject()->Find(part)->GetComponent<quill::ui::Image>();
            const quill::ui::Rect rect = image->gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect();
            const quill::ui::Vec2 inside{rect.min.x + 6, rect.max().y - 6};
            EXPECT_TRUE(Near(frame.PixelAt(inside), quill::render::PackArgb(image->color()), 3))
                << name << " " << part << ": " << Hex(frame.PixelAt(inside));
        }
        ASSERT_TRUE(TapClose());
        RunFor(4.2f);
    }
};

TEST_F(ResultPopupPictures, EveryResultPopupIsDrawnWhereItsTreePutsIt) {
    Shoot("result_win_effect_mega", [this] {
        auto record = std::make_shared<DataUIPopupWinEffect>();
        record->_payAmount = 98765432;
        record->_winEffectIndex = 3;
        Open(Quillamor::Mgrs::PopUpUIType::WinEffect, {}, record);
    }, 2, false);  // the light sheet covers the window
    Shoot("result_bonus_title", [this] { Open(Quillamor::Mgrs::PopUpUIType::BonusTitle, {}); }, 0.5f);
    Shoot("result_bonus_total", [this] {
        StoreSpinResult("0", "4200000");
        Open(Quillamor::Mgrs::PopUpUIType::BonusReward, {});
    }, 2);
    Shoot("result_free_spin_banner", [this] { Open(Quillamor::Mgrs::PopUpUIType::FreeSpinPopUp, {}); }, 0.5f);
    Shoot("result_free_spin_total", [this] {
        room->accumulatedScatterAmount = 1250000;
        Open(Quillamor::Mgrs::PopUpUIType::FreeSpinReward, {});
    }, 2);
    Shoot("result_theme_jackpot", [this] {
        auto jackpot = std::make_shared<Quillamor::API::CreateSlotBetReply::ThemeJackpot>();
        jackpot->number = "1";
        jackpot->amount = "12500000";
        Open(Quillamor::Mgrs::PopUpUIType::ThemeJackpot, {}, jackpot);
    }, 2);
    Shoot("result_tournament_reward_rank_7", [this] {
        auto record = std::make_shared<DataUIPopupTournamentReward>();
        record->rank = "7";
        record->amount = 2500000;
        record->_confirmDelegate = [] {};
        Open(Quillamor::Mgrs::PopUpUIType::TournamentReward, {}, record);
    }, 0.5f);
    Shoot("result_weekly_jackpot_rank_1", [this] {
        auto record = std::make_shared<DataUIPopupWeeklyJacpot>();
        record->rank = "1";
        record->amount = "50000000";
        record->_confirmDelegate = [] {};
        Open(Quillamor::Mgrs::PopUpUIType::WeeklyJackpotResult, {}, record);
    }, 0.5f);
    Shoot("result_top5_three_rows", [this] {
        auto reply = std::make_shared<Quillamor::API::PlayerRankingReply::ResponseData>();
        for (const char* name : {"Ada Lovelace", "Bo", "<i>Cy</i>"}) {
            auto& row = reply->top5Rank.emplace_back();
            row.nickname = name;
            row.rank = std::to_string(reply->top5Rank.size());
            row.totalGainAmount = std::to_string(9000000 / reply->top5Rank.size());
            row.megaJackpot = "2500000";
        }
        reply->selfWeekRank.nickname = "Me";
        reply->selfWeekRank.rank = "42";
        reply->selfWeekRank.totalGainAmount = "7770";
        reply->selfWeekRank.megaJackpot = "0";
        reply->weekRankDate = "2027/01/04 - 2027/01/10";
        playerMgr->_playerRankingHandler->_playerRankingInfo = reply;
        Open(Quillamor::Mgrs::PopUpUIType::Top5Players, {});
    }, 0.5f);
    for (int page = 0; page < 2; ++page) {
        Shoot("result_pay_table_page_" + std::to_string(page + 1), [this, page] {
            auto theme = std::make_shared<SceneSlotConfig>("theme");
            for (int i = 0; i < 7; ++i) theme->_slotSprites.push_back(std::make_shared<quill::ui::Sprite>("s", quill::engine::Vec2{64, 64}));
            theme->_wildSprites = {{std::make_shared<quill::ui::Sprite>("w", quill::engine::Vec2{64, 64}), {}}};
            theme->_scatterSprites = theme->_wildSprites;
            theme->_bonusSprites = theme->_wildSprites;
            roomTheme->theme = theme;
            auto odds = std::make_shared<Quillamor::API::IconsDetailReply::ResponseData>();
            odds->wild.push_back({"2000", "400", "80", "10", "Wild stands for every symbol", "21"});
            odds->normal.assign(7, {"300", "60", "20", "0", "", "6"});
            gameMgr->_casinoIconsDetailHandler->_casinoIconDetailInfo = odds;
            Open(Quillamor::Mgrs::PopUpUIType::PayTable, {});
            for (int i = 0; i < page; ++i) ShownAs<Quillamor::UIs::UIPopupPayTable>()->GoToNextPage();
        }, 0.2f);
    }
}

}  // namespace
}  // namespace Quillamor::App::Testing
