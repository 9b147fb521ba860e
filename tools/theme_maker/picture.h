#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quill::tools {

using Rgba = std::array<uint8_t, 4>;

// A small RGBA picture drawn in code: filled shapes over a background, written as a PNG file.
class Picture {
public:
    Picture(int width, int height, Rgba background);

    int width() const { return _width; }
    int height() const { return _height; }
    void Set(int x, int y, Rgba colour);
    // Points inside the shape get the colour; the shapes are centred on (cx, cy).
    void Disc(float cx, float cy, float radius, Rgba colour);
    void Ring(float cx, float cy, float outer, float inner, Rgba colour);
    void Diamond(float cx, float cy, float radius, Rgba colour);
    void Square(float cx, float cy, float half, Rgba colour);
    void Triangle(float cx, float cy, float radius, Rgba colour);
    void Star(float cx, float cy, float outer, float inner, int points, Rgba colour);
    // Top colour to bottom colour, row by row.
    void VerticalGradient(Rgba top, Rgba bottom);

    // The error text when the file could not be written.
    std::optional<std::string> WritePng(const std::filesystem::path& file) const;

private:
    template <class Inside>
    void Fill(Inside&& inside, Rgba colour);

    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
};

// A colour scaled towards black (factor below 1) or white (above 1), alpha kept.
Rgba Shade(Rgba colour, float factor);

}  // namespace quill::tools
