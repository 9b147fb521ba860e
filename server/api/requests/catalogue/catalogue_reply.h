#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "platform/data/json_reader.h"
#include "platform/net/url.h"
#include "server/api/api_base.h"
#include "server/api/api_reply.h"
#include "server/state/game_mgr.h"

// What the catalogue requests share: the reply read into a fresh record of its own, kept by the
// request and handed to its store, and the "Path : " line.
namespace Quillamor::API {

// Reads the reply into a new Record; when it fits, keeps it in `kept` and gives it to
// store(shared_ptr<Record>). A reply that does not fit fails the attempt and reaches no store.
template <class Record, class Store>
ReplyHandler ReadIntoRecord(std::shared_ptr<Record>& kept, Store store) {
    return [&kept, store = std::move(store)](const quill::data::Json& reply) {
        auto record = std::make_shared<Record>();
        quill::data::JsonReader reader(reply);
        record->Read(reader);
        if (!reader.Ok()) return ReplyUse{false, nullptr};
        kept = record;
        store(std::move(record));
        return ReplyUse{true, nullptr};
    };
}

// The same for a request whose record stays with it.
template <class Record>
ReplyHandler ReadIntoRecord(std::shared_ptr<Record>& kept) {
    return ReadIntoRecord(kept, [](std::shared_ptr<Record>) {});
}

// A store operation of the game store's handler in `field`, for ReadIntoRecord.
template <class Handler, class Record>
auto HandTo(quill::engine::Ref<Handler> Mgrs::GameMgr::*field, void (Handler::*operation)(std::shared_ptr<Record>)) {
    return [field, operation](std::shared_ptr<Record> record) {
        if (Handler* handler = Mgrs::GameMgr::Find(field)) (handler->*operation)(std::move(record));
    };
}

// A label ("Path : ") and the address about to be asked.
inline void LogPath(std::string_view label, const quill::net::Url& url) {
    Reply::Log(std::string(label) + (url.ok() ? url.text() : url.refusal()));
}

}  // namespace Quillamor::API
