#pragma once

#include <cstdint>
#include <string>

#include "platform/render/frame.h"

namespace quill::test {

// Writes a frame as a PNG file `<name>.png` in the build's screenshot folder (made when missing),
// for a person to look at; returns its path, empty when it could not be written.
std::string SaveScreenshot(const render::Frame& frame, const std::string& name);

// Whether two colours are within `tolerance` of each other on every channel (0..255).
bool Near(uint32_t argb, uint32_t expected, int tolerance = 3);
// The pixel at screen point (x, y), y up, as text "#AARRGGBB" for failure messages.
std::string Hex(uint32_t argb);

}  // namespace quill::test
