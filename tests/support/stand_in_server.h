#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"

namespace quill::test {

// What the stand-in server does to the next requests of one route instead of (or before) its
// normal reply.
enum class FaultKind {
    Drop,         // closes the connection without a reply
    Delay,        // waits delayMs, then replies normally
    Empty,        // status 200, empty body
    Fail,         // "success":"false" with code and message
    BoolSuccess,  // the normal reply with "success": true as a JSON boolean
    Status500,    // HTTP 500 with the normal reply and "success":"true"
    Body,         // status 200 with `body` as the whole reply, whatever the route would say
};

struct Fault {
    FaultKind kind = FaultKind::Drop;
    std::string path;           // exact request path, e.g. "/tomcat/slot/auth/player/device/"
    std::string method = "*";   // "*" matches every method
    int times = 1;              // how many requests get it; 0 until cleared
    int delayMs = 0;
    std::string code;
    std::string message;
    std::string body;
    // A drop or delay after the route has decided the request: its reply is lost or late, its
    // effects stay. Otherwise they act before the route runs.
    bool afterRoute = false;
};

struct RecordedRequest {
    std::string method;
    std::string path;   // as sent, without the query
    std::string query;  // the raw query text, without "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int peerPort = 0;  // the client's port: requests of one connection share it
    int replyStatus = 0;    // 0 while the server has not answered, or when it dropped the connection
    std::string replyBody;  // the reply's text as served; empty for a file of the JSON host

    // The first header of that name (case-insensitive).
    std::optional<std::string> Header(std::string_view name) const;
};

// The stand-in game server run as a child process on a loopback port of its own. Each test
// binary runs its own instance, so binaries running in parallel and a test that restarts its
// server do not disturb each other. Control operations report failures as test failures.
class StandInServer {
public:
    struct Options {
        std::vector<std::string> jsonDirs;  // folders the JSON host serves, before the build's packed bundles and the seed's
    };

    explicit StandInServer(Options options = {});
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Starts the server and waits until it accepts connections: on a free port the first time,
    // on the same port again after a Stop.
    bool Start();
    void Stop();
    bool Restart();
    bool Running();

    int Port() const { return _port; }
    std::string BaseUrl() const;   // "https://127.0.0.1:<port>"
    std::string RestBase() const;  // the REST base the game is given
    std::string JsonBase() const;  // the JSON host base the game is given
    static std::string CaFile();           // the CA that signed the server's certificate
    static std::string UntrustedCaFile();  // a CA that did not

    void InjectFault(const Fault& fault);
    void ClearFaults();
    // Recorded requests in arrival order, each with the reply it got; only those of one path when
    // given.
    std::vector<RecordedRequest> Requests(std::string_view path = {});
    void ClearRequests();
    // The reels of the next spins, in order: each five reels of three symbol ids, top row first.
    void OrderSpinReels(const std::vector<std::vector<std::string>>& reels);
    // The bonus of the next spin, whatever its reels: `script` as the control operation takes it
    // ({"bet", "level": [...], "winEffect"}, devserver/README.md).
    void ScriptNextBonus(const std::string& script);
    // How many of an asset (a booster, say) the player of that id holds from now on.
    void SetHolding(const std::string& playerId, const std::string& typeCode, int amount);
    // Stops every booster of the player of that id.
    void ClearBoosters(const std::string& playerId);
    // The length of each booster of that type started from now on.
    void SetBoosterLength(const std::string& assetTypeCode, int seconds);
    // What the player's next refreshes answer: the members of `PlayerStateChange` that are set.
    struct PlayerStateChange {
        std::optional<int> freeWheels;
        std::optional<std::string> freeWheelSortKey;  // the segment every spin of `freeWheels` names
        std::optional<int> unreadMessages;
        std::optional<int> claimableMissions;
        std::optional<std::string> piggyBankAmt;
        std::optional<int> timerGiftRemainingSec;
        // The timer gift's total seconds; `timerGiftTotalLeftOut` drops the field from the gift.
        std::optional<std::string> timerGiftTotalSec;
        bool timerGiftTotalLeftOut = false;
    };
    void ChangePlayerState(const std::string& playerId, const PlayerStateChange& change);
    // The special sale ends that many hours after each reply; 0 or less: none runs.
    void SetSpecialSaleHoursLeft(double hoursLeft);
    // Forgets the ordered reels not yet played.
    void ClearSpinReels();
    // The player's coins from now on, as a decimal text.
    void SetPlayerChips(const std::string& playerId, const std::string& chips);
    // The player's spin-progress bar from now on, a percentage from 0 to 100.
    void SetSpinProgress(const std::string& playerId, double percent);
    // A weekly-jackpot prize of `amount` coins at `rank` for the player, redeemable once and
    // pushed to the player's realtime sessions as "GetMegaJackpotResult"; its gift id.
    std::string AwardWeeklyJackpot(const std::string& playerId, const std::string& rank, const std::string& amount);

private:
    std::string Control(const std::string& method, const std::string& operation, const std::string& body = {});
    bool WaitUntilListening();
    std::string ReadLog() const;

    Options _options;
    ChildProcess _process;
    std::string _workDir;
    int _port = 0;
};

// The instance of this test binary, started on first use.
StandInServer& SharedStandInServer();

}  // namespace quill::test
