#include "server/api/api_reply.h"

#include "core/debug/game_log.h"
#include "core/settings/common.h"
#include "platform/data/json_reader.h"
#include "platform/net/url.h"
#include "server/api/api_mgr.h"

namespace Quillamor::API::Reply {
namespace {

using Quillamor::Mgrs::APIMgr;
using Quillamor::Mgrs::DebugMsgCategory;

// Joins up to three pieces with a single allocation; c may be left out.
std::string Cat(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string line;
    line.reserve(a.size() + b.size() + c.size());
    return line.append(a).append(b).append(c);
}

}  // namespace

// Without the API manager there is no redactor that knows the session's secrets, so the line is
// not written at all.
void Log(std::string_view line) {
    if (const APIMgr* mgr = APIMgr::instance()) Quillamor::Mgrs::GameLog(DebugMsgCategory::ServerAPI, mgr->ForLog(line));
}

void LogError(std::string_view line) {
    if (const APIMgr* mgr = APIMgr::instance()) Quillamor::Mgrs::GameLogError(DebugMsgCategory::ServerAPI, mgr->ForLog(line));
}

void LogUrl(std::string_view className, const quill::net::Url& url) {
    // A refused address has no text to show, so the reason for the refusal is logged in its place.
    Log(Cat(className, " www.url :", url.ok() ? url.text() : url.refusal()));
}

bool TransportFailed(std::string_view className, const quill::net::HttpReply& reply) {
    if (!reply.TransportOk()) {
        LogError(Cat(className, " WebRequest Eror :", reply.transportErrorText));
        return true;
    }
    Log(Cat(className, " WebRequest Success"));
    return false;
}

bool BodyEmpty(std::string_view className, const std::string& body) {
    if (body.empty()) {
        LogError(Cat(className, " API Response Empty"));
        return true;
    }
    // The whole body goes into the line; Log masks the credentials in it.
    Log(Cat(className, " API Response Data : ", body));
    return false;
}

bool Succeeded(std::string_view className, const quill::data::Result<quill::data::Json>& parsed,
               const std::string& body, Quillamor::Data::API::DataAPIError& error) {
    const quill::data::Json& reply = *parsed;
    const bool isObject = parsed.ok() && reply.is_object();
    if (isObject) {
        auto success = reply.find("success");
        if (success != reply.end() && success->is_string() && success->get_ref<const std::string&>() == "true") {
            Log(Cat(className, " API Response Success : ", body));
            return true;
        }
        quill::data::JsonReader reader(reply);
        reader.ReadTextFields({{"message", &error.message}, {"code", &error.code}, {"success", &error.success}});
    }
    LogError(Cat(className, " API Response Fail : ", body));
    return false;
}

void AddAuthorization(std::string_view className, quill::net::HttpRequest& request) {
    const APIMgr* mgr = APIMgr::instance();
    if (mgr == nullptr) return;
    // The access token may go only to the REST host. For another host or a refused address the
    // header is left off, but the request is not stopped: Exchange still sends it.
    if (!request.url.ok() || !quill::net::StaysOnHost(request.url.text(), Common::API_HOST_URL)) {
        LogError(Cat(className, " Authorization withheld: the request is not for the REST host"));
        return;
    }
    request.WithHeader("Authorization", mgr->AuthorizationValue());
}

}  // namespace Quillamor::API::Reply
