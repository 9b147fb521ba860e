#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/sprite.h"

namespace Quillamor::Mgrs {

// An image that shows a picture fetched from a web address (the lobby's URL image derives it):
// the banners and promotion pictures of the rooms and feature popups.
class UrlImageWidget : public quill::engine::Component {
public:
    // Starts loading the picture at `url`; an empty address changes nothing.
    virtual void SetURL(const std::string& url) = 0;
    // The last address that loaded.
    virtual const std::string& URL() const = 0;
    virtual std::shared_ptr<quill::ui::Sprite> sprite() const = 0;
    // Shows `sprite` at its native size; a load still running for an older address is dropped.
    virtual void SetSprite(std::shared_ptr<quill::ui::Sprite> sprite) = 0;
};

}  // namespace Quillamor::Mgrs
