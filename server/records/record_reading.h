#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/data/json_reader.h"

// Reading reply records that declare `void Read(quill::data::JsonReader&)`.
namespace Quillamor::API {

template <class Record>
void ReadRecord(quill::data::JsonReader& reader, std::string_view name, Record& record) {
    reader.ReadObject(name, record, [](quill::data::JsonReader& nested, Record& r) { r.Read(nested); });
}

template <class Record>
void ReadOptionalRecord(quill::data::JsonReader& reader, std::string_view name, std::optional<Record>& record) {
    reader.ReadOptional(name, record, [](quill::data::JsonReader& nested, Record& r) { r.Read(nested); });
}

template <class Record>
void ReadRecords(quill::data::JsonReader& reader, std::string_view name, std::vector<Record>& records) {
    reader.ReadArray(name, records, [](quill::data::JsonReader& nested, Record& r) { r.Read(nested); });
}

// A whole reply read into a fresh record; null when the reply does not fit it.
template <class Record>
std::shared_ptr<Record> ReadReply(const quill::data::Json& reply) {
    auto record = std::make_shared<Record>();
    quill::data::JsonReader reader(reply);
    record->Read(reader);
    return reader.Ok() ? record : nullptr;
}

}  // namespace Quillamor::API
