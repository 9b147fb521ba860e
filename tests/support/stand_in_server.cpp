#include "tests/support/stand_in_server.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/blocking_https.h"

namespace quill::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

const char* FaultKindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::Drop: return "drop";
        case FaultKind::Delay: return "delay";
        case FaultKind::Empty: return "empty";
        case FaultKind::Fail: return "fail";
        case FaultKind::BoolSuccess: return "bool_success";
        case FaultKind::Status500: return "status_500";
        case FaultKind::Body: return "body";
    }
    // Reached only by a value outside the enum.
    return "";
}

// Gives 0 while the file is absent or holds no number yet, which the polling loop takes as not
// ready.
int ReadPort(const fs::path& file) {
    std::ifstream in(file);
    int port = 0;
    return in >> port ? port : 0;
}

std::string MakeWorkDir() {
    std::string pattern = (fs::temp_directory_path() / "quill-devserver-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name; an empty
    // result is what Start reports as a missing folder.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for most negative values, which a plain char can
        // hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

RecordedRequest ToRecord(const json& entry) {
    RecordedRequest r;
    r.method = entry.value("method", "");
    r.path = entry.value("path", "");
    r.query = entry.value("query", "");
    r.body = entry.value("body", "");
    r.peerPort = entry.value("peerPort", 0);
    r.replyStatus = entry.value("replyStatus", 0);
    r.replyBody = entry.value("replyBody", "");
    for (const auto& pair : entry.value("headers", json::array())) {
        r.headers.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
    }
    return r;
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (EqualsIgnoreCase(n, name)) return v;
    }
    return std::nullopt;
}

StandInServer::StandInServer(Options options) : _options(std::move(options)), _workDir(MakeWorkDir()) {}

StandInServer::~StandInServer() {
    // Ended first, as the child's output goes to a log in the folder removed next.
    Stop();
    std::error_code ignored;
    if (!_workDir.empty()) fs::remove_all(_workDir, ignored);
}

std::string StandInServer::CaFile() { return QUILL_DEVSERVER_STATE_DIR "/certs/ca.pem"; }
std::string StandInServer::UntrustedCaFile() { return QUILL_DEVSERVER_STATE_DIR "/untrusted-certs/ca.pem"; }
std::string StandInServer::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(_port); }
std::string StandInServer::RestBase() const { return BaseUrl() + "/tomcat"; }
std::string StandInServer::JsonBase() const { return BaseUrl() + "/json"; }

bool StandInServer::Start() {
    if (_workDir.empty()) {
        ADD_FAILURE() << "stand-in server: no temporary folder";
        return false;
    }
    fs::path portFile = fs::path(_workDir) / "port";
    // A port file left by an earlier run would make WaitUntilListening return before the new
    // process is up.
    fs::remove(portFile);
    // _port is 0 until the first successful start, which asks for a free port; after that it holds
    // the port in use, so a restart passes the same number, say 40123, again.
    std::vector<std::string> argv = {QUILL_NODE, QUILL_DEVSERVER_DIR "/src/main.js",
                                     "--port", std::to_string(_port),
                                     "--port-file", portFile.string(),
                                     "--certs", QUILL_DEVSERVER_STATE_DIR "/certs"};
    // The given folders first, then the build's packed content bundles.
    std::vector<std::string> jsonDirs = _options.jsonDirs;
    jsonDirs.emplace_back(QUILL_JSON_HOST_DIR);
    for (const auto& dir : jsonDirs) {
        argv.push_back("--json-dir");
        argv.push_back(dir);
    }
    if (!_process.Start(argv, (fs::path(_workDir) / "server.log").string())) {
        ADD_FAILURE() << "stand-in server: " << _process.Error();
        return false;
    }
    return WaitUntilListening();
}

bool StandInServer::WaitUntilListening() {
    fs::path portFile = fs::path(_workDir) / "port";
    auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (int port = ReadPort(portFile); port > 0) {
            _port = port;
            return true;
        }
        // A child that has already exited ends the wait at once instead of after 30 seconds.
        if (!_process.Running()) break;
        std::this_thread::sleep_for(kPollInterval);
    }
    ADD_FAILURE() << "stand-in server did not start; its output:\n" << ReadLog();
    _process.Stop();
    return false;
}

void StandInServer::Stop() { _process.Stop(); }

bool StandInServer::Restart() {
    Stop();
    return Start();
}

bool StandInServer::Running() { return _process.Running(); }

std::string StandInServer::ReadLog() const {
    std::ifstream in(fs::path(_workDir) / "server.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string StandInServer::Control(const std::string& method, const std::string& operation, const std::string& body) {
    BlockingReply reply = BlockingHttps(method, BaseUrl() + "/_control/" + operation, body, CaFile());
    if (reply.status != 200) {
        ADD_FAILURE() << "stand-in control " << method << " " << operation << " failed: "
                      << (reply.error.empty() ? reply.body : reply.error);
    }
    // The failure above is non-fatal, so the body comes back even for an error status; callers
    // must cope with text that is empty or not JSON.
    return reply.body;
}

void StandInServer::InjectFault(const Fault& fault) {
    json order = {{"kind", FaultKindName(fault.kind)}, {"path", fault.path}, {"method", fault.method},
                  {"times", fault.times}, {"delayMs", fault.delayMs}, {"code", fault.code},
                  {"message", fault.message}, {"body", fault.body}, {"afterRoute", fault.afterRoute}};
    Control("POST", "faults", order.dump());
}

void StandInServer::ClearFaults() { Control("DELETE", "faults"); }

void StandInServer::SetHolding(const std::string& playerId, const std::string& typeCode, int amount) {
    Control("POST", "player/holding", json{{"playerId", playerId}, {"typeCode", typeCode}, {"amount", amount}}.dump());
}

void StandInServer::ClearBoosters(const std::string& playerId) {
    Control("POST", "player/boosters/clear", json{{"playerId", playerId}}.dump());
}

void StandInServer::SetBoosterLength(const std::string& assetTypeCode, int seconds) {
    Control("POST", "boosters/length", json{{"assetTypeCode", assetTypeCode}, {"seconds", seconds}}.dump());
}
void StandInServer::ClearRequests() { Control("DELETE", "requests"); }

void StandInServer::OrderSpinReels(const std::vector<std::vector<std::string>>& reels) {
    Control("POST", "spin/reels", json{{"reels", reels}}.dump());
}

void StandInServer::ScriptNextBonus(const std::string& script) { Control("POST", "spin/bonus", script); }

void StandInServer::ChangePlayerState(const std::string& playerId, const PlayerStateChange& change) {
    json body{{"playerId", playerId}};
    if (change.freeWheels) body["freeWheels"] = *change.freeWheels;
    if (change.freeWheelSortKey) body["freeWheelSortKey"] = *change.freeWheelSortKey;
    if (change.unreadMessages) body["unreadMessages"] = *change.unreadMessages;
    if (change.claimableMissions) body["claimableMissions"] = *change.claimableMissions;
    if (change.piggyBankAmt) body["piggyBankAmt"] = *change.piggyBankAmt;
    if (change.timerGiftRemainingSec) body["timerGiftRemainingSec"] = *change.timerGiftRemainingSec;
    if (change.timerGiftTotalSec) body["timerGiftTotalSec"] = *change.timerGiftTotalSec;
    if (change.timerGiftTotalLeftOut) body["timerGiftTotalSec"] = nullptr;
    Control("POST", "player/state", body.dump());
}

void StandInServer::SetSpecialSaleHoursLeft(double hoursLeft) { Control("POST", "special-sale", json{{"hoursLeft", hoursLeft}}.dump()); }

void StandInServer::ClearSpinReels() { Control("DELETE", "spin/reels"); }

void StandInServer::SetPlayerChips(const std::string& playerId, const std::string& chips) {
    Control("POST", "player/chips", json{{"playerId", playerId}, {"chips", chips}}.dump());
}

void StandInServer::SetSpinProgress(const std::string& playerId, double percent) {
    Control("POST", "player/spin-progress", json{{"playerId", playerId}, {"spinProgress", percent}}.dump());
}

std::string StandInServer::AwardWeeklyJackpot(const std::string& playerId, const std::string& rank, const std::string& amount) {
    json reply = json::parse(
        Control("POST", "realtime/weekly-jackpot", json{{"playerId", playerId}, {"rank", rank}, {"amount", amount}}.dump()), nullptr,
        false);
    return reply.is_object() ? reply.value("playerGiftId", std::string()) : std::string();
}

std::vector<RecordedRequest> StandInServer::Requests(std::string_view path) {
    std::string operation = "requests";
    // Encoded so that characters such as & in a path stay part of the value.
    if (!path.empty()) operation += "?path=" + EscapeQueryValue(std::string(path));
    // With exceptions off, a reply that isn't JSON parses to a discarded value, which is no object
    // and so gives an empty list.
    json reply = json::parse(Control("GET", operation), nullptr, false);
    std::vector<RecordedRequest> records;
    if (!reply.is_object()) return records;
    for (const auto& entry : reply.value("requests", json::array())) records.push_back(ToRecord(entry));
    return records;
}

StandInServer& SharedStandInServer() {
    static StandInServer server;
    // A server that a test stopped is started again here. One still running is handed out as it
    // is, with nothing cleared, so a test that counts requests has to clear the earlier ones
    // itself.
    if (!server.Running()) server.Start();
    return server;
}

}  // namespace quill::test
