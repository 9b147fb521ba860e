#include "server/requests/social/api_put_delete_player_favour_game.h"

#include "core/settings/common.h"
#include "server/api/api_request_bodies.h"
#include "server/requests/kept_reply.h"

namespace Quillamor::API {

quill::engine::Routine APIPutDeletePlayerFavourGame::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    return Exchange(JsonPut(RestUrl(Common::API_SUBPATH_PUT_DELETE_PLAYER_FAVOUR_GAME), {{"delFavourGame", "1"}}),
                    Authorization::Session, Keep(_responseData));
}

}  // namespace Quillamor::API
