#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/record_reading.h"

// Replies whose record is the result object handed to the caller.
namespace Quillamor::API {

// The reply read into a fresh Record kept in `kept`, which is also the result object.
template <class Record>
ReplyHandler KeepAsResult(std::shared_ptr<Record>& kept) {
    return [&kept](const quill::data::Json& reply) {
        std::shared_ptr<Record> record = ReadReply<Record>(reply);
        if (record == nullptr) return ReplyUse{false, nullptr};
        kept = record;
        return ReplyUse{true, record};
    };
}

// The reply read into a fresh Record of this call alone, which is the result object.
template <class Record>
ReplyUse ReadAsResult(const quill::data::Json& reply) {
    std::shared_ptr<Record> record = ReadReply<Record>(reply);
    return ReplyUse{record != nullptr, record};
}

}  // namespace Quillamor::API
