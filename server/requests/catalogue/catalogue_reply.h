#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "server/api/kept_reply.h"
#include "server/state/game_mgr.h"

// What the catalogue requests share besides the kept reply: the reach into the game store.
namespace Quillamor::API {

// A store operation of the game store's handler in `field`, for Keep.
template <class Handler, class Record>
auto HandTo(quill::engine::Ref<Handler> Mgrs::GameMgr::*field, void (Handler::*operation)(std::shared_ptr<Record>)) {
    return [field, operation](std::shared_ptr<Record> record) {
        if (Handler* handler = Mgrs::GameMgr::Find(field)) (handler->*operation)(std::move(record));
    };
}

}  // namespace Quillamor::API
