#include "platform/render/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/label_painter.h"
#include "platform/render/raster.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/text.h"

namespace quill::render {
namespace {

using ui::Rect;
using ui::Vec2;

struct DrawItem {
    ui::DrawKey key;
    std::function<void()> draw;
};

// The rect inside `rect` that keeps the sprite's aspect, centred.
Rect KeepAspect(Rect rect, Vec2 sprite) {
    if (!(sprite.x > 0 && sprite.y > 0 && rect.width() > 0 && rect.height() > 0)) return rect;
    float scale = std::min(rect.width() / sprite.x, rect.height() / sprite.y);
    Vec2 size{sprite.x * scale, sprite.y * scale};
    return {rect.center() - size * 0.5f, size};
}

void DrawImage(Frame& frame, const ui::Image& image, Rect rect, float alpha) {
    Color tint = image.color();
    tint.a *= alpha;
    const ui::Texture* texture = image.sprite ? image.sprite->texture().get() : nullptr;
    if (image.preserveAspect && image.sprite) rect = KeepAspect(rect, image.sprite->size());
    DrawTexture(frame, texture, rect, tint, FillShape::Of(image));
}

const ui::Camera* FirstCamera(engine::World& world) {
    for (engine::GameObject* root : world.Roots())
        for (const ui::Camera* camera : root->GetComponentsInChildren<ui::Camera>())
            if (camera->enabled()) return camera;
    return nullptr;
}

void DrawLine(Frame& frame, const ui::LineRenderer& line, const ui::Camera& camera) {
    size_t count = line.positionCount();
    if (count < 2) return;
    float pixelsPerUnit = camera.WorldToScreenPoint({1, 0, 0}).x - camera.WorldToScreenPoint({0, 0, 0}).x;
    engine::Vec3 origin = line.useWorldSpace ? engine::Vec3{} : line.gameObject()->position();
    std::vector<float> along(count, 0);
    for (size_t i = 1; i < count; ++i) {
        engine::Vec3 a = line.positions[i - 1], b = line.positions[i];
        along[i] = along[i - 1] + std::hypot(b.x - a.x, b.y - a.y);
    }
    std::vector<LinePoint> points;
    points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        float t = along.back() > 0 ? along[i] / along.back() : static_cast<float>(i) / static_cast<float>(count - 1);
        engine::Vec3 p = line.positions[i];
        engine::Vec3 screen = camera.WorldToScreenPoint({p.x + origin.x, p.y + origin.y, p.z + origin.z});
        points.push_back({{screen.x, screen.y}, line.WidthAt(t) * pixelsPerUnit, line.ColorAt(t)});
    }
    DrawPolyline(frame, points);
}

void DrawLines(engine::World& world, Frame& frame) {
    const ui::Camera* camera = FirstCamera(world);
    if (camera == nullptr) return;
    for (engine::GameObject* root : world.Roots())
        for (const ui::LineRenderer* line : root->GetComponentsInChildren<ui::LineRenderer>())
            if (line->enabled()) DrawLine(frame, *line, *camera);
}

}  // namespace

void RenderUi(engine::World& world, Frame& frame, FontLibrary& fonts) {
    frame.Clear(kScreenBackground);
    std::vector<DrawItem> items;
    ui::WalkCanvases(world, [&](const ui::WalkNode& node) {
        float alpha = node.path.groups.alpha;
        if (alpha <= 0) return true;
        Rect rect = node.space.ScreenRect();
        for (const auto& component : node.object.components()) {
            if (!component->enabled()) continue;
            if (const auto* image = dynamic_cast<const ui::Image*>(component.get())) {
                items.push_back({node.key, [&frame, image, rect, alpha] { DrawImage(frame, *image, rect, alpha); }});
            } else if (const auto* text = dynamic_cast<const ui::Text*>(component.get())) {
                float scale = node.space.scale.x;
                items.push_back({node.key, [&frame, &fonts, text, rect, scale, alpha] { DrawLabel(frame, fonts, *text, rect, scale, alpha); }});
            }
        }
        return true;
    });
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
    for (const DrawItem& item : items) item.draw();
    DrawLines(world, frame);
}

Frame RenderScreen(engine::World& world, FontLibrary& fonts) {
    Vec2 size = ui::Input::Of(world).screenSize();
    Frame frame(static_cast<uint32_t>(size.x), static_cast<uint32_t>(size.y));
    RenderUi(world, frame, fonts);
    return frame;
}

}  // namespace quill::render
