#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quill::data {

// Standard Base64 (RFC 4648, with "+" "/" and "=" padding).
std::string EncodeBase64(std::string_view bytes);
// The bytes of a padded Base64 text; none when the text is not one.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace quill::data
