#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/console.h"
#include "platform/net/url.h"
#include "server/api/api_base.h"
#include "server/api/kept_reply.h"
#include "server/state/player_mgr.h"

// What the player requests share: the reply read into a fresh record that the request keeps and
// hands to its `PlayerMgr` handler.
namespace Quillamor::API {

// A GET of a REST path, its address logged after `logPrefix` unless that is empty.
inline quill::net::HttpRequest LoggedGet(quill::net::Url url, std::string_view logPrefix) {
    if (!logPrefix.empty()) LogAddress(logPrefix, url);
    return quill::net::HttpRequest::Get(std::move(url));
}

template <class Handler>
using PlayerHandlerField = quill::engine::Ref<Handler> Mgrs::PlayerMgr::*;

// Keep, then hands that same record to the handler's `init` and runs `after` with it. A scene
// without the handler is a set-up fault: it is logged, and the reply still counts.
template <class Record, class Handler>
ReplyHandler KeepAndStore(std::string_view className, std::shared_ptr<Record>& kept, PlayerHandlerField<Handler> handler,
                          void (Handler::*init)(std::shared_ptr<Record>),
                          std::function<void(const Record&)> after = {}) {
    return Keep<Record>(kept, [className, handler, init, after](std::shared_ptr<Record> record) {
        Mgrs::PlayerMgr* mgr = Mgrs::PlayerMgr::instance();
        Handler* store = mgr != nullptr ? (mgr->*handler).Get() : nullptr;
        if (store != nullptr) {
            (store->*init)(record);
        } else {
            quill::engine::Console::Error(std::string(className) + " has no " + std::string(Handler::kTypeName) +
                                          " to keep its reply");
        }
        if (after) after(*record);
    });
}

}  // namespace Quillamor::API
