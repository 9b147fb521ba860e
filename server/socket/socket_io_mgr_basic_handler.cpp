#include "server/socket/socket_io_mgr_basic_handler.h"

#include <string>

#include "core/debug/game_log.h"
#include "platform/data/json.h"
#include "platform/ui/rich_text.h"
#include "server/records/player_msg_notice_reply.h"
#include "server/socket/socket_io_mgr.h"
#include "server/state/player_mgr.h"

namespace Quillamor::Mgrs {

std::string PayloadText(const quill::net::SocketIoEvent& event) { return quill::data::WriteJson(event.payload); }

void SocketIOMgr_BasicHandler::Awake() { initSocketOn(); }

void SocketIOMgr_BasicHandler::Start() { TakeManagerSocket(); }

void SocketIOMgr_BasicHandler::OnDestroy() {
    if (_registered) EndManally();
}

void SocketIOMgr_BasicHandler::TakeManagerSocket() {
    if (SocketIOMgr* mgr = SocketIOMgr::instance()) socket = mgr->_socket;
}

void SocketIOMgr_BasicHandler::initSocketOn() {
    AddSocketMethod(SocketIOKey::connect, &SocketIOMgr_BasicHandler::OnConnected);
    AddSocketMethod(SocketIOKey::GetMessage, &SocketIOMgr_BasicHandler::GetMessage);
}

void SocketIOMgr_BasicHandler::StartManally() {
    TakeManagerSocket();
    SocketIOComponent* client = socket.Get();
    if (client == nullptr) return GameLogError(DebugMsgCategory::SocketIO, "No socket.io client to listen on");
    for (const SocketMethod& method : socketHandlersList) {
        client->On(std::string(SocketIOKeyName(method.key)), [handle = method.handleMethod](const Event& event) {
            GameLog(DebugMsgCategory::SocketIO, event.name + " " + PayloadText(event));
            handle(event);
        });
    }
    _registered = true;
    connect();
}

void SocketIOMgr_BasicHandler::EndManally() {
    _registered = false;
    SocketIOComponent* client = socket.Get();
    if (client == nullptr) return;
    for (const SocketMethod& method : socketHandlersList) client->Off(SocketIOKeyName(method.key));
}

void SocketIOMgr_BasicHandler::EmitJoin(std::string_view event, std::string_view logPrefix, const nlohmann::json& payload) {
    GameLog(DebugMsgCategory::SocketIO, std::string(logPrefix) + quill::data::WriteJson(payload));
    SocketIOComponent* client = socket.Get();
    if (client != nullptr && client->IsConnected()) client->Emit(event, payload);
}

void SocketIOMgr_BasicHandler::ReportUnfitPayload(const Event& event) {
    GameLogWarning(DebugMsgCategory::SocketIO, event.name + " dropped: its payload does not fit the record it carries");
}

void SocketIOMgr_BasicHandler::GetMessage(const Event& event) {
    using Quillamor::API::PlayerMsgNoticeReply::ResponseData;
    GameLog(DebugMsgCategory::SocketIO, "Message: " + PayloadText(event));
    auto notices = ReadPayload<ResponseData>(event);
    if (notices == nullptr) return;
    // Names are the players' own text; the notice bar's labels style with markup.
    for (auto& message : notices->message) message.player.nickname = quill::ui::EscapeRichText(message.player.nickname);
    HandTo(&PlayerMgr::_playerMsgNoticeHandler, &PlayerMgr_PlayerMsgNoticeHandler::InitPlayerMsgNoticeInfo)(notices);
}

}  // namespace Quillamor::Mgrs
