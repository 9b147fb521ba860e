#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/picture_loader.h"
#include "server/ties/url_image_widget.h"

// An image that shows a picture fetched from a web address, at the picture's native size and
// drawn from its lower-left corner (banners, promotion pictures). It keeps no pictures itself:
// the world's picture loader does. Only the last address asked for counts: a load that finishes
// after a newer address or sprite was set is dropped, so a slow old banner never covers a new one.
class UIElement_URLImage : public Quillamor::Mgrs::UrlImageWidget {
    QUILL_COMPONENT(UIElement_URLImage)
public:
    using OnFinishedLoadingDelegate = quill::engine::Callback<bool>;

    OnFinishedLoadingDelegate OnFinishedLoading;
    quill::engine::Ref<quill::ui::Image> image;

    void SetURL(const std::string& url) override { loadImage(url); }
    const std::string& URL() const override { return _url; }
    quill::ui::Image* currentImage() const { return image.Get(); }
    std::shared_ptr<quill::ui::Sprite> sprite() const override;
    void SetSprite(std::shared_ptr<quill::ui::Sprite> sprite) override;

    // Loads `url` into the image; an empty address does nothing.
    void loadImage(const std::string& url);
    // Loads the address it keeps again (an editor check of the image).
    void testURLImage() { loadImage(_url); }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void Loaded(uint64_t request, const std::string& url, const quill::ui::PictureLoader::Picture& picture);

    std::string _url;
    uint64_t _request = 0;  // the newest load; older ones are dropped when they finish
};
