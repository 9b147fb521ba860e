#include "server/requests/spin/api_post_create_slot_bet.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/records/record_reading.h"
#include "server/state/stores.h"
#include "server/ties/spin_bet_source.h"

namespace Quillamor::API {
namespace {

// Without a bet or a room there is nothing to send; the attempt then fails at its transport test.
quill::net::Url SpinUrl(const ISpinBetSource* bets, const Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler* rooms) {
    if (bets == nullptr) return quill::net::Url::Refused("no slot room gives the lines and bet");
    if (rooms == nullptr) return quill::net::Url::Refused("no casino-and-room store");
    return RestUrl(Common::API_SUBPATH_POST_CREATE_SLOT_BET, {rooms->GetCurrentRoomID()});
}

}  // namespace

std::string APIPostCreateSlotBet::RequestBody(int32_t lineNum, const quill::data::Decimal& betAmount, bool isFreeSpin) {
    // The invariant text has no letters, so it is already the lower-case form the server reads.
    return JsonObjectBody({{"lineNum", std::to_string(lineNum)},
                           {"betAmount", betAmount.ToString()},
                           {"freeSpin", isFreeSpin ? "true" : "false"}});
}

void APIPostCreateSlotBet::Fields(quill::engine::FieldVisitor& v) { v("_isFreeSpin", _isFreeSpin); }

quill::net::HttpRequest APIPostCreateSlotBet::Bet() {
    if (_bet) return *_bet;
    const auto* bets = Quillamor::Frameworks::Provided<ISpinBetSource>();
    quill::net::Url url = SpinUrl(bets, Stores::AllCasinoNRoom());
    std::string body = bets != nullptr ? RequestBody(bets->CurrentLineNum(), bets->CurrentBetAmount(), _isFreeSpin) : std::string();
    quill::net::HttpRequest bet = WithIdempotencyKey(TextPost(std::move(url), std::move(body)));
    // A refused request was never sent, so a later attempt may still build it afresh.
    if (bet.url.ok()) _bet = bet;
    return bet;
}

quill::engine::Routine APIPostCreateSlotBet::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    quill::net::HttpRequest bet = Bet();
    // The balance here is already debited for a paid spin: the bet is taken as the player spins.
    const Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler* player = Stores::PlayerInfo();
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::GameInfo,
                  "Current Coins : " + (player != nullptr ? player->GetCoin() : quill::data::Decimal()).ToString());
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::GameInfo, "requestData : " + bet.body);
    return Exchange(std::move(bet), Authorization::Session, [](const quill::data::Json& reply) {
        auto result = ReadReply<ResponseData>(reply);
        if (result == nullptr) return ReplyUse{false, nullptr};
        if (auto* store = Stores::CasinoRoomSlotBet()) store->InitSlotGame(std::move(result));
        return ReplyUse{true, nullptr};
    });
}

}  // namespace Quillamor::API
