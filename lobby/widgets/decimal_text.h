#pragma once

#include <string_view>

#include "platform/data/decimal.h"

// The decimal in a text of the server or a label, 0 when it does not parse.
inline quill::data::Decimal DecimalOrZero(std::string_view text) { return quill::data::Decimal::Parse(text).value_or(quill::data::Decimal()); }
