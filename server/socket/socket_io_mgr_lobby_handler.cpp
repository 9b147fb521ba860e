#include "server/socket/socket_io_mgr_lobby_handler.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "server/records/all_room_theme_jackpot_reply.h"
#include "server/records/mega_jackpot_data.h"
#include "server/records/weekly_jackpot_result.h"
#include "server/socket/join_payloads.h"
#include "server/state/game_mgr.h"
#include "server/ties/weekly_jackpot_result_popup.h"

namespace Quillamor::Mgrs {
namespace {

// The event's "megaJackpot" object, which is what the record reads.
struct MegaJackpotEvent {
    MegaJackpotData megaJackpot;
    void Read(quill::data::JsonReader& reader) { Quillamor::API::ReadRecord(reader, "megaJackpot", megaJackpot); }
};

}  // namespace

void SocketIOMgr_LobbyHandler::initSocketOn() {
    SocketIOMgr_BasicHandler::initSocketOn();
    AddSocketMethod(SocketIOKey::GetMegaJackpot, &SocketIOMgr_LobbyHandler::GetMegaJackpot);
    AddSocketMethod(SocketIOKey::GetThemeJackpot, &SocketIOMgr_LobbyHandler::GetThemeJackpot);
    AddSocketMethod(SocketIOKey::GetMegaJackpotResult, &SocketIOMgr_LobbyHandler::GetMegaJackpotResoult);
}

void SocketIOMgr_LobbyHandler::connect() { EmitJoin("GetLobbyData", "Lobby conndet", LobbyJoinPayload()); }

void SocketIOMgr_LobbyHandler::GetMegaJackpot(const Event& event) {
    auto pushed = ReadPayload<MegaJackpotEvent>(event);
    if (pushed == nullptr) return;
    auto data = std::make_shared<MegaJackpotData>(std::move(pushed->megaJackpot));
    HandTo(&GameMgr::_megaJackpotHandler, &GameMgr_MegaJackpotHandler::InitMegaJackpotInfo)(data);
}

void SocketIOMgr_LobbyHandler::GetThemeJackpot(const Event& event) {
    auto jackpots = ReadPayload<Quillamor::API::AllRoomThemeJackpotReply::ResponseData>(event);
    if (jackpots == nullptr) return;
    GameMgr_AllRoomThemeJackpotHandler* handler = GameMgr::Find(&GameMgr::_allRoomThemeJackpotHandler);
    if (handler == nullptr) return;
    handler->InitAllRoomThemeJackpot(jackpots);
    handler->RefreshLobbyThemeJackpotUI();
}

void SocketIOMgr_LobbyHandler::GetMegaJackpotResoult(const Event& event) {
    auto result = ReadPayload<WeeklyJackpotResult>(event);
    if (result == nullptr || result->playerGiftId.empty()) return;
    IWeeklyJackpotResultPopup* popup = Quillamor::Frameworks::Provided<IWeeklyJackpotResultPopup>();
    if (popup == nullptr) return GameLogError(DebugMsgCategory::SocketIO, "No popup to show the weekly-jackpot result");
    popup->OpenWeeklyJackpotResult(*result);
}

}  // namespace Quillamor::Mgrs
