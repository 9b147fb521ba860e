#pragma once

#include <string_view>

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

}  // namespace Quillamor::Mgrs
