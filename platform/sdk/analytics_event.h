#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quill::sdk {

// A parameter value: a text (decimals and formatted numbers travel as text) or a whole number.
using AnalyticsValue = std::variant<std::string, int64_t>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace quill::sdk
