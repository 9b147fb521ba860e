#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "platform/engine/field_visitor.h"
#include "server/api/data_api_base.h"

// The reply of a spin (`APIPostCreateSlotBet`).
namespace Quillamor::API::CreateSlotBetReply {

struct WinLine {
    std::string icon_id;
    std::string line_id;  // the pay line, counted from 1
    std::string odds;     // reels covered from the left

    void Read(quill::data::JsonReader& reader);
};

struct Reel {
    std::vector<std::string> line;  // the three visible symbol ids, top row first

    void Read(quill::data::JsonReader& reader);
};

struct LevelDisplayItem {
    std::string amount;
    std::string icon_id;
    std::string type;

    void Read(quill::data::JsonReader& reader);
};

struct Level {
    std::string totalItem;
    std::vector<LevelDisplayItem> display;  // what the picks reveal, in pick order
    std::string bingo;
    std::string type;

    void Read(quill::data::JsonReader& reader);
};

struct Bonus {
    std::string totalReward;
    std::vector<Level> level;  // empty: no bonus game
    std::string gameType;
    std::string winEffect;

    void Read(quill::data::JsonReader& reader);
};

// "-1" everywhere is what a spin without a theme jackpot leaves. A record node of its own: the
// theme-jackpot popup takes it from its opener.
struct ThemeJackpot : public Quillamor::Data::API::DataAPIBase {
    std::string number = "-1";
    std::string amount = "-1";
    std::string icon_id = "-1";

    void Read(quill::data::JsonReader& reader);
};

struct LevelUpGift_Asset {
    std::string amount;
    std::string typeCode;

    void Read(quill::data::JsonReader& reader);
    void Fields(quill::engine::FieldVisitor& v);  // a gift may also come from a scene's data
};

struct LevelUpGift {
    std::vector<LevelUpGift_Asset> assets;
    std::string levelNumber;
    std::string giftNumber;
    std::vector<std::string> unlockGameCasinoId;

    void Read(quill::data::JsonReader& reader);
    void Fields(quill::engine::FieldVisitor& v);
};

struct SpinProgress {
    std::string amount;
    std::string icon_id;  // the symbol that feeds the room's spin-progress bar

    void Read(quill::data::JsonReader& reader);
};

struct PiggyBankData {
    std::string amount;  // empty or "0": nothing added

    void Read(quill::data::JsonReader& reader);
};

// The result of one spin as the server decided it: the reels, the winning lines, the bonus game,
// the theme jackpot, level-ups, spin progress and piggy-bank savings. Every scalar is text.
// `bonus`, `spinProgress` and `piggyBank` are empty when the reply has no such member, which is
// not the same as a member present with empty values.
class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string gameId;
    std::string betLogId;
    std::string payAmount;
    std::vector<WinLine> winPayLine;
    std::string betAmount;
    std::string extraPayAmount;
    std::optional<Bonus> bonus;
    std::vector<Reel> reel;  // one per reel from the left
    std::string success;
    std::string freeSpin;
    ThemeJackpot themeJackpot;
    std::string winEffect;
    std::vector<std::string> unlockGameCasinoId;
    std::vector<LevelUpGift> levelUpGifts;
    std::optional<SpinProgress> spinProgress;
    std::optional<PiggyBankData> piggyBank;

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::CreateSlotBetReply
