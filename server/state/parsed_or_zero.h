#pragma once

#include <string_view>

#include "platform/data/try_parse.h"

namespace Quillamor::Mgrs {

// A number of the server's text, 0 when it does not parse.
template <class Number>
Number ParsedOrZero(std::string_view text) {
    Number value{};
    quill::data::TryParse(text, value);
    return value;
}

}  // namespace Quillamor::Mgrs
