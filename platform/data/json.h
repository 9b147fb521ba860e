#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/data/result.h"

namespace quill::data {

using Json = nlohmann::json;
// For documents we write, where the member order is part of the format.
using OrderedJson = nlohmann::ordered_json;

// How many arrays and objects may be open at once in any JSON text we read: far beyond any
// record, file or bundle the game has, and shallow enough that code recursing over a parsed tree
// (copies, WriteJson, readers) stays far from the end of the stack.
inline constexpr int kMaxJsonDepth = 128;

// How a number with a fraction or an exponent, or an integer beyond 64 bits, is kept.
enum class JsonFractions {
    AsText,    // as its source text (a JSON string): server data, where amounts must stay exact
    AsDouble,  // as a double: content (templates, bundles, animation files), where they are sizes
};

// Parses JSON text and never throws; the error names the place where the text stopped fitting.
// With AsText an amount sent as a number stays exact ("1.50" stays "1.50"); integers that fit
// 64 bits stay numbers either way. Text after the value is an error, and so is nesting deeper than
// kMaxJsonDepth; every JSON text that enters the program goes through here.
Result<Json> ParseJson(std::string_view text, JsonFractions fractions = JsonFractions::AsText);

// Whether no array or object in `value` lies deeper than `limit` levels: for trees built in code
// before they are written where a reader will meet them. Recurses at most `limit` levels.
bool NestsWithin(const Json& value, int limit = kMaxJsonDepth);

// Empties `value` depth first, freeing every member and element where it lies. nlohmann's own
// destructor first moves every value of a tree onto a side stack of its own, so that trees of any
// depth free without recursing; a parsed tree is known to be shallow enough to recurse over, and
// this frees it at about half the cost. Below `limit` levels the rest is left to the destructor.
void ReleaseJson(Json& value, int limit = kMaxJsonDepth);

// Compact JSON text. Invalid UTF-8 in a string (a player's name, say) is written as U+FFFD
// instead of failing.
template <class AnyJson>
std::string WriteJson(const AnyJson& value) {
    return value.dump(-1, ' ', false, AnyJson::error_handler_t::replace);
}

}  // namespace quill::data
