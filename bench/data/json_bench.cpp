// Reading a server reply: parse the text, then map it onto records by member name. Every reply
// of the game goes this way, so its cost per reply and per member matters.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/json.h"
#include "platform/data/json_reader.h"
#include "platform/storage/files.h"

namespace {

using quill::data::Json;
using quill::data::JsonReader;

// The shape of the records the game reads from this reply.
struct Asset {
    std::string amount, typeName, typeSubCode, typeCode;
};
struct Statistics {
    std::string totalBonus, totalGained, spinsWon, biggestWin, friendRank, totalSpin, weeklyRank;
};
struct Product {
    std::string iosProductId, endDate, androidProductId, productType;
};
// Numbers and dates stay as text, as in the other records here. `productsSysdate` and `products`
// come from a nested object of the reply and are flattened into the player.
struct Player {
    std::string levelExp, chips, currentVipLevelNumber, nickname, nextLevelNumber, nextVipLevelNumber, currentLevelExp,
        currentVipLevelTitle, nextVipLevelTitle, nextLevelTitle, vipExp, playerId, fbId, playerImg, currentVipLevelExp,
        currentLevelTitle, success, currentLevelNumber, nextVipLevelExp, nextLevelExp, lastLoginDate, spinProgress,
        sysdate, unreadMsgAmount, playerPiggyBankAmt, maxPiggyBankAmt, nextLevelGiftAssetAmount, missionBonus,
        gameBonus, rouletteBonus, timerGiftBonus, productsSysdate;
    Statistics statistics;
    std::vector<std::string> favourGame;
    std::vector<Asset> assets;
    std::vector<Product> products;
};
struct WinLine {
    std::string iconId, lineId, odds;
};
struct Reel {
    std::vector<std::string> line;
};
struct DisplayItem {
    std::string amount, iconId, type;
};
struct Level {
    std::string totalItem, bingo, type;
    std::vector<DisplayItem> display;
};
struct Bonus {
    std::string totalReward, gameType, winEffect;
    std::vector<Level> level;
};
struct Gift {
    std::string levelNumber, giftNumber;
    std::vector<Asset> assets;
    std::vector<std::string> unlockGameCasinoId;
};
// Starts at "-1", so a jackpot that was never filled in differs from one whose amount is "0".
struct ThemeJackpot {
    std::string number = "-1", amount = "-1", iconId = "-1";
};
// `progressIcon` and `progressAmount` come from the nested `spinProgress` object. The optional
// members tell a spin without a bonus or piggy bank from one whose values are empty.
struct Spin {
    std::string gameId, betLogId, payAmount, betAmount, extraPayAmount, success, freeSpin, winEffect, progressIcon,
        progressAmount;
    std::vector<WinLine> winPayLine;
    std::optional<Bonus> bonus;
    std::vector<Reel> reel;
    ThemeJackpot themeJackpot;
    std::vector<std::string> unlockGameCasinoId;
    std::vector<Gift> levelUpGifts;
    std::optional<std::string> piggyBank;
};
struct Reply {
    std::string success, sysdate;
    Player player;
    Spin spin;
};

// Written as a named function because both the player's assets and the level-up gifts read their
// elements with it.
void ReadAsset(JsonReader& r, Asset& a) {
    r.ReadTextFields({
        {"amount", &a.amount}, {"typeName", &a.typeName}, {"typeSubCode", &a.typeSubCode},
        {"typeCode", &a.typeCode}
    });
}

void ReadPlayer(JsonReader& r, Player& p) {
    // Each pair ties a member name in the reply to the address of the string that receives it. A
    // new field needs both the record member and a pair here; a wrong address would put the text
    // in another field.
    r.ReadTextFields({
        {"levelExp", &p.levelExp}, {"chips", &p.chips}, {"currentVipLevelNumber", &p.currentVipLevelNumber},
        {"nickname", &p.nickname}, {"nextLevelNumber", &p.nextLevelNumber}, {"nextVipLevelNumber", &p.nextVipLevelNumber},
        {"currentLevelExp", &p.currentLevelExp}, {"currentVipLevelTitle", &p.currentVipLevelTitle},
        {"nextVipLevelTitle", &p.nextVipLevelTitle}, {"nextLevelTitle", &p.nextLevelTitle}, {"vipExp", &p.vipExp},
        {"playerId", &p.playerId}, {"fbId", &p.fbId}, {"playerImg", &p.playerImg},
        {"currentVipLevelExp", &p.currentVipLevelExp}, {"currentLevelTitle", &p.currentLevelTitle},
        {"success", &p.success}, {"currentLevelNumber", &p.currentLevelNumber}, {"nextVipLevelExp", &p.nextVipLevelExp},
        {"nextLevelExp", &p.nextLevelExp}, {"lastLoginDate", &p.lastLoginDate}, {"spinProgress", &p.spinProgress},
        {"sysdate", &p.sysdate}, {"unreadMsgAmount", &p.unreadMsgAmount}, {"playerPiggyBankAmt", &p.playerPiggyBankAmt},
        {"maxPiggyBankAmt", &p.maxPiggyBankAmt}, {"nextLevelGiftAssetAmount", &p.nextLevelGiftAssetAmount},
        {"missionBonus", &p.missionBonus}, {"gameBonus", &p.gameBonus}, {"rouletteBonus", &p.rouletteBonus},
        {"timerGiftBonus", &p.timerGiftBonus}});
    r.ReadObject("statistics", p.statistics, [](JsonReader& s, Statistics& st) {
        s.ReadTextFields({
            {"totalBonus", &st.totalBonus}, {"totalGained", &st.totalGained}, {"spinsWon", &st.spinsWon},
            {"biggestWin", &st.biggestWin}, {"friendRank", &st.friendRank}, {"totalSpin", &st.totalSpin},
            {"weeklyRank", &st.weeklyRank}
        });
    });
    r.ReadTexts("favourGame", p.favourGame);
    r.ReadArray("assets", p.assets, ReadAsset);
    // The target is the player itself, not a record of its own, which is how the nested members
    // land in the flat struct. The inner `sysdate` goes to `productsSysdate`, so it does not
    // overwrite the player's own `sysdate` read above.
    r.ReadObject("timerInappProduct", p, [](JsonReader& t, Player& pl) {
        t.ReadText("sysdate", pl.productsSysdate);
        t.ReadArray("product", pl.products, [](JsonReader& e, Product& pr) {
            // The names on the left must match the reply's spelling, which mixes styles:
            // `ios_product_id` but `endDate`.
            e.ReadTextFields({
                {"ios_product_id", &pr.iosProductId}, {"endDate", &pr.endDate},
                {"android_product_id", &pr.androidProductId}, {"productType", &pr.productType}
            });
        });
    });
}

// Reads three levels deep: the bonus holds levels, and each level holds display items. The nested
// lambdas each receive a reader for their own element, so `type` of a level and `type` of an item
// do not collide.
void ReadBonus(JsonReader& r, Bonus& b) {
    r.ReadTextFields({{"totalReward", &b.totalReward}, {"gameType", &b.gameType}, {"winEffect", &b.winEffect}});
    r.ReadArray("level", b.level, [](JsonReader& l, Level& lv) {
        l.ReadTextFields({{"totalItem", &lv.totalItem}, {"bingo", &lv.bingo}, {"type", &lv.type}});
        l.ReadArray("display", lv.display, [](JsonReader& d, DisplayItem& item) {
            d.ReadTextFields({{"amount", &item.amount}, {"icon_id", &item.iconId}, {"type", &item.type}});
        });
    });
}

void ReadSpin(JsonReader& r, Spin& s) {
    r.ReadTextFields({
        {"gameId", &s.gameId}, {"betLogId", &s.betLogId}, {"payAmount", &s.payAmount}, {"betAmount", &s.betAmount},
        {"extraPayAmount", &s.extraPayAmount}, {"success", &s.success}, {"freeSpin", &s.freeSpin},
        {"winEffect", &s.winEffect}
    });
    r.ReadArray("winPayLine", s.winPayLine, [](JsonReader& w, WinLine& line) {
        w.ReadTextFields({{"icon_id", &line.iconId}, {"line_id", &line.lineId}, {"odds", &line.odds}});
    });
    // Fills an optional, so the bonus record exists just for spins that have one.
    r.ReadOptional("bonus", s.bonus, ReadBonus);
    // Every reel is an object whose `line` member lists texts, hence a record with a single
    // vector.
    r.ReadArray("reel", s.reel, [](JsonReader& e, Reel& reel) { e.ReadTexts("line", reel.line); });
    r.ReadObject("themeJackpot", s.themeJackpot, [](JsonReader& t, ThemeJackpot& j) {
        t.ReadTextFields({{"number", &j.number}, {"amount", &j.amount}, {"icon_id", &j.iconId}});
    });
    r.ReadTexts("unlockGameCasinoId", s.unlockGameCasinoId);
    r.ReadArray("levelUpGifts", s.levelUpGifts, [](JsonReader& g, Gift& gift) {
        g.ReadTextFields({{"levelNumber", &gift.levelNumber}, {"giftNumber", &gift.giftNumber}});
        g.ReadArray("assets", gift.assets, ReadAsset);
        g.ReadTexts("unlockGameCasinoId", gift.unlockGameCasinoId);
    });
    // Passes the spin itself as the target, as `ReadPlayer` does with its products, to store the
    // nested amount and icon in the spin.
    r.ReadObject("spinProgress", s, [](JsonReader& p, Spin& sp) {
        p.ReadTextFields({{"amount", &sp.progressAmount}, {"icon_id", &sp.progressIcon}});
    });
    // The optional holds a plain string, so the lambda writes the object's `amount` directly and
    // the object around it is dropped.
    r.ReadOptional("piggyBank", s.piggyBank, [](JsonReader& p, std::string& amount) { p.ReadText("amount", amount); });
}

// Reads the file on the first call and returns the same string afterwards, so later calls cost no
// file access. A missing fixture ends the program, because no benchmark here can run without the
// text.
const std::string& Fixture() {
    static const std::string text = [] {
        // The macro must expand to a string literal, since it is joined with the file name at
        // compile time.
        auto read = quill::storage::ReadTextFile(QUILL_BENCH_FIXTURES "/player_and_spin.json");
        if (!read) {
            std::fprintf(stderr, "%s\n", read.error().c_str());
            std::abort();
        }
        // Moves the text out of the result instead of copying it.
        return std::move(read).value();
    }();
    return text;
}

// Scalars in the document: the members a full read copies into records.
int64_t ScalarCount(const Json& value) {
    // Strings, numbers, booleans and nulls count as one each. Objects and arrays add nothing
    // themselves, so {"a": 1, "b": [2, 3]} gives 1 + 2 = 3 and an empty array gives 0.
    if (!value.is_structured()) return 1;
    int64_t n = 0;
    for (const Json& child : value) n += ScalarCount(child);
    return n;
}

// Must be called after the timing loop, when the iteration count is final. Bytes and members are
// those of the whole reply, also for the benchmark that parses nothing in its loop, so the rates
// of all of them can be compared.
void Count(benchmark::State& state) {
    // Static, so the extra parse that counts the members happens once and not for each benchmark.
    static const int64_t scalars = ScalarCount(quill::data::ParseJson(Fixture()).value());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Fixture().size()));
    state.SetItemsProcessed(state.iterations() * scalars);
    state.counters["members"] = static_cast<double>(scalars);
}

void ParseReply(benchmark::State& state) {
    for (auto _ : state) {
        // The document is created and destroyed within the iteration, so the time includes freeing
        // it.
        auto doc = quill::data::ParseJson(Fixture());
        benchmark::DoNotOptimize(doc);
    }
    Count(state);
}
BENCHMARK(ParseReply);

// The library's own document builder on the same text, for comparison (it turns fractions into doubles).
void ParseReplyLibraryBuilder(benchmark::State& state) {
    for (auto _ : state) {
        // The last argument turns exceptions off: bad text would give a discarded value instead of
        // a throw.
        auto doc = Json::parse(Fixture(), nullptr, false);
        benchmark::DoNotOptimize(doc);
    }
    Count(state);
}
BENCHMARK(ParseReplyLibraryBuilder);

bool ReadReply(const Json& doc, Reply& reply) {
    JsonReader reader(doc);
    reader.ReadTextFields({{"success", &reply.success}, {"sysdate", &reply.sysdate}});
    reader.ReadObject("player", reply.player, ReadPlayer);
    reader.ReadObject("spin", reply.spin, ReadSpin);
    // Asked once after the last read, so callers get a single verdict for the whole reply.
    return reader.Ok();
}

void ReadReplyIntoRecords(benchmark::State& state) {
    // Parsed before the loop, so just the mapping onto records is timed. The document must outlive
    // the reader that walks it.
    const Json doc = quill::data::ParseJson(Fixture()).value();
    for (auto _ : state) {
        // A fresh record each time makes every iteration pay for its strings and vectors; a reused
        // one could keep their capacity and look faster.
        Reply reply;
        // Turns a mismatch into a reported error, so a half-finished read does not pass for a fast
        // one.
        if (!ReadReply(doc, reply)) state.SkipWithError("the fixture does not fit the records");
        benchmark::DoNotOptimize(reply);
    }
    Count(state);
}
BENCHMARK(ReadReplyIntoRecords);

// Times both steps together, the full path from text to records.
void ParseAndReadReply(benchmark::State& state) {
    for (auto _ : state) {
        auto doc = quill::data::ParseJson(Fixture());
        Reply reply;
        benchmark::DoNotOptimize(ReadReply(*doc, reply));
        // Besides the verdict, the records themselves are marked as used, so the compiler cannot
        // drop the writes into them.
        benchmark::DoNotOptimize(reply);
    }
    Count(state);
}
BENCHMARK(ParseAndReadReply);

}  // namespace
