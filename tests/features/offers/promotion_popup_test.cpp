#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_mgr.h"
#include "core/popups/content_template.h"
#include "core/popups/instantiate_popup.h"
#include "features/wheel/data_ui_popup_wheel.h"
#include "features/wheel/ui_popup_wheel.h"
#include "server/requests/catalogue/api_get_promotion_info.h"
#include "server/requests/player/api_get_player_inbox.h"
#include "server/requests/social/api_put_redeem.h"
#include "server/state/game_mgr.h"
#include "server/state/game_mgr_promotion_info_handler.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "tests/features/offers/offers_fixture.h"
#include "tests/support/digit_sum.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Offers::Testing {
namespace {

using Quillamor::Mgrs::PopUpUIType;
using Quillamor::UIs::UIPopupPromotion;
using PromotionInfo = Quillamor::API::PromotionInfoReply::PromotionInfo;
using PurchaseAnswer = quill::sdk::Answer<quill::sdk::NoData, quill::sdk::PurchaseFailureReason>;
using AppRequestAnswer = quill::sdk::Answer<std::vector<std::string>>;
using LoginAnswer = quill::sdk::Answer<quill::sdk::FacebookAccessToken>;

constexpr const char* kProduct = "quill.chip.small";

// One row: the promotion, what the stand-ins answer, and how it ends after a tap on the confirm
// button.
struct Row {
    const char* what;
    const char* type;
    const char* code;
    const char* product;
    std::function<void(OffersTest&)> script;  // may be empty
    bool open;           // the popup still shows
    int finished, ignored, closed;
    bool confirmAfter;   // the confirm button takes taps again
    PopUpUIType opened;  // what the factory was asked for (None: nothing)
};

class PromotionTable : public OffersTest {
protected:
    void Run(const Row& row) {
        SCOPED_TRACE(row.what);
        factory->requests.clear();
        auto ends = std::make_shared<Ends>();
        UIPopupPromotion* promotion = OpenPromotion(Promotion(row.type, row.code, row.product), ends);
        ASSERT_NE(promotion, nullptr) << log.Text();
        quill::engine::Ref<Quillamor::UIs::UIPopupBase> open(promotion);
        if (row.script) row.script(*this);
        ASSERT_TRUE(Tap(*promotion->confirmButton->gameObject()));
        SettlePosts();
        SettleFrames(30);
        EXPECT_EQ(IsOpen(open), row.open) << log.Text();
        EXPECT_EQ(ends->finished, row.finished);
        EXPECT_EQ(ends->ignored, row.ignored);
        EXPECT_EQ(ends->closed, row.closed);
        if (row.open) {
            EXPECT_EQ(promotion->confirmButton->CanClick(), row.confirmAfter);
        }
        std::vector<PopUpUIType> asked;
        for (const auto& request : factory->requests) asked.push_back(request.type);
        EXPECT_EQ(asked, row.opened == PopUpUIType::None ? std::vector<PopUpUIType>{} : std::vector<PopUpUIType>{row.opened});
        if (IsOpen(open)) promotion->OnExit();
        SettleFrames(2);
    }
};

TEST_F(PromotionTable, TheConfirmButtonLeadsToThePromotionsTarget) {
    auto& fb = sdk->facebook();
    auto invite = [&fb](AppRequestAnswer answer) { return [&fb, answer](OffersTest&) { fb.ScriptAppRequest(answer); }; };
    const Row rows[] = {
        {"a popup: the store", "0", "8", "", {}, false, 1, 0, 1, false, PopUpUIType::Store},
        {"no target: closes plainly", "0", "", "", {}, false, 0, 0, 1, false, PopUpUIType::None},
        {"no popup type: closes plainly", "0", "34", "", {}, false, 0, 0, 1, false, PopUpUIType::None},
        {"a product, bought", "0", "", kProduct, {}, false, 1, 0, 1, false, PopUpUIType::None},
        {"a product, refused", "0", "", kProduct,
         [this](OffersTest&) { store().ScriptPurchase(PurchaseAnswer::Cancel()); }, true, 0, 0, 0, true, PopUpUIType::None},
        {"sign-in cancelled", "0", "33", "", [&fb](OffersTest&) { fb.ScriptLogin(LoginAnswer::Cancel()); }, true, 0, 0, 0, true,
         PopUpUIType::None},
        {"invitation failed", "0", "36", "", invite(AppRequestAnswer::Fail("dialog failed")), true, 0, 0, 0, true, PopUpUIType::None},
        {"invitation cancelled", "0", "36", "", invite(AppRequestAnswer::Cancel()), true, 0, 0, 0, true, PopUpUIType::None},
        {"invitation to nobody", "0", "36", "", invite(AppRequestAnswer::Succeed({})), true, 0, 0, 0, true, PopUpUIType::None},
        {"invitation sent", "0", "36", "", invite(AppRequestAnswer::Succeed({"a", "b"})), false, 0, 0, 1, false, PopUpUIType::None},
        {"type 1: nothing", "1", "8", "", {}, true, 0, 0, 0, false, PopUpUIType::None},
        {"type not a number: nothing", "POPUP", "8", "", {}, true, 0, 0, 0, false, PopUpUIType::None},
    };
    for (const Row& row : rows) Run(row);
    auto posts = server.Requests(Path("slot/api/player/friends/invite/"));
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, R"({"fbIdList":["a","b"]})");
    EXPECT_TRUE(log.Contains("Close with finished pormotion")) << log.Text();
}

// The stand-in server's promotions, one per kind of target, as the popup reads them from the
// server's reply.
TEST_F(PromotionTable, TheServersPromotionsLeadWhereTheirCodesSay) {
    auto* game = Quillamor::Mgrs::GameMgr::instance();
    auto* handler = game->gameObject()->AddComponent<Quillamor::Mgrs::GameMgr_PromotionInfoHandler>();
    game->_promotionInfoHandler = handler;
    apiMgr->_apiMethods._apiGetPromotionList = AddTemplate<Quillamor::API::APIGetPromotionInfo>();
    auto outcome = Record(false);
    Quillamor::API::APIGetPromotionInfo::PrepareAPI(
        Quillamor::API::APIGetPromotionInfo::Template(apiMgr->_apiMethods._apiGetPromotionList), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0 && handler->responseData() != nullptr; })) << log.Text();
    auto served = [&](const std::string& id) {
        for (const auto& p : handler->responseData()->promotion)
            if (p.promotionId == id) return std::make_shared<PromotionInfo>(p);
        ADD_FAILURE() << "the server has no promotion " << id;
        return std::make_shared<PromotionInfo>();
    };
    struct Served {
        const char* id;
        quill::engine::Color label;
        quill::ui::Vec2 place;
        PopUpUIType opened;
        bool open;
    };
    const Served rows[] = {
        {"601", {1, 0, 0, 1}, {120, -200}, PopUpUIType::Store, false},
        {"604", {0, 0, 0, 1}, {0, -350}, PopUpUIType::None, false},
        {"605", {1, 1, 1, 1}, {0, -350}, PopUpUIType::None, false},
        {"606", {1, 1, 1, 1}, {0, -350}, PopUpUIType::None, true},
        {"607", {1, 1, 1, 1}, {0, -350}, PopUpUIType::DailyWheel, true},
    };
    for (const Served& row : rows) {
        SCOPED_TRACE(row.id);
        factory->requests.clear();
        auto ends = std::make_shared<Ends>();
        UIPopupPromotion* promotion = OpenPromotion(served(row.id), ends);
        ASSERT_NE(promotion, nullptr) << log.Text();
        quill::engine::Ref<Quillamor::UIs::UIPopupBase> open(promotion);
        EXPECT_EQ(promotion->confirmButton->txt_btnName->color(), row.label);
        EXPECT_EQ(promotion->confirmButton->GetComponent<quill::ui::RectTransform>()->anchoredPosition, row.place);
        ASSERT_TRUE(Tap(*promotion->confirmButton->gameObject()));
        SettlePosts();
        SettleFrames(30);
        EXPECT_EQ(IsOpen(open), row.open);
        std::vector<PopUpUIType> asked;
        for (const auto& request : factory->requests) asked.push_back(request.type);
        EXPECT_EQ(asked, row.opened == PopUpUIType::None ? std::vector<PopUpUIType>{} : std::vector<PopUpUIType>{row.opened});
        if (row.opened == PopUpUIType::DailyWheel) {
            auto wheel = std::dynamic_pointer_cast<Quillamor::Data::UIPopups::DataUIPopupWheel>(factory->requests[0].data);
            ASSERT_NE(wheel, nullptr);
            EXPECT_EQ(wheel->roulettePromotionDetail->asset.size(), 2u);
        }
        if (IsOpen(open)) promotion->OnExit();
        SettleFrames(2);
    }
}

// The server's wheel promotion: its confirm opens the wheel in Event mode, which turns to the
// promotion's segment, redeems the promotion's gift by itself and closes, and the promotion ends
// as finished.
TEST_F(PromotionTable, TheServersWheelPromotionRunsItsWheelToTheEnd) {
    auto* game = Quillamor::Mgrs::GameMgr::instance();
    auto* handler = game->gameObject()->AddComponent<Quillamor::Mgrs::GameMgr_PromotionInfoHandler>();
    game->_promotionInfoHandler = handler;
    auto* players = Quillamor::Mgrs::PlayerMgr::instance();
    players->_playerInboxHandler = players->gameObject()->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerInboxHandler>();
    auto& m = apiMgr->_apiMethods;
    m._apiGetPromotionList = AddTemplate<Quillamor::API::APIGetPromotionInfo>();
    m._apiPutRedeem = AddTemplate<Quillamor::API::APIPutRedeem>();
    m._apiGetPlayerInbox = AddTemplate<Quillamor::API::APIGetPlayerInbox>();
    auto wheelTemplate = Quillamor::Mgrs::LoadContentTemplate(world, "UIPopupWheel", "popups/UIPopupWheel.template.json");
    ASSERT_NE(wheelTemplate, nullptr) << log.Text();
    auto outcome = Record(false);
    Quillamor::API::APIGetPromotionInfo::PrepareAPI(
        Quillamor::API::APIGetPromotionInfo::Template(apiMgr->_apiMethods._apiGetPromotionList), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0 && handler->responseData() != nullptr; })) << log.Text();
    std::shared_ptr<PromotionInfo> wheelPromotion;
    for (const auto& p : handler->responseData()->promotion)
        if (p.promotionId == "607") wheelPromotion = std::make_shared<PromotionInfo>(p);
    ASSERT_NE(wheelPromotion, nullptr);
    const std::string before = ServerChips();
    auto ends = std::make_shared<Ends>();
    UIPopupPromotion* promotion = OpenPromotion(wheelPromotion, ends);
    ASSERT_NE(promotion, nullptr);
    ASSERT_TRUE(Tap(*promotion->confirmButton->gameObject()));
    SettleFrames(3);
    ASSERT_EQ(factory->requests.size(), 1u);
    auto record = std::dynamic_pointer_cast<Quillamor::Data::UIPopups::DataUIPopupWheel>(factory->requests[0].data);
    ASSERT_NE(record, nullptr);
    record->_confirmDelegate += factory->requests[0].close;  // as the factory opens it
    auto* wheel = Quillamor::Mgrs::InstantiatePopup<Quillamor::UIs::UIPopupWheel>(wheelTemplate, popups->_popupUISystemHolder.Get());
    ASSERT_NE(wheel, nullptr) << log.Text();
    quill::engine::Ref<Quillamor::UIs::UIPopupBase> open(wheel);
    wheel->OnEnter(record);
    ASSERT_TRUE(StepUntil([&] { return !open; }, 60 * 14)) << log.Text();
    EXPECT_EQ(ends->finished, 1);
    EXPECT_EQ(server.Requests(Path("slot/api/player/gift/pw-607/redeem/")).size(), 1u);
    EXPECT_EQ(ServerChips(), quill::test::PlusDigits(before, "150000"));
}

// The server refusing the invited list gives the confirm button back.
TEST_F(PromotionTable, AnInvitationTheServerRefusesGivesTheConfirmBack) {
    auto& fb = sdk->facebook();
    server.InjectFault({.kind = quill::test::FaultKind::Fail, .path = Path("slot/api/player/friends/invite/"), .code = "500", .message = "busy"});
    Run({"refused", "0", "36", "", [&fb](OffersTest&) { fb.ScriptAppRequest(AppRequestAnswer::Succeed({"a"})); }, true, 0, 0, 0, true,
         PopUpUIType::None});
}

// Two invitations under way at once: each caller hears its own answer once.
TEST_F(OffersTest, EachInvitationAnswersItsOwnCallerOnce) {
    auto& fb = sdk->facebook();
    fb.ScriptAppRequest(AppRequestAnswer::Cancel());
    fb.ScriptAppRequest(AppRequestAnswer::Succeed({"c"}));
    auto first = std::make_shared<std::vector<bool>>();
    auto second = std::make_shared<std::vector<bool>>();
    facebook->_getFBInviteHandler->FacebookGameRequest([first](bool ok) { first->push_back(ok); });
    facebook->_getFBInviteHandler->FacebookGameRequest([second](bool ok) { second->push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !first->empty() && !second->empty() && LiveClones() == 0; })) << log.Text();
    SettleFrames(10);
    EXPECT_EQ(*first, std::vector<bool>{false});
    EXPECT_EQ(*second, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("Try to get reward of Friend Invite (1)")) << log.Text();
}

// A wheel promotion hides its close buttons, opens the wheel at once in Event mode with its
// detail, and ends as finished when the wheel closes.
TEST_F(OffersTest, AWheelPromotionEndsWhenTheWheelCloses) {
    auto ends = std::make_shared<Ends>();
    auto info = Promotion("2", "");
    info->detail.sortKey = "wheel-7";
    UIPopupPromotion* promotion = OpenPromotion(info, ends);
    ASSERT_NE(promotion, nullptr);
    quill::engine::Ref<Quillamor::UIs::UIPopupBase> open(promotion);
    for (const auto& close : promotion->_confirmButtons) EXPECT_FALSE(close->gameObject()->activeSelf());
    ASSERT_TRUE(Tap(*promotion->confirmButton->gameObject()));
    SettleFrames(3);
    ASSERT_EQ(factory->requests.size(), 1u);
    EXPECT_EQ(factory->requests[0].type, PopUpUIType::DailyWheel);
    auto wheel = std::dynamic_pointer_cast<Quillamor::Data::UIPopups::DataUIPopupWheel>(factory->requests[0].data);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->mode, Quillamor::UIs::UIPopupWheelMode::Event);
    EXPECT_EQ(wheel->roulettePromotionDetail->sortKey, "wheel-7");
    ASSERT_TRUE(IsOpen(open));
    EXPECT_FALSE(promotion->gameObject()->activeSelf());
    EXPECT_EQ(ends->finished, 0);
    factory->requests[0].close();  // the wheel exits
    Step();
    EXPECT_FALSE(IsOpen(open));
    EXPECT_EQ(ends->finished, 1);
    EXPECT_EQ(ends->closed, 1);
}

// The close button ends the promotion as ignored.
TEST_F(OffersTest, TheCloseButtonIgnoresThePromotion) {
    auto ends = std::make_shared<Ends>();
    UIPopupPromotion* promotion = OpenPromotion(Promotion("0", "8"), ends);
    ASSERT_NE(promotion, nullptr);
    ASSERT_TRUE(Tap(*promotion->_confirmButtons[0]->gameObject()));
    SettleFrames(3);
    EXPECT_EQ(ends->ignored, 1);
    EXPECT_EQ(ends->finished, 0);
    EXPECT_EQ(ends->closed, 1);
    EXPECT_TRUE(log.Contains("Close with ignore pormotion")) << log.Text();
    EXPECT_TRUE(factory->requests.empty());
}

// The label's colour, the button's place, and the picture from the promotion store or loaded.
TEST_F(OffersTest, TheConfirmButtonTakesTheServersLabelColourAndPlace) {
    struct Case {
        const char* colour;
        quill::engine::Color shown;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {"FF0000", {1, 0, 0, 1}, "120", "-240.5"},
        {"XYZ", {0, 0, 0, 1}, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        auto info = Promotion("0", "8");
        info->buttonTextColor = c.colour;
        info->buttonPosition.posX = c.x;
        info->buttonPosition.posY = c.y;
        auto picture = std::make_shared<quill::ui::Sprite>("cached promotion picture", quill::ui::Vec2{1200, 640});
        promotions->preloadedImageDict[info->urlFiles.popUpBgImg] = picture;
        auto* promotion = OpenPromotion(info, std::make_shared<Ends>());
        ASSERT_NE(promotion, nullptr);
        EXPECT_EQ(promotion->confirmButton->txt_btnName->text, "Get it");
        EXPECT_EQ(promotion->confirmButton->txt_btnName->color(), c.shown);
        const quill::ui::Vec2 at = promotion->confirmButton->GetComponent<quill::ui::RectTransform>()->anchoredPosition;
        if (std::string(c.x) == "0") {
            EXPECT_EQ(at, (quill::ui::Vec2{0, -350}));  // the template's place
        } else {
            EXPECT_EQ(at, (quill::ui::Vec2{120, -240.5f}));
        }
        EXPECT_EQ(promotion->urlImage->sprite(), picture);
        if (std::string(c.colour) == "FF0000") {
            quill::render::FontLibrary fonts;
            quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "promotion");
        }
        promotion->OnExit();
        Step();
    }
    // Not cached: the popup loads it from the REST host.
    auto info = Promotion("0", "8");
    info->urlFiles.popUpBgImg = "slot/files/promotion/piggy_popup_bg.png";
    auto* promotion = OpenPromotion(info, std::make_shared<Ends>());
    ASSERT_NE(promotion, nullptr);
    ASSERT_TRUE(StepUntil([&] { return promotion->urlImage->sprite() != nullptr; })) << log.Text();
    EXPECT_NE(promotion->urlImage->URL().find("slot/files/promotion/piggy_popup_bg.png"), std::string::npos);
}

// The promotion's own music plays while it shows, when the promotion store holds its clip, and
// the music before it comes back on closing; a clip not held leaves the music alone.
TEST_F(OffersTest, ThePromotionsMusicPlaysWhileItShows) {
    auto lobby = quill::audio::AudioClip::Silence("lobby", 60);
    auto theme = quill::audio::AudioClip::Silence("promotion theme", 30);
    auto* object = world.CreateObject("AudioMgr");
    auto* source = world.CreateObject("BGM", object)->AddComponent<quill::audio::AudioSource>();
    auto* bgm = object->AddComponent<Quillamor::Mgrs::AudioMgr_BGMHandler>();
    bgm->_bgmAudiSourceCH1 = source;
    bgm->_bgmAudioClip = lobby;
    object->AddComponent<Quillamor::Mgrs::AudioMgr>()->_bgmHandler = bgm;
    SettleFrames(120);
    ASSERT_EQ(bgm->currentClip(), lobby);
    promotions->preloadedAudioDict["slot/files/promotion/welcome_theme.wav"] = theme;
    for (const char* music : {"slot/files/promotion/welcome_theme.wav", "slot/files/promotion/not_held.wav"}) {
        SCOPED_TRACE(music);
        const bool held = std::string(music).find("welcome") != std::string::npos;
        auto info = Promotion("0", "");
        info->urlFiles.bgMusic = music;
        auto* promotion = OpenPromotion(info, std::make_shared<Ends>());
        ASSERT_NE(promotion, nullptr);
        SettleFrames(90);
        EXPECT_EQ(bgm->currentClip(), held ? theme : lobby);
        ASSERT_TRUE(Tap(*promotion->_confirmButtons[0]->gameObject()));
        SettleFrames(90);
        EXPECT_EQ(bgm->currentClip(), lobby);
    }
}

}  // namespace
}  // namespace Quillamor::Offers::Testing
