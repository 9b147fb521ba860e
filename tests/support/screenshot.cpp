#include "tests/support/screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/picture_files.h"

namespace quill::test {

std::string SaveScreenshot(const render::Frame& frame, const std::string& name) {
    std::vector<uint8_t> rgba;
    rgba.reserve(frame.argb().size() * 4);
    for (uint32_t p : frame.argb())
        for (int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<uint8_t>(p >> shift));
    std::vector<uint8_t> png = EncodePng(frame.width(), frame.height(), rgba);
    std::error_code ignored;
    std::filesystem::create_directories(QUILL_SCREENSHOT_DIR, ignored);
    std::string path = std::string(QUILL_SCREENSHOT_DIR) + "/" + name + ".png";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return out ? path : std::string();
}

bool Near(uint32_t argb, uint32_t expected, int tolerance) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((argb >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

std::string Hex(uint32_t argb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%08X", argb);
    return text;
}

}  // namespace quill::test
