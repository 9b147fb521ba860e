#include "lobby/widgets/ui_element_url_image.h"

#include "core/debug/game_log.h"
#include "core/net/game_http.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;
using Quillamor::Mgrs::GameLogError;

// Pictures from an address are drawn from their lower-left corner.
constexpr quill::engine::Vec2 kPivot{0, 0};

}  // namespace

void UIElement_URLImage::Awake() {
    if (!image) image = gameObject()->GetComponent<quill::ui::Image>();
}

std::shared_ptr<quill::ui::Sprite> UIElement_URLImage::sprite() const { return image ? image->sprite : nullptr; }

void UIElement_URLImage::SetSprite(std::shared_ptr<quill::ui::Sprite> sprite) {
    ++_request;
    if (!image) return;
    image->sprite = std::move(sprite);
    image->SetNativeSize();
}

void UIElement_URLImage::loadImage(const std::string& url) {
    if (url.empty()) return;
    const uint64_t request = ++_request;
    quill::ui::PictureLoader::Of(world()).Load(
        Quillamor::GameHttp::Of(world()).client(), url,
        quill::ui::PictureLoader::OnLoaded::Bound(
            this, [this, request, url](const quill::ui::PictureLoader::Picture& picture) { Loaded(request, url, picture); }));
}

void UIElement_URLImage::Loaded(uint64_t request, const std::string& url, const quill::ui::PictureLoader::Picture& picture) {
    if (request != _request) {
        GameLog(DebugMsgCategory::UI, "[URLImage] Dropped an older load: " + url);
        return;
    }
    if (picture) {
        _url = url;
        SetSprite(std::make_shared<quill::ui::Sprite>(url, *picture, kPivot));
    } else {
        if (image) image->sprite = nullptr;
        GameLogError(DebugMsgCategory::UI, "[URLImage] Wrong URL: " + url);
    }
    if (OnFinishedLoading) OnFinishedLoading(static_cast<bool>(picture));
}

void UIElement_URLImage::Fields(quill::engine::FieldVisitor& v) {
    v("image", image);
    v("url", _url);
}
