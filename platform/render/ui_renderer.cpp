#include "platform/render/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/affine.h"
#include "platform/render/label_painter.h"
#include "platform/render/raster.h"
#include "platform/render/turned_composite.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/exact_component.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace quill::render {
namespace {

using ui::Rect;
using ui::Vec2;

struct DrawItem {
    ui::DrawKey key;
    std::function<void()> draw;
    ui::ClipRect clip;

    void Draw(Frame& frame) const {
        if (!clip.on) return draw();
        frame.SetClip(clip.rect);
        if (!frame.clip().empty()) draw();
        frame.ClearClip();
    }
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

void DrawGraphics(Frame& frame, FontLibrary& fonts, const engine::GameObject& object, Rect rect, float scale, float alpha) {
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const ui::Image*>(component.get())) {
            DrawImage(frame, *image, rect, alpha);
        } else if (const auto* text = dynamic_cast<const ui::Text*>(component.get())) {
            DrawLabel(frame, fonts, *text, rect, scale, alpha);
        }
    }
}

// How far past its rect an object's drawing may reach: a label's glyphs and outline can run a
// line beyond it.
float Overhang(const engine::GameObject& object, float scale) {
    float reach = 0;
    for (const auto& component : object.components())
        if (const auto* text = dynamic_cast<const ui::Text*>(component.get()); text != nullptr && component->enabled()) {
            float outline = text->outline.enabled ? std::abs(text->outline.distance.x) + std::abs(text->outline.distance.y) : 0;
            reach = std::max(reach, (static_cast<float>(text->fontSize) + outline) * scale);
        }
    return std::ceil(reach);
}

// A turned object draws upright into a picture of its own, whole pixels aligned with the frame's
// (so it draws the same pixels as unturned), kept to the part of upright space that can land on
// the frame's clip; then the picture is turned into the frame.
void DrawTurned(Frame& frame, FontLibrary& fonts, const engine::GameObject& object, Rect rect, float scale, float alpha, const Affine& turn) {
    float reach = Overhang(object, scale);
    Vec2 lo{std::floor(rect.min.x) - reach, std::floor(rect.min.y) - reach};
    Vec2 hi{std::ceil(rect.max().x) + reach, std::ceil(rect.max().y) + reach};
    const PixelBox& clip = frame.clip();
    Rect shown{{static_cast<float>(clip.x0), static_cast<float>(clip.y0)}, {static_cast<float>(clip.x1 - clip.x0), static_cast<float>(clip.y1 - clip.y0)}};
    Rect seen = turn.Inverse().Bounds(shown);
    lo = {std::max(lo.x, std::floor(seen.min.x)), std::max(lo.y, std::floor(seen.min.y))};
    hi = {std::min(hi.x, std::ceil(seen.max().x)), std::min(hi.y, std::ceil(seen.max().y))};
    if (!(hi.x > lo.x && hi.y > lo.y)) return;
    Frame upright(static_cast<uint32_t>(hi.x - lo.x), static_cast<uint32_t>(hi.y - lo.y));  // transparent
    DrawGraphics(upright, fonts, object, {rect.min - lo, rect.size}, scale, alpha);
    CompositeTurned(frame, upright, lo, turn);
}

// The turn of the nearest turned object on the way down a canvas (itself included): each object
// turns by its z-rotation about its pivot, inside the turn of those above it. A canvas's root is
// the screen and does not turn.
class TurnStack {
public:
    // The turn `node` draws with, or null when nothing above it or itself turns.
    const Affine* Enter(const ui::WalkNode& node) {
        float degrees = node.parent != nullptr ? node.object.transform().localEulerAngles.z : 0;
        if (degrees != 0 && std::isfinite(degrees)) {  // an angle that is no number turns nothing
            Affine own = Affine::TurnAbout(PivotOf(node), degrees);
            _turns.push_back({&node.object, _turns.empty() ? own : _turns.back().turn.After(own)});
        }
        return _turns.empty() ? nullptr : &_turns.back().turn;
    }
    void Leave(const ui::WalkNode& node) {
        if (!_turns.empty() && _turns.back().object == &node.object) _turns.pop_back();
    }

private:
    static Vec2 PivotOf(const ui::WalkNode& node) {
        Rect rect = node.space.ScreenRect();
        const auto* transform = node.object.GetComponent<ui::RectTransform>();
        return rect.min + ui::Scale(transform != nullptr ? transform->pivot : Vec2{0.5f, 0.5f}, rect.size);
    }

    struct Turned {
        const engine::GameObject* object;
        Affine turn;
    };
    std::vector<Turned> _turns;  // empty, unallocated, while nothing turns
};

// How world space shows on the screen: through the first enabled camera; without one, the world's
// origin at the screen's centre and one unit a pixel.
struct WorldView {
    const ui::Camera* camera = nullptr;
    Vec2 screen;

    Vec2 ToScreen(engine::Vec3 p) const {
        if (camera == nullptr) return {screen.x * 0.5f + p.x, screen.y * 0.5f + p.y};
        engine::Vec3 s = camera->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    float PixelsPerUnit() const { return ToScreen({1, 0, 0}).x - ToScreen({0, 0, 0}).x; }
};

// Where an object on no canvas shows: its world position is its pivot, its rect's size (in world
// units) around it. Read without placing the rect, which would move the object.
Rect OffCanvasRect(engine::GameObject& object, const WorldView& view) {
    const auto* rect = object.GetComponent<ui::RectTransform>();
    if (rect == nullptr) return {};
    Vec2 size = (rect->sizeDelta + ui::Scale(rect->anchorMax - rect->anchorMin, view.screen)) * view.PixelsPerUnit();
    return {view.ToScreen(object.position()) - ui::Scale(rect->pivot, size), size};
}

// Images and labels on no canvas (the room's reels) are drawn in hierarchy order before every
// canvas; a canvas met on the way draws with the canvases.
void DrawOffCanvas(Frame& frame, FontLibrary& fonts, engine::GameObject& object, const WorldView& view) {
    if (!object.activeInHierarchy() || ui::ExactComponent<ui::Canvas>(object) != nullptr) return;
    float alpha = ui::GroupStateOf(object).alpha;
    if (alpha > 0) DrawGraphics(frame, fonts, object, OffCanvasRect(object, view), view.PixelsPerUnit(), alpha);
    for (engine::GameObject* child : object.children()) DrawOffCanvas(frame, fonts, *child, view);
}

WorldView ViewOf(engine::World& world) {
    WorldView view{nullptr, ui::Input::Of(world).screenSize()};
    for (engine::GameObject* root : world.Roots())
        for (const ui::Camera* camera : root->GetComponentsInChildren<ui::Camera>())
            if (camera->enabled() && view.camera == nullptr) view.camera = camera;
    return view;
}

void DrawLine(Frame& frame, const ui::LineRenderer& line, const WorldView& view) {
    size_t count = line.positionCount();
    if (count < 2) return;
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
        points.push_back({view.ToScreen({p.x + origin.x, p.y + origin.y, p.z + origin.z}), line.WidthAt(t) * view.PixelsPerUnit(), line.ColorAt(t)});
    }
    DrawPolyline(frame, points);
}

void DrawLines(engine::World& world, Frame& frame, const WorldView& view) {
    for (engine::GameObject* root : world.Roots())
        for (const ui::LineRenderer* line : root->GetComponentsInChildren<ui::LineRenderer>())
            if (line->enabled()) DrawLine(frame, *line, view);
}

}  // namespace

void RenderUi(engine::World& world, Frame& frame, FontLibrary& fonts) {
    frame.Clear(kScreenBackground);
    const WorldView view = ViewOf(world);
    for (engine::GameObject* root : world.Roots()) DrawOffCanvas(frame, fonts, *root, view);
    // Lines live in the world with the reels: every canvas, popups included, draws over them.
    DrawLines(world, frame, view);
    std::vector<DrawItem> items;
    TurnStack turns;
    ui::WalkCanvases(
        world,
        [&](const ui::WalkNode& node) {
            const Affine* turn = turns.Enter(node);
            float alpha = node.path.groups.alpha;
            if (alpha > 0) {
                const engine::GameObject* object = &node.object;
                Rect rect = node.space.ScreenRect();
                float scale = node.space.scale.x;
                if (turn == nullptr)
                    items.push_back({node.key, [&frame, &fonts, object, rect, scale, alpha] { DrawGraphics(frame, fonts, *object, rect, scale, alpha); }, node.clip});
                else
                    items.push_back({node.key, [&frame, &fonts, object, rect, scale, alpha, t = *turn] { DrawTurned(frame, fonts, *object, rect, scale, alpha, t); }, node.clip});
            }
            return true;
        },
        [&](const ui::WalkNode& node) { turns.Leave(node); });
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
    for (const DrawItem& item : items) item.Draw(frame);
}

Frame RenderScreen(engine::World& world, FontLibrary& fonts) {
    Vec2 size = ui::Input::Of(world).screenSize();
    Frame frame(static_cast<uint32_t>(size.x), static_cast<uint32_t>(size.y));
    RenderUi(world, frame, fonts);
    return frame;
}

}  // namespace quill::render
