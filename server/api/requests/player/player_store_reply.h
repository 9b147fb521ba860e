#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/console.h"
#include "platform/net/url.h"
#include "server/api/api_base.h"
#include "server/api/records/record_reading.h"
#include "server/state/player_mgr.h"

// What the player requests share: the reply read into a fresh record that the request keeps and
// hands to its `PlayerMgr` handler.
namespace Quillamor::API {

// "Path : " (or another prefix) and the address, under ServerAPI.
inline void LogAddress(std::string_view prefix, const quill::net::Url& url) {
    Reply::Log(std::string(prefix) + (url.ok() ? url.text() : url.refusal()));
}

// A GET of a REST path, its address logged after `logPrefix` unless that is empty.
inline quill::net::HttpRequest LoggedGet(quill::net::Url url, std::string_view logPrefix) {
    if (!logPrefix.empty()) LogAddress(logPrefix, url);
    return quill::net::HttpRequest::Get(std::move(url));
}

template <class Handler>
using PlayerHandlerField = quill::engine::Ref<Handler> Mgrs::PlayerMgr::*;

// Reads the reply into a new Record kept in `kept`. A reply that does not fit the record fails the
// attempt and leaves `kept` as it was.
template <class Record>
ReplyHandler Keep(std::shared_ptr<Record>& kept, std::function<void(std::shared_ptr<Record>)> then = {}) {
    return [&kept, then](const quill::data::Json& reply) {
        std::shared_ptr<Record> record = ReadReply<Record>(reply);
        if (record == nullptr) return ReplyUse{false, nullptr};
        kept = record;
        if (then) then(std::move(record));
        return ReplyUse{};
    };
}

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
