#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_components.h"

namespace quill::engine {
inline void PrintTo(const Vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
}  // namespace quill::engine
namespace quill::ui {
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "min (" << r.min.x << ", " << r.min.y << ") size (" << r.size.x << ", " << r.size.y << ")";
}
}  // namespace quill::ui

// A readable test name from a case's `name`.
template <class Info>
std::string CaseName(const Info& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// A world with the UI types registered and a 1000 x 500 screen, and builders for UI trees.
struct UiTest : ::testing::Test {
    quill::engine::World world;

    UiTest() {
        quill::ui::RegisterComponents(world.registry());
        quill::ui::Input::Of(world).SetScreenSize({1000, 500});
    }

    // A root canvas with a raycaster, as each UI layer is.
    quill::engine::GameObject* Layer(const std::string& name, int order = 0) {
        auto* o = world.CreateObject(name);
        o->AddComponent<quill::ui::RectTransform>();
        o->AddComponent<quill::ui::Canvas>()->sortingOrder = order;
        o->AddComponent<quill::ui::GraphicRaycaster>();
        return o;
    }

    // An object with a rect of `size` whose lower-left corner is at `corner` in its parent's
    // rect (measured from the parent's lower-left corner).
    quill::engine::GameObject* Box(const std::string& name, quill::engine::GameObject* parent,
                                   quill::engine::Vec2 corner = {0, 0}, quill::engine::Vec2 size = {100, 100}) {
        auto* o = world.CreateObject(name, parent);
        auto* rect = o->AddComponent<quill::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->sizeDelta = size;
        rect->anchoredPosition = corner;
        return o;
    }

    // A box with an image and a button that counts its clicks.
    quill::ui::Button* ButtonBox(const std::string& name, quill::engine::GameObject* parent,
                                 quill::engine::Vec2 corner = {0, 0}, quill::engine::Vec2 size = {100, 100}) {
        auto* o = Box(name, parent, corner, size);
        o->AddComponent<quill::ui::Image>();
        auto* button = o->AddComponent<quill::ui::Button>();
        button->onClick += [this, name] { clicks += name + ";"; };
        return button;
    }

    std::string clicks;  // names of clicked buttons, in order
};
