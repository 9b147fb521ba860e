#pragma once

#include <string>
#include <string_view>

namespace quill::ui {

// `text` as a rich-text label shows it as typed: every "<" is wrapped in <noparse></noparse>, so
// no part of it opens, closes or breaks out of a tag. For text from other players (names) placed
// into a label whose own markup must still style it.
std::string EscapeRichText(std::string_view text);

}  // namespace quill::ui
