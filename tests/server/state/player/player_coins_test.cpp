#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/server/state/player/player_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

using quill::data::Decimal;

Decimal D(const char* text) { return *Decimal::Parse(text); }

// The amount of the last holding of that sub-code, or nullopt.
std::optional<std::string> Held(const PlayerData& record, const std::string& subCode) {
    std::optional<std::string> amount;
    for (const Asset& asset : record.assets)
        if (asset.typeCode == "CHIP" && asset.typeSubCode == subCode) amount = asset.amount;
    return amount;
}

struct SpendCase {
    const char* what;
    std::optional<std::string> gift, paid;
    const char* spend;
    std::optional<std::string> giftAfter, paidAfter;
    const char* balanceAfter;
};

// A bet comes off the gift chips first, then the paid chips, neither below 0, in the stored record
// itself; the top bar shows the new balance at once.
TEST_F(PlayerStoresTest, UseCoinTakesGiftChipsThenPaidChips) {
    const SpendCase cases[] = {
        {"gift covers part", "100", "50", "120", "0", "30", "30"},
        {"beyond the balance", "100", "50", "500", "0", "0", "0"},
        {"no gift chips", std::nullopt, "50", "20", std::nullopt, "30", "30"},
        {"no chips at all", std::nullopt, std::nullopt, "20", std::nullopt, std::nullopt, "0"},
        {"gift alone covers it", "100", "50", "100", "0", "50", "50"},
        {"gift covers it, a negative paid holding still floors at 0", "100", "-5", "20", "80", "0", "80"},
        {"nothing to spend", "100", "50", "0", "100", "50", "150"},
        {"a negative spend", "100", "50", "-5", "100", "50", "150"},
        {"gift chips that do not parse", "lots", "50", "20", "lots", "30", "30"},
        {"a fraction", "0.25", "10", "1.5", "0", "8.75", "8.75"},
        {"29 digits", "79228162514264337593543950335", "1", "79228162514264337593543950000", "335", "1", "336"},
        {"25 digits", "1234567890123456789012345", "9999999999999999999", "1234567890123456789012346", "0",
         "9999999999999999998", "9999999999999999998"},
    };
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = FetchChips(c.gift, c.paid);
        const int shown = topBar->coin->counts;
        info->UseCoin(D(c.spend));
        EXPECT_EQ(info->_playerInfo, record);
        EXPECT_EQ(Held(*record, "GIFT_CHIP"), c.giftAfter);
        EXPECT_EQ(Held(*record, "PAID_CHIP"), c.paidAfter);
        EXPECT_EQ(info->GetCoin(), D(c.balanceAfter));
        const bool spent = D(c.spend) > Decimal();
        EXPECT_EQ(topBar->coin->counts, shown + (spent ? 1 : 0));
        if (spent) {
            EXPECT_EQ(topBar->coin->counted, info->GetCoin().Floor().ToString());
        }
    }
}

// Only the last holding of each kind pays; earlier ones keep their amounts.
TEST_F(PlayerStoresTest, UseCoinSpendsTheLastHoldingOfEachKind) {
    auto record = Fetch(R"({"success":"true","assets":[)" + Chips("GIFT_CHIP", "40") + "," + Chips("GIFT_CHIP", "10") + "," +
                        Chips("PAID_CHIP", "5") + "]}");
    info->UseCoin(12);
    ASSERT_EQ(record->assets.size(), 3u);
    EXPECT_EQ(record->assets[0].amount, "40");
    EXPECT_EQ(record->assets[1].amount, "0");
    EXPECT_EQ(record->assets[2].amount, "3");
    EXPECT_EQ(info->GetCoin(), Decimal(43));
}

// The balance is summed and shown exactly however many digits it has: the log has it whole and
// the counting text counts to it rounded down, in the money format.
TEST_F(PlayerStoresTest, LongBalancesSumAndShowExactly) {
    FetchChips("12345678901234567890123.75", "9876543210987654321");
    EXPECT_EQ(info->GetCoin().ToString(), "12355555444445555544444.75");
    EXPECT_EQ(topBar->coin->counted, "12355555444445555544444");
    EXPECT_TRUE(topBar->coin->money);
    EXPECT_NE(log.Text().find("Set Coins: 12355555444445555544444.75, String: 12355555444445555544444"), std::string::npos) << log.Text();
}

// Holdings that together pass the largest decimal show the largest, with a warning, never less.
TEST_F(PlayerStoresTest, HoldingsBeyondTheLargestBalanceShowTheLargest) {
    FetchChips("79228162514264337593543950335", "1");
    EXPECT_EQ(info->GetCoin(), Decimal::MaxValue());
    EXPECT_NE(log.Text().find("exceed the largest balance"), std::string::npos) << log.Text();
}

TEST_F(PlayerStoresTest, AssetAmountIsTheFirstHoldingOfTheType) {
    Fetch(R"({"success":"true","assets":[)" + Chips("PAID_CHIP", "12.5") + "," + Chips("GIFT_CHIP", "3") +
          R"(,{"typeCode":"GEM","amount":"many"}]})");
    const struct {
        const char* typeCode;
        Decimal expected;
    } cases[] = {{"CHIP", D("12.5")}, {"GEM", Decimal()}, {"WHEEL", Decimal::MinValue()}, {"", Decimal::MinValue()}};
    for (const auto& c : cases) EXPECT_EQ(info->GetPlayerAssetAmount(c.typeCode), c.expected) << c.typeCode;
}

// The flying coins: never for the first balance since start in the lobby, then for every rise
// outside free spins; in a room also for the first balance; never for a fall.
TEST_F(PlayerStoresTest, CoinsFlyForARiseOutsideFreeSpins) {
    enum class Room { None, Spinning, FreeSpins };
    const struct {
        const char* what;
        Room room;
        const char* balance;
        std::optional<const char*> flies;
    } steps[] = {
        {"first record after start", Room::None, "1000", std::nullopt},
        {"a rise in the lobby", Room::None, "1500", "500"},
        {"a fall", Room::None, "1200", std::nullopt},
        {"the same balance", Room::None, "1200", std::nullopt},
        {"a win in a room", Room::Spinning, "1200.5", "0.5"},
        {"a win during free spins", Room::FreeSpins, "5000", std::nullopt},
        {"a win of 25 digits", Room::Spinning, "1234567890123456789012345", "1234567890123456789007345"},
    };
    SlotMachineDouble* machine = nullptr;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.room == Room::None && machine != nullptr) world.Destroy(machine->gameObject()), machine = nullptr;
        if (step.room != Room::None && machine == nullptr) machine = world.CreateObject("SlotMachineMgr")->AddComponent<SlotMachineDouble>();
        if (machine != nullptr) machine->freeSpin = step.room == Room::FreeSpins;
        Step();  // a destroyed machine is gone at the end of the frame
        effects->flights.clear();
        FetchChips(step.balance, "0");
        if (step.flies) {
            ASSERT_EQ(effects->flights.size(), 1u);
            EXPECT_EQ(effects->flights[0], D(*step.flies));
        } else {
            EXPECT_TRUE(effects->flights.empty());
        }
    }
}

// In a room, even the first balance since start flies when it is above the empty record's 0.
TEST_F(PlayerStoresTest, FirstBalanceInARoomFlies) {
    world.CreateObject("SlotMachineMgr")->AddComponent<SlotMachineDouble>();
    FetchChips("300", "0");
    ASSERT_EQ(effects->flights.size(), 1u);
    EXPECT_EQ(effects->flights[0], Decimal(300));
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
