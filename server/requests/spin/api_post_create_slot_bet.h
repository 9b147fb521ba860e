#pragma once

#include <cstdint>
#include <string>

#include "platform/data/decimal.h"
#include "server/api/api_base.h"
#include "server/records/create_slot_bet_reply.h"

namespace Quillamor::API {

// The spin: sends the lines and the bet of the slot room, and hands the server's result to the
// spin-result store, which stops the reels on it. Each call reads a fresh result.
class APIPostCreateSlotBet : public APIBase<APIPostCreateSlotBet> {
    QUILL_COMPONENT(APIPostCreateSlotBet)
public:
    using ResponseData = CreateSlotBetReply::ResponseData;
    using WinLine = CreateSlotBetReply::WinLine;
    using Reel = CreateSlotBetReply::Reel;
    using Bonus = CreateSlotBetReply::Bonus;
    using Level = CreateSlotBetReply::Level;
    using LevelDisplayItem = CreateSlotBetReply::LevelDisplayItem;
    using ThemeJackpot = CreateSlotBetReply::ThemeJackpot;
    using LevelUpGift = CreateSlotBetReply::LevelUpGift;
    using LevelUpGift_Asset = CreateSlotBetReply::LevelUpGift_Asset;
    using SpinProgress = CreateSlotBetReply::SpinProgress;
    using PiggyBankData = CreateSlotBetReply::PiggyBankData;

    bool _isFreeSpin = false;  // set by the caller before each spin

    // {"lineNum","betAmount","freeSpin"}: the bet per line in invariant digits, a point and
    // fraction only when it has one.
    static std::string RequestBody(int32_t lineNum, const quill::data::Decimal& betAmount, bool isFreeSpin);

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Data::DataNode> data) override;
};

}  // namespace Quillamor::API
