#include "server/requests/social/api_post_player_ranking.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"
#include "server/state/player_mgr.h"
#include "server/ties/facebook_login_record_source.h"

namespace Quillamor::API {
namespace {

std::string Member(const quill::data::OrderedJson& record, const char* name) {
    const auto member = record.is_object() ? record.find(name) : record.end();
    return member != record.end() && member->is_string() ? member->get<std::string>() : std::string();
}

// The Facebook login record shown without its access token, the token's value also masked
// wherever else it might appear.
void LogLoginRecord(quill::data::OrderedJson record) {
    if (record.is_object()) record.erase("accessToken");
    const Quillamor::Mgrs::APIMgr* mgr = Quillamor::Mgrs::APIMgr::instance();
    if (mgr != nullptr) {
        Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::ServerAPI, mgr->ForLog("Request Json Data : " + quill::data::WriteJson(record)));
    }
}

// The server knows no name of its own here: the record keeps none worth sending, so "name" carries
// the e-mail as "email" does.
quill::net::HttpRequest RankingRequest() {
    const auto* source = Quillamor::Frameworks::Provided<IFacebookLoginRecordSource>();
    quill::data::OrderedJson record = source != nullptr ? source->FacebookLoginRecord() : quill::data::OrderedJson();
    LogLoginRecord(record);
    const std::string email = Member(record, "email");
    return JsonPost(RestUrl(Common::API_SUBPATH_GET_PLAYER_RANKING), {{"id", Member(record, "id")}, {"name", email}, {"email", email}});
}

}  // namespace

quill::engine::Routine APIPostPlayerRanking::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(RankingRequest(), Authorization::Session,
                    Keep(_lastReply, HandTo(&Quillamor::Mgrs::PlayerMgr::_playerRankingHandler,
                                            &Quillamor::Mgrs::PlayerMgr_PlayerRankingHandler::InitPlayerRankingInfo)));
}

}  // namespace Quillamor::API
