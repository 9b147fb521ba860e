#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math_types.h"

namespace quill::render {

using engine::Color;

// A stretch of a label's text drawn one way.
struct TextRun {
    std::string text;
    Color color;
    int32_t size = 14;
    bool bold = false;
    bool italic = false;
    bool lineBreak = false;  // a break before the next run; `text` is empty
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The runs of a label's text. With `rich`, the markup a rich-text label reads is applied:
// <color=#RRGGBB>, <color=#RRGGBBAA> or a colour name (black, blue, green, grey, orange, red,
// white, yellow) up to </color>, <b>..</b>, <i>..</i>, <size=N>..</size>, and <noparse>..</noparse>
// around text shown as typed; the colour multiplies the label's. A tag that is not one of these,
// or malformed, shows as typed, as does every tag without `rich`. Closing tags close the latest
// tag of their kind; unclosed tags run to the end. Newlines become breaks.
std::vector<TextRun> ParseTextRuns(std::string_view text, bool rich, Color labelColor, int32_t labelSize);

}  // namespace quill::render
