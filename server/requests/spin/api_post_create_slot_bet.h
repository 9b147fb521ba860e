#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/decimal.h"
#include "platform/net/http_request.h"
#include "server/api/api_base.h"
#include "server/records/create_slot_bet_reply.h"

namespace Quillamor::API {

// The spin: sends the lines and the bet of the slot room, and hands the server's result to the
// spin-result store, which stops the reels on it. Each call reads a fresh result. Each call is one
// spin: its attempts send one request with one Idempotency-Key, so a server that decided the spin
// but lost the reply answers the re-send with that result instead of taking a second bet; the
// next call has another key.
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
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;

private:
    // The spin's request: built (lines, bet, room, key) on its first attempt that can be sent,
    // as the player placed the bet, and sent unchanged by every later attempt.
    quill::net::HttpRequest Bet();

    std::optional<quill::net::HttpRequest> _bet;
};

}  // namespace Quillamor::API
