#include "server/requests/social/api_put_update_player_favour_game.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"

namespace Quillamor::API {

quill::engine::Routine APIPutUpdatePlayerFavourGame::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(JsonPut(RestUrl(Common::API_SUBPATH_PUT_UPDATE_PLAYER_FAVOUR_GAME), {{"addFavourGame", "1"}}),
                    Authorization::Session, Keep(_responseData));
}

}  // namespace Quillamor::API
