#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/stand_in_server.h"

namespace quill::test {

// The stand-in server's socket.io control operations (/_control/realtime/...). Failures are test
// failures; replies are the parsed JSON (null on failure).
class StandInRealtime {
public:
    explicit StandInRealtime(StandInServer& server) : _server(server) {}

    std::string Url(const std::string& query = {}) const;  // wss://127.0.0.1:<port>/socket.io/[?query]

    nlohmann::json Emit(const std::string& event, const nlohmann::json& payload, int count = 1);
    nlohmann::json EmitAll(const nlohmann::json& events);  // [{"event", "payload"}...] in one go
    void SendRaw(const nlohmann::json& frames);            // text frames, or {"binary": base64}
    void DisconnectAll();
    void SetHeartbeat(int pingIntervalMs, int pingTimeoutMs);
    void Silence();  // the open sessions stop pinging
    nlohmann::json Emits();        // what clients emitted: [{"sid", "event", "payload"}]
    nlohmann::json Connections();  // sessions opened: [{"sid", "query"}]
    size_t Clients();              // sessions open now
    void ClearRecords();
    // A login session of a seeded player, placed in `roomId` when given: its access token.
    std::string Session(const std::string& playerId, const std::string& roomId = {});
    void Push();                         // every joined session gets its mode's data now
    void SetPushInterval(int intervalMs);  // 0 stops the timed pushes
    // The mega jackpot moves by `by` (a fall below 0 stops at 0) and every lobby session gets it
    // now: the new amount.
    std::string MoveMegaJackpot(const std::string& by);
    // "GetMessage" to every session with these messages, or with the seeded notices when null.
    void PushNotices(const nlohmann::json& messages = nullptr);
    void SetLobbyNoticesAfter(int afterMs);  // the seeded notices after each first lobby join; negative: none
    // The room's tournament fixed at these seconds from now (start <= end <= reward end).
    void ScheduleTournament(const std::string& roomId, double startIn, double endIn, double rewardEndIn);
    void ClearTournamentSchedule(const std::string& roomId);  // back to the rolling periods
    // Seeded players' winnings of the room's tournament ({playerId: whole coins}), and its pot
    // when not empty.
    void SetTournamentWinnings(const std::string& roomId, const nlohmann::json& winnings, const std::string& pot = {});
    // "GetRoomTourReward" to the sessions of the room tournament's top ten: the reply's winners.
    nlohmann::json PushTournamentReward(const std::string& roomId);

private:
    nlohmann::json Control(const std::string& method, const std::string& operation, const nlohmann::json& body = nullptr);
    StandInServer& _server;
};

}  // namespace quill::test
