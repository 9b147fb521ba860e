#include "tests/support/stand_in_realtime.h"

#include <gtest/gtest.h>

#include "tests/support/blocking_https.h"

namespace quill::test {

using nlohmann::json;

namespace {

json ListMember(const json& reply, const char* key) {
    return reply.is_object() ? reply.value(key, json::array()) : json::array();
}

}  // namespace

std::string StandInRealtime::Url(const std::string& query) const {
    return "wss://127.0.0.1:" + std::to_string(_server.Port()) + "/socket.io/" + (query.empty() ? "" : "?" + query);
}

json StandInRealtime::Control(const std::string& method, const std::string& operation, const json& body) {
    BlockingReply reply = BlockingHttps(method, _server.BaseUrl() + "/_control/realtime/" + operation,
                                        body.is_null() ? "" : body.dump(), StandInServer::CaFile());
    if (reply.status != 200) {
        ADD_FAILURE() << "realtime control " << method << " " << operation << " failed: "
                      << (reply.error.empty() ? reply.body : reply.error);
        return nullptr;
    }
    return json::parse(reply.body, nullptr, false);
}

json StandInRealtime::Emit(const std::string& event, const json& payload, int count) {
    return Control("POST", "emit", {{"event", event}, {"payload", payload}, {"count", count}});
}
json StandInRealtime::EmitAll(const json& events) { return Control("POST", "emit", {{"events", events}}); }
void StandInRealtime::SendRaw(const json& frames) { Control("POST", "raw", {{"frames", frames}}); }
void StandInRealtime::DisconnectAll() { Control("POST", "disconnect", json::object()); }
void StandInRealtime::SetHeartbeat(int pingIntervalMs, int pingTimeoutMs) {
    Control("POST", "heartbeat", {{"pingInterval", pingIntervalMs}, {"pingTimeout", pingTimeoutMs}});
}
void StandInRealtime::Silence() { Control("POST", "silence", json::object()); }
json StandInRealtime::Emits() { return ListMember(Control("GET", "emits"), "emits"); }
json StandInRealtime::Connections() { return ListMember(Control("GET", "connections"), "connections"); }
size_t StandInRealtime::Clients() { return ListMember(Control("GET", "clients"), "clients").size(); }
void StandInRealtime::ClearRecords() { Control("DELETE", "records"); }

std::string StandInRealtime::Session(const std::string& playerId, const std::string& roomId) {
    json body = {{"playerId", playerId}};
    if (!roomId.empty()) body["roomId"] = roomId;
    json reply = Control("POST", "session", body);
    return reply.is_object() ? reply.value("token", "") : std::string();
}
void StandInRealtime::Push() { Control("POST", "push", json::object()); }
void StandInRealtime::SetPushInterval(int intervalMs) { Control("POST", "push-interval", {{"intervalMs", intervalMs}}); }
void StandInRealtime::ScheduleTournament(const std::string& roomId, double startIn, double endIn, double rewardEndIn) {
    Control("POST", "tournament-schedule",
            {{"roomId", roomId}, {"startInSeconds", startIn}, {"endInSeconds", endIn}, {"rewardEndInSeconds", rewardEndIn}});
}
void StandInRealtime::ClearTournamentSchedule(const std::string& roomId) {
    Control("POST", "tournament-schedule", {{"roomId", roomId}, {"clear", true}});
}
void StandInRealtime::SetTournamentWinnings(const std::string& roomId, const json& winnings, const std::string& pot) {
    json body{{"roomId", roomId}, {"winnings", winnings}};
    if (!pot.empty()) body["pot"] = pot;
    Control("POST", "tournament-winnings", body);
}
json StandInRealtime::PushTournamentReward(const std::string& roomId) {
    return Control("POST", "tournament-reward", {{"roomId", roomId}});
}
void StandInRealtime::PushNotices(const json& messages) {
    Control("POST", "notices", messages.is_null() ? json::object() : json{{"message", messages}});
}
void StandInRealtime::SetLobbyNoticesAfter(int afterMs) { Control("POST", "lobby-notices", {{"afterMs", afterMs}}); }

std::string StandInRealtime::MoveMegaJackpot(const std::string& by) {
    json reply = Control("POST", "mega-jackpot", {{"by", by}});
    return reply.is_object() && reply.contains("megaJackpotAmt") ? reply["megaJackpotAmt"].get<std::string>() : "";
}

}  // namespace quill::test
