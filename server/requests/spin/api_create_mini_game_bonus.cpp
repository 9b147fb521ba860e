#include "server/requests/spin/api_create_mini_game_bonus.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/api/request_log.h"
#include "server/requests/kept_reply.h"
#include "server/state/stores.h"

namespace Quillamor::API {

quill::engine::Routine APICreateMiniGameBonus::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    const auto* results = Stores::CasinoRoomSlotBet();
    const auto* current = results != nullptr ? results->_curSlotGameInfo.get() : nullptr;
    // Without a spin result there is no round to ask about; the attempt fails at its transport test.
    auto url = current != nullptr ? RestUrl(Common::API_SUBPATH_POST_CREATE_MINI_GAME_BONUS, {Stores::SelectedRoomId()})
                                  : quill::net::Url::Refused("no spin result to take the bonus game from");
    LogAddress("Path : ", url);
    const std::string gameId = current != nullptr ? current->gameId : std::string();
    const std::string betLogId = current != nullptr ? current->betLogId : std::string();
    return Exchange(JsonPost(std::move(url), {{"gameId", gameId}, {"betLogId", betLogId}}), Authorization::Session,
                    [this](const quill::data::Json& reply) { return KeepReply(reply, _responseData); });
}

}  // namespace Quillamor::API
