// The JSON reader and the reply records: the text is parsed as a reply would be
// (data::ParseJson), read into the spin reply, the player record and the casino, mission and
// piggy-bank replies (ReadReply), and each record that fits is handed to its store in a small
// world holding the game and player stores, which then answer the questions the game asks them.
// The server headers used are these four, reached through the libraries' include paths.
#include <memory>

#include "fuzz/fuzz_support.h"
#include "platform/data/decimal.h"
#include "platform/data/json.h"
#include "platform/engine/world.h"
#include "server/records/record_reading.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "server/state/store_objects.h"

namespace quill::fuzz {
namespace {

using namespace Quillamor::Mgrs;

// The world lives as long as the process: building the stores anew for each input would cost
// more than reading the record.
struct Stores {
    engine::World world;
    GameMgr* game = BuildGameMgr(world);
    PlayerMgr* player = BuildPlayerMgr(world);
};

// Reads the reply into the record the store operation takes and hands it over when it fits.
template <class Store, class Handler, class Record>
Handler* Hand(const data::Json& reply, engine::Ref<Handler> Store::*field, void (Handler::*operation)(std::shared_ptr<Record>)) {
    std::shared_ptr<Record> record = Quillamor::API::ReadReply<Record>(reply);
    if (record == nullptr) return nullptr;
    Handler* handler = Store::Find(field);
    Require(handler != nullptr, "the small world holds every store handler");
    (handler->*operation)(record);
    return handler;
}

void SpinResult(const data::Json& reply) {
    auto* spins = Hand(reply, &GameMgr::_casinoRoomSlotBetHandler, &GameMgr_CasinoRoomSlotBetHandler::InitSlotGame);
    if (spins == nullptr) return;
    (void)spins->GetCurTotalWinAmount().ToString();
    (void)spins->GetCurTotalBaseWinAmount();
    (void)spins->GetCurTotalBonusReward();
    (void)spins->HasFreeSpinInCurBet();
}

void PlayerRecord(const data::Json& reply) {
    auto* info = Hand(reply, &PlayerMgr::_playerInfoHandler, &PlayerMgr_PlayerInfoHandler::InitPlayerInfo);
    if (info == nullptr) return;
    const data::Decimal coins = info->GetCoin();
    (void)info->GetPlayerAssetAmount(PlayerMgr_PlayerInfoHandler::kChipTypeCode);
    info->UseCoin(100);
    info->UseCoin(coins.Abs());
    (void)info->GetCoin().ToStringN(0);
}

void CasinosAndRooms(const data::Json& reply) {
    auto* casinos = Hand(reply, &GameMgr::_allCasinoNRoomHandler, &GameMgr_AllCasinoNRoomHandler::InitCasinoNRoomInfo);
    if (casinos == nullptr) return;
    for (const auto& casino : casinos->_casinoNRoomInfo->casinos) {
        for (const std::string index : {"0", "1", "-1", "2147483648"}) (void)casinos->getRoomByID(casino.casinoId, index);
    }
    (void)casinos->GetCurrentRoomID();
}

void Missions(const data::Json& reply) {
    auto* missions = Hand(reply, &PlayerMgr::_playerMissionHandler, &PlayerMgr_PlayerMissionHandler::InitPlayerMission);
    if (missions == nullptr) return;
    (void)missions->GetCompletedDailyMissionNumber();
    (void)missions->GetCompletedMainMissionNumber();
}

void PiggyBank(const data::Json& reply) { Hand(reply, &PlayerMgr::_playerPiggyBankHandler, &PlayerMgr_PlayerPiggyBankHandler::InitPiggyBank); }

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill::fuzz;
    static Stores stores;
    auto reply = quill::data::ParseJson(Text(data, size));
    if (!reply) return 0;
    SpinResult(*reply);
    PlayerRecord(*reply);
    CasinosAndRooms(*reply);
    Missions(*reply);
    PiggyBank(*reply);
    return 0;
}
