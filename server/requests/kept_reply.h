#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/record_reading.h"

namespace Quillamor::API {

// Reads a reply into a fresh record and keeps it in `field`; then `store` (when given) hands the
// record on. A reply that does not fit leaves the field as it was and stores nothing.
template <class Record, class Store>
ReplyUse KeepReply(const quill::data::Json& reply, std::shared_ptr<Record>& field, Store&& store) {
    auto record = ReadReply<Record>(reply);
    if (record == nullptr) return {false, nullptr};
    field = record;
    store(std::move(record));
    return {true, nullptr};
}

template <class Record>
ReplyUse KeepReply(const quill::data::Json& reply, std::shared_ptr<Record>& field) {
    return KeepReply(reply, field, [](const std::shared_ptr<Record>&) {});
}

// KeepReply as the reply handler of an exchange.
template <class Record, class Store>
ReplyHandler Keep(std::shared_ptr<Record>& kept, Store store) {
    return [&kept, store = std::move(store)](const quill::data::Json& reply) { return KeepReply(reply, kept, store); };
}

template <class Record>
ReplyHandler Keep(std::shared_ptr<Record>& kept) {
    return Keep(kept, [](const std::shared_ptr<Record>&) {});
}

}  // namespace Quillamor::API
