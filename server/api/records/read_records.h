#pragma once

#include <string_view>
#include <vector>

#include "platform/data/json_reader.h"

// Reading nested reply records that know how to read themselves (`void Read(JsonReader&)`).
namespace Quillamor::API {

template <class Record>
void ReadRecord(quill::data::JsonReader& reader, std::string_view name, Record& record) {
    reader.ReadObject(name, record, [](quill::data::JsonReader& member, Record& r) { r.Read(member); });
}

template <class Record>
void ReadRecords(quill::data::JsonReader& reader, std::string_view name, std::vector<Record>& records) {
    reader.ReadArray(name, records, [](quill::data::JsonReader& element, Record& r) { r.Read(element); });
}

}  // namespace Quillamor::API
