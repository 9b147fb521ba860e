#pragma once

#include <cstdint>
#include <string_view>

#include "platform/data/decimal.h"

namespace quill::data {

// Invariant parsing of the texts that server records carry. Each returns whether the text parsed;
// on failure the value becomes 0 (false), also where the caller had set another value before.
//
// Every parser skips blanks (space, \t \n \v \f \r) around the value and accepts a leading "+"
// or "-". None accepts group separators, a trailing sign, or anything else after the value; an
// empty or blank text fails.
// - Integers: ASCII digits only (leading zeros allowed); a value outside the type fails. The
//   unsigned parser takes "-0" as 0.
// - float/double: digits with an optional "." fraction (".5" and "5." too) and an optional
//   exponent ("1e3", "2.5E-2"); "Infinity", "NaN", hexadecimal and values beyond the type's range
//   (overflow or underflow) fail.
// - Decimal: see Decimal::Parse (no exponent).
// - bool: "true" or "false" in any letter case.
bool TryParse(std::string_view text, int32_t& value);
bool TryParse(std::string_view text, int64_t& value);
bool TryParse(std::string_view text, uint64_t& value);
bool TryParse(std::string_view text, float& value);
bool TryParse(std::string_view text, double& value);
bool TryParse(std::string_view text, Decimal& value);
bool TryParse(std::string_view text, bool& value);

}  // namespace quill::data
