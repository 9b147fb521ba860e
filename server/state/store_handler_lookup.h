#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/engine/handles.h"

namespace Quillamor::Mgrs {

// Says on the console that `store` has no `handler` set: what it keeps cannot be stored or read.
void ReportMissingStoreHandler(std::string_view store, std::string_view handler);

// The handler in one of the running store's fields (`GameMgr::_assetListHandler`); null, and an
// error on the console, when there is no store or the field is not set (the scene is not put
// together right).
template <class Store, class Handler>
Handler* FindStoreHandler(quill::engine::Ref<Handler> Store::*field) {
    Store* store = Store::instance();
    Handler* handler = store != nullptr ? (store->*field).Get() : nullptr;
    if (handler == nullptr) ReportMissingStoreHandler(Store::kTypeName, Handler::kTypeName);
    return handler;
}

// A store operation of the handler in one of a store's fields, as a request hands its kept record
// on (`Keep(_responseData, HandTo(&PlayerMgr::_playerGiftHandler, &PlayerMgr_PlayerGiftHandler::InitPlayerGift))`):
// the handler FindStoreHandler gives takes the record, then `after` (when given) reads it. A scene
// without the handler is a set-up fault: it is logged, `after` still runs and the reply still counts.
template <class Store, class Handler, class Record>
auto HandTo(quill::engine::Ref<Handler> Store::*field, void (Handler::*operation)(std::shared_ptr<Record>),
            std::type_identity_t<std::function<void(const Record&)>> after = {}) {
    return [field, operation, after = std::move(after)](std::shared_ptr<Record> record) {
        if (Handler* handler = FindStoreHandler(field)) (handler->*operation)(record);
        if (after) after(*record);
    };
}

}  // namespace Quillamor::Mgrs
