#pragma once

#include <memory>

#include "core/buttons/event_game_button.h"
#include "lobby/widgets/ui_element_url_image.h"
#include "platform/engine/handles.h"
#include "platform/tween/tween.h"
#include "server/records/promotion_info_reply.h"

namespace Quillamor::Events {

// One banner slot of the lobby's carousel: it shows the banner picture of the promotion it was
// given (the preloaded one, or one it loads itself) and is tinted white while it shows the
// current banner, gray otherwise. Its clicks go to the carousel.
class EventUILobbyADShortCutBtn : public EventGameButton {
    QUILL_COMPONENT(EventUILobbyADShortCutBtn)
public:
    using PromotionInfo = Quillamor::API::PromotionInfoReply::PromotionInfo;

    static constexpr float kTintSeconds = 1.0f;
    static constexpr float kTintDelaySeconds = 0.5f;

    quill::engine::Ref<UIElement_URLImage> urlImage;
    std::shared_ptr<PromotionInfo> info;  // the promotion this slot shows

    int ADIndex() const { return _adIndex; }

    // Keeps the record and its place in the carousel's list and shows its banner picture.
    void setupBanner(std::shared_ptr<PromotionInfo> record, int adIndex);
    void SetImageColor(bool isCurrectAD, bool withAnimation);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void LoadFromItsAddress(const std::string& bannerImg);

    int _adIndex = -1;
    quill::tween::Tween _tint;
};

}  // namespace Quillamor::Events
