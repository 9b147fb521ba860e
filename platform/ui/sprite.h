#pragma once

#include <string>

#include "platform/engine/asset.h"
#include "platform/ui/rect.h"

namespace quill::ui {

// A picture for images: its size in pixels (the native size of an image showing it) and the
// pivot it is drawn around, (0.5, 0.5) the centre.
class Sprite : public engine::Asset {
public:
    Sprite(std::string name, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) : Asset(std::move(name)), _size(size), _pivot(pivot) {}
    Vec2 size() const { return _size; }
    Vec2 pivot() const { return _pivot; }

private:
    Vec2 _size;
    Vec2 _pivot;
};

}  // namespace quill::ui
