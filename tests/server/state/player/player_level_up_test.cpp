#include <gtest/gtest.h>

#include "platform/engine/template.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "server/ties/spin_bet_source.h"
#include "tests/server/state/player/player_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

class SpinBetDouble final : public quill::engine::Component, public Quillamor::API::ISpinBetSource {
    QUILL_COMPONENT(SpinBetDouble)
public:
    void Awake() override { Quillamor::Frameworks::Provide<Quillamor::API::ISpinBetSource>(this); }
    int32_t CurrentLineNum() const override { return 25; }
    quill::data::Decimal CurrentBetAmount() const override { return 100; }
};

// The level-up gifts are those of the spin result the game store holds now.
TEST_F(PlayerStoresTest, LevelUpGiftsAreThoseOfTheCurrentSpin) {
    PlayerMgr_PlayerLevelUpHandler* levelUp = playerMgr->_playerLevelUpHandler.Get();
    EXPECT_FALSE(levelUp->HasLvUpGifts()) << "no spin store";
    GameMgr::instance()->_casinoRoomSlotBetHandler = rooms->gameObject()->AddComponent<GameMgr_CasinoRoomSlotBetHandler>();
    EXPECT_FALSE(levelUp->HasLvUpGifts()) << "no spin yet";

    world.CreateObject("LinesAndBet")->AddComponent<SpinBetDouble>();
    apiMgr->_apiMethods._apiPostCreateSlotBetGame = AddTemplate<Quillamor::API::APIPostCreateSlotBet>();
    auto casinos = std::make_shared<Quillamor::API::AllCasinoNRoomReply::ResponseData>();
    casinos->casinos.emplace_back().casinoId = "1";
    casinos->casinos[0].rooms.emplace_back().roomId = "101";
    rooms->_casinoNRoomInfo = casinos;
    rooms->_selectedCasinoId = 1;
    rooms->_selectedRoomIndex = 0;
    rooms->_selectedRoomId = "101";
    const struct {
        const char* what;
        const char* gifts;
        size_t count;
    } cases[] = {
        {"two levels gained", R"([{"levelNumber":"12","assets":[{"amount":"500","typeCode":"CHIP"}]},{"levelNumber":"13"}])", 2},
        {"no level gained", "[]", 0},
        {"a reply without the list", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Serve("slot/api/101/game/bet/", std::string(R"({"success":"true")") + (c.gifts ? std::string(R"(,"levelUpGifts":)") + c.gifts : "") + "}");
        EXPECT_EQ(Call<Quillamor::API::APIPostCreateSlotBet>(&APIMgr::APIMethod::_apiPostCreateSlotBetGame)->success, 1) << log.Text();
        EXPECT_EQ(levelUp->HasLvUpGifts(), c.count > 0);
        auto gifts = levelUp->GetLvUpGifts();
        ASSERT_NE(gifts, nullptr);
        ASSERT_EQ(gifts->size(), c.count);
        if (c.count > 0) {
            EXPECT_EQ((*gifts)[0].levelNumber, "12");
            levelUp->SetCurrentPlayerLevelGift((*gifts)[1]);
            EXPECT_EQ(levelUp->_curLevelUpGift.levelNumber, "13");
        }
    }
}

// Before any spin, the current gift is the one the scene was built with.
TEST_F(PlayerStoresTest, TheCurrentLevelUpGiftStartsAsTheSceneSetsIt) {
    // The template names the component by a string, so the type is registered before the scene is
    // instantiated.
    world.registry().Register<PlayerMgr_PlayerLevelUpHandler>(false);
    std::string error;
    auto scene = quill::engine::Template::Parse("LevelUp", R"({"components":[{"type":"PlayerMgr_PlayerLevelUpHandler",
        "fields":{"_curLevelUpGift":{"levelNumber":"7","giftNumber":"2","unlockGameCasinoId":["3","4"],
                                     "assets":[{"amount":"500","typeCode":"CHIP"}]}}}]})", &error);
    ASSERT_NE(scene, nullptr) << error;
    auto* handler = world.Instantiate(*scene)->GetComponent<PlayerMgr_PlayerLevelUpHandler>();
    ASSERT_NE(handler, nullptr) << log.Text();
    const auto& gift = handler->_curLevelUpGift;
    EXPECT_EQ(gift.levelNumber, "7");
    EXPECT_EQ(gift.giftNumber, "2");
    EXPECT_EQ(gift.unlockGameCasinoId, (std::vector<std::string>{"3", "4"}));
    ASSERT_EQ(gift.assets.size(), 1u);
    EXPECT_EQ(gift.assets[0].amount, "500");
    EXPECT_EQ(gift.assets[0].typeCode, "CHIP");
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
