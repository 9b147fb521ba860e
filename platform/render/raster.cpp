#include "platform/render/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quill::render {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Clockwise angle from direction `from` to direction `to`, in [0, 2 pi).
float ClockwiseAngle(Vec2 from, Vec2 to) {
    float angle = -std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    return angle < 0 ? angle + 2 * kPi : angle;
}

struct Sweep {
    Vec2 center;
    Vec2 start;
};

// Where each radial method's sweep turns around and where a clockwise sweep starts, by origin.
Sweep RadialSweep(ui::FillMethod method, int32_t origin) {
    int32_t o = ((origin % 4) + 4) % 4;
    switch (method) {
    case ui::FillMethod::Radial90: {
        static constexpr Sweep kCorners[] = {{{0, 0}, {0, 1}}, {{0, 1}, {1, 0}}, {{1, 1}, {0, -1}}, {{1, 0}, {-1, 0}}};
        return kCorners[o];
    }
    case ui::FillMethod::Radial180: {
        static constexpr Sweep kEdges[] = {{{0.5f, 0}, {-1, 0}}, {{0, 0.5f}, {0, 1}}, {{0.5f, 1}, {1, 0}}, {{1, 0.5f}, {0, -1}}};
        return kEdges[o];
    }
    default: {
        static constexpr Sweep kSides[] = {{{0.5f, 0.5f}, {0, -1}}, {{0.5f, 0.5f}, {1, 0}}, {{0.5f, 0.5f}, {0, 1}}, {{0.5f, 0.5f}, {-1, 0}}};
        return kSides[o];
    }
    }
}

float SpanOf(ui::FillMethod method) {
    if (method == ui::FillMethod::Radial90) return kPi / 2;
    if (method == ui::FillMethod::Radial180) return kPi;
    return 2 * kPi;
}

}  // namespace

FillShape FillShape::Of(const ui::Image& image) {
    FillShape shape;
    if (image.type != ui::ImageType::Filled) return shape;
    float amount = image.fillAmount();
    bool fromEnd = image.fillOrigin == 1;
    switch (image.fillMethod) {
    case ui::FillMethod::Horizontal:
        shape.keep = {{fromEnd ? 1 - amount : 0, 0}, {amount, 1}};
        return shape;
    case ui::FillMethod::Vertical:
        shape.keep = {{0, fromEnd ? 1 - amount : 0}, {1, amount}};
        return shape;
    default: {
        Sweep sweep = RadialSweep(image.fillMethod, image.fillOrigin);
        shape.radial = true;
        shape.center = sweep.center;
        shape.start = sweep.start;
        shape.span = SpanOf(image.fillMethod);
        shape.amount = amount;
        shape.clockwise = image.fillClockwise;
        return shape;
    }
    }
}

bool FillShape::Holds(Vec2 unit) const {
    Vec2 lo = keep.min, hi = keep.max();
    if (unit.x < lo.x || unit.x > hi.x || unit.y < lo.y || unit.y > hi.y) return false;
    if (!radial) return true;
    if (amount >= 1) return true;
    Vec2 d{unit.x - center.x, unit.y - center.y};
    if (d.x == 0 && d.y == 0) return amount > 0;
    float angle = ClockwiseAngle(start, d);
    if (angle > span) return false;
    float shown = amount * span;
    return clockwise ? angle <= shown : angle >= span - shown;
}

void FillRect(Frame& frame, Rect rect, Color color) { DrawTexture(frame, nullptr, rect, color, FillShape::Whole()); }

void DrawTexture(Frame& frame, const ui::Texture* texture, Rect dest, Color tint, const FillShape& shape) {
    if (!(dest.size.x > 0 && dest.size.y > 0) || tint.a <= 0) return;
    // The straight cut narrows the box; only a radial sweep is tested pixel by pixel.
    PixelBox box = frame.BoxOf(dest.min + ui::Scale(shape.keep.min, dest.size), dest.min + ui::Scale(shape.keep.max(), dest.size));
    if (box.empty()) return;
    bool textured = texture != nullptr && texture->width() > 0 && texture->height() > 0;
    uint32_t packedTint = PackArgb(tint);
    std::vector<uint32_t> columns;  // the texel column of each pixel column in the box
    if (textured)
        for (int32_t x = box.x0; x < box.x1; ++x) {
            float u = (static_cast<float>(x) + 0.5f - dest.min.x) / dest.size.x;
            columns.push_back(std::min(texture->width() - 1, static_cast<uint32_t>(std::max(0.0f, u) * static_cast<float>(texture->width()))));
        }
    for (int32_t y = box.y0; y < box.y1; ++y) {
        float v = (static_cast<float>(y) + 0.5f - dest.min.y) / dest.size.y;
        size_t rowStart = static_cast<size_t>(frame.Row(static_cast<float>(y))) * frame.width();
        if (!textured && !shape.radial && (packedTint >> 24) == 255) {
            std::fill(frame.data() + rowStart + box.x0, frame.data() + rowStart + box.x1, packedTint);
            continue;
        }
        auto ty = textured ? std::min(texture->height() - 1, static_cast<uint32_t>(std::max(0.0f, 1 - v) * static_cast<float>(texture->height()))) : 0;
        for (int32_t x = box.x0; x < box.x1; ++x) {
            if (shape.radial && !shape.Holds({(static_cast<float>(x) + 0.5f - dest.min.x) / dest.size.x, v})) continue;
            uint32_t color = textured ? MultiplyArgb(texture->Pixel(columns[static_cast<size_t>(x - box.x0)], ty), packedTint) : packedTint;
            frame.BlendPacked(rowStart + static_cast<size_t>(x), color);
        }
    }
}

void DrawPolyline(Frame& frame, std::span<const LinePoint> points) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const LinePoint& a = points[i];
        const LinePoint& b = points[i + 1];
        float reach = std::max(a.width, b.width) / 2 + 1;
        PixelBox box = frame.BoxOf({std::min(a.at.x, b.at.x) - reach, std::min(a.at.y, b.at.y) - reach},
                             {std::max(a.at.x, b.at.x) + reach, std::max(a.at.y, b.at.y) + reach});
        Vec2 ab{b.at.x - a.at.x, b.at.y - a.at.y};
        float length2 = ab.x * ab.x + ab.y * ab.y;
        for (int32_t y = box.y0; y < box.y1; ++y) {
            int32_t row = frame.Row(static_cast<float>(y));
            for (int32_t x = box.x0; x < box.x1; ++x) {
                Vec2 p{static_cast<float>(x) + 0.5f - a.at.x, static_cast<float>(y) + 0.5f - a.at.y};
                float t = length2 > 0 ? std::clamp((p.x * ab.x + p.y * ab.y) / length2, 0.0f, 1.0f) : 0;
                float dx = p.x - ab.x * t, dy = p.y - ab.y * t;
                float half = (a.width + (b.width - a.width) * t) / 2;
                float coverage = std::clamp(half - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
                if (coverage > 0) frame.Blend(x, row, Lerp(a.color, b.color, t), coverage);
            }
        }
    }
}

}  // namespace quill::render
