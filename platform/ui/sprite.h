#pragma once

#include <memory>
#include <string>

#include "platform/engine/asset.h"
#include "platform/ui/rect.h"
#include "platform/ui/texture.h"

namespace quill::ui {

// A picture for images: its size in pixels (the native size of an image showing it) and the
// pivot it is drawn around, (0.5, 0.5) the centre, (0, 0) the lower-left corner. A sprite made
// from pixels covers its whole texture; one made from a size alone has none.
class Sprite : public engine::Asset {
public:
    Sprite(std::string name, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) : Asset(std::move(name)), _size(size), _pivot(pivot) {}
    Sprite(std::string name, std::shared_ptr<const Texture> texture, Vec2 pivot = {0.5f, 0.5f})
        : Asset(std::move(name)),
          _size{static_cast<float>(texture->width()), static_cast<float>(texture->height())},
          _pivot(pivot),
          _texture(std::move(texture)) {}
    Vec2 size() const { return _size; }
    Vec2 pivot() const { return _pivot; }
    const std::shared_ptr<const Texture>& texture() const { return _texture; }

private:
    Vec2 _size;
    Vec2 _pivot;
    std::shared_ptr<const Texture> _texture;
};

}  // namespace quill::ui
