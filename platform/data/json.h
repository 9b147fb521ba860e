#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/data/result.h"

namespace quill::data {

using Json = nlohmann::json;
// For documents we write, where the member order is part of the format.
using OrderedJson = nlohmann::ordered_json;

// Parses JSON text and never throws; the error names the place where the text stopped fitting.
// Numbers with a fraction or an exponent, and integers beyond 64 bits, are kept as their source
// text (JSON strings), so that an amount sent as a number stays exact ("1.50" stays "1.50");
// integers that fit 64 bits stay numbers. Text after the value is an error.
Result<Json> ParseJson(std::string_view text);

// Compact JSON text. Invalid UTF-8 in a string (a player's name, say) is written as U+FFFD
// instead of failing.
template <class AnyJson>
std::string WriteJson(const AnyJson& value) {
    return value.dump(-1, ' ', false, AnyJson::error_handler_t::replace);
}

}  // namespace quill::data
