#pragma once

#include <cstddef>
#include <string_view>

namespace quill::data {

// Whether `text` is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The first `count` characters of `text`, or all of it when it has no more. A character begins at
// every byte that is not a continuation byte (10xxxxxx), so the cut never falls inside one, even in
// text that is not well-formed.
std::string_view Utf8Prefix(std::string_view text, size_t count);

}  // namespace quill::data
