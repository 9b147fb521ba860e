#pragma once

#include <memory>
#include <vector>

#include "platform/ui/sprite.h"

// A special symbol's artwork: the sprite a reel shows and the frames it animates through.
struct SpriteFrame {
    std::shared_ptr<quill::ui::Sprite> _idleSprite;
    std::vector<std::shared_ptr<quill::ui::Sprite>> _animatedSprites;
};
