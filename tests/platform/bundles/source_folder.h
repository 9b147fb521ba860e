#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bundles/bundle.h"
#include "tools/bundle_packer/folder_packer.h"

// A bundle source folder under the test's working folder, removed with the fixture.
class SourceFolder {
public:
    explicit SourceFolder(std::string_view name)
        : _path(std::filesystem::current_path() / "sources" /
                (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + std::string(name))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~SourceFolder() { std::filesystem::remove_all(_path); }
    SourceFolder(const SourceFolder&) = delete;
    SourceFolder& operator=(const SourceFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    void Write(const std::filesystem::path& relative, std::string_view content) const {
        std::filesystem::create_directories((_path / relative).parent_path());
        std::ofstream(_path / relative, std::ios::binary) << content;
    }
    void Write(const std::filesystem::path& relative, const std::vector<uint8_t>& content) const {
        Write(relative, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    }

    // Packs the folder; the test fails when it can't.
    std::vector<uint8_t> Pack() const {
        quill::tools::PackResult packed = quill::tools::PackFolder(_path);
        EXPECT_TRUE(packed.error.empty()) << packed.error;
        return packed.bytes;
    }

private:
    std::filesystem::path _path;
};

// 16-bit little-endian samples of a clip source.
inline std::vector<uint8_t> PcmBytes(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> bytes;
    for (int16_t s : samples) {
        bytes.push_back(static_cast<uint8_t>(s & 0xFF));
        bytes.push_back(static_cast<uint8_t>((static_cast<uint16_t>(s) >> 8) & 0xFF));
    }
    return bytes;
}

// The smallest PNG header the packer and reader look at: signature and IHDR with a size.
inline std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return png;
}
