#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/data/json_reader.h"

namespace Quillamor::API {

// A fresh reply record read from a whole reply by member name, or null when the reply does not
// fit it.
template <class Record>
std::shared_ptr<Record> ReadReply(const quill::data::Json& reply) {
    auto record = std::make_shared<Record>();
    quill::data::JsonReader reader(reply);
    record->Read(reader);
    return reader.Ok() ? record : nullptr;
}

// A nested record that exists only when the reply has the member.
template <class Record>
void ReadOptionalRecord(quill::data::JsonReader& reader, std::string_view name, std::optional<Record>& record) {
    reader.ReadOptional(name, record, [](quill::data::JsonReader& member, Record& r) { r.Read(member); });
}

}  // namespace Quillamor::API
