#include "platform/render/label_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/text_markup.h"

namespace quill::render {
namespace {

using ui::Rect;
using ui::Vec2;

// A word of one run with the spaces after it, where the layout put it.
struct Piece {
    std::string text;
    FontFace face;
    Color color;
    float x = 0;       // from the line's left edge
    int32_t width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    int32_t width = 0;
    int32_t height = 0;
};

struct Layout {
    std::vector<Line> lines;
    int32_t width = 0;
    int32_t height = 0;
};

FontFace FaceOf(const TextRun& run, float scale) {
    return {std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(run.size) * scale))), run.bold, run.italic};
}

// The run's words, each keeping the spaces that follow it.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_not_of(' ', text.find(' ', at));
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end;
    }
    return words;
}

Layout LayOut(FontLibrary& fonts, const std::vector<TextRun>& runs, float scale, float maxWidth) {
    Layout layout;
    layout.lines.emplace_back();
    auto close = [&] {
        Line& line = layout.lines.back();
        if (line.height == 0) line.height = fonts.LineHeight(FaceOf(runs.empty() ? TextRun{} : runs.front(), scale));
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
    };
    for (const TextRun& run : runs) {
        FontFace face = FaceOf(run, scale);
        if (run.lineBreak) {
            close();
            layout.lines.emplace_back();
            layout.lines.back().height = fonts.LineHeight(face);
            continue;
        }
        for (std::string& word : Words(run.text)) {
            int32_t width = fonts.Width(word, face);
            Line* line = &layout.lines.back();
            if (!line->pieces.empty() && static_cast<float>(line->width + width) > maxWidth + 0.5f) {
                close();
                layout.lines.emplace_back();
                line = &layout.lines.back();
            }
            line->pieces.push_back({std::move(word), face, run.color, static_cast<float>(line->width), width});
            line->width += width;
            line->height = std::max(line->height, fonts.LineHeight(face));
        }
    }
    close();
    return layout;
}

bool Fits(const Layout& layout, Rect rect) {
    return static_cast<float>(layout.height) <= rect.height() + 0.5f && static_cast<float>(layout.width) <= rect.width() + 0.5f;
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Paints a piece's coverage with its top-left corner at (left, top) in screen pixels (y up).
struct Painter {
    Frame& frame;
    const ui::Text& label;
    Rect rect;

    Color GradientAt(float x, float y) const {
        if (!label.enableVertexGradient) return {1, 1, 1, 1};
        float u = std::clamp((x - rect.min.x) / std::max(1.0f, rect.width()), 0.0f, 1.0f);
        float v = std::clamp((y - rect.min.y) / std::max(1.0f, rect.height()), 0.0f, 1.0f);
        const ui::VertexGradient& g = label.colorGradient;
        return Lerp(Lerp(g.bottomLeft, g.bottomRight, u), Lerp(g.topLeft, g.topRight, u), v);
    }

    void Paint(const GlyphMask& mask, float left, float top, Color color, bool gradient) const {
        auto x0 = static_cast<int32_t>(std::lround(left));
        int32_t row0 = frame.Row(top - 1);
        for (int32_t y = 0; y < mask.height; ++y)
            for (int32_t x = 0; x < mask.width; ++x) {
                uint8_t c = mask.coverage[static_cast<size_t>(y) * static_cast<size_t>(mask.width) + static_cast<size_t>(x)];
                if (c == 0) continue;
                Color shade = gradient ? Multiply(color, GradientAt(static_cast<float>(x0 + x), top - static_cast<float>(y))) : color;
                frame.Blend(x0 + x, row0 + y, shade, static_cast<float>(c) / 255.0f);
            }
    }
};

}  // namespace

void DrawLabel(Frame& frame, FontLibrary& fonts, const ui::Text& label, Rect rect, float scale, float alpha) {
    if (label.text.empty() || alpha <= 0) return;
    Color color = label.color();
    color.a *= alpha;
    std::vector<TextRun> runs = ParseTextRuns(label.text, label.richText, color, label.fontSize);
    Layout layout = LayOut(fonts, runs, scale, rect.width());
    for (int32_t size = label.fontSize - 1; label.bestFit && !Fits(layout, rect) && size >= std::max(1, label.bestFitMinSize); --size) {
        float shrink = static_cast<float>(size) / static_cast<float>(std::max(1, label.fontSize));
        layout = LayOut(fonts, runs, scale * shrink, rect.width());
    }
    Vec2 align = ui::AlignmentFromTopLeft(label.alignment);
    Painter painter{frame, label, rect};
    Color outline = label.outline.color;
    outline.a *= alpha;
    const Vec2 d{label.outline.distance.x * scale, label.outline.distance.y * scale};
    const Vec2 offsets[] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
    float top = rect.max().y - (rect.height() - static_cast<float>(layout.height)) * align.y;
    for (const Line& line : layout.lines) {
        float left = rect.min.x + (rect.width() - static_cast<float>(line.width)) * align.x;
        for (const Piece& piece : line.pieces) {
            const GlyphMask& mask = fonts.Draw(piece.text, piece.face);
            float pieceTop = top - static_cast<float>(line.height - fonts.LineHeight(piece.face));
            if (label.outline.enabled)
                for (Vec2 o : offsets) painter.Paint(mask, left + piece.x + o.x, pieceTop + o.y, outline, false);
            painter.Paint(mask, left + piece.x, pieceTop, piece.color, true);
        }
        top -= static_cast<float>(line.height);
    }
}

}  // namespace quill::render
