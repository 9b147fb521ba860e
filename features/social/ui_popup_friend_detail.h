#pragma once

#include <memory>

#include "core/popups/generic_ui_popup.h"
#include "features/profile/ui_statistics_part.h"
#include "features/social/data_ui_popup_friend_detail.h"
#include "platform/anim/animator.h"
#include "platform/data/decimal.h"
#include "platform/engine/handles.h"
#include "platform/engine/template.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "server/state/friend_gift.h"
#include "server/ties/player_icon_widget.h"

namespace Quillamor::UIs {

// A friend's profile and statistics, with a gift to send once.
class UIPopupFriendDetail : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFriendDetail> {
    QUILL_COMPONENT(UIPopupFriendDetail)
public:
    static constexpr float kIconSize = 300.f;
    static constexpr float kCoinCountSeconds = 0.8f;
    static constexpr int32_t kCoinJitter = 1000;  // the count shows up to this much ahead, below the coins
    static constexpr const char* kAnimAttract = "Attact";
    static constexpr const char* kAnimOnClick = "OnClick";
    static constexpr const char* kAnimSentGift = "Sent Gift";

    std::shared_ptr<quill::engine::Template> playerIconPrefab;  // the avatar: a player icon (`PlayerIconWidget`)
    quill::engine::Ref<quill::ui::RectTransform> iconPos;
    quill::engine::Ref<Quillamor::Mgrs::PlayerIconWidget> icon;  // made from `playerIconPrefab` on first use
    quill::engine::Ref<quill::anim::Animator> anim_gift;
    quill::engine::Ref<quill::ui::Button> btn_gift;
    quill::engine::Ref<quill::ui::Text> txt_name;
    quill::engine::Ref<quill::ui::Text> txt_id;
    quill::engine::Ref<quill::ui::Text> txt_coin;
    UIStatisticsPart _uiStatisticsPart;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFriendDetail> data) override;
    // Counts the coin text up to the friend's chips over `duration` seconds of fixed-rate steps.
    void setCoinWithAnimation(float duration);
    void buttonClicked(quill::ui::Button* button);
    void sendGift();
    void giftResponse(std::shared_ptr<Quillamor::Data::DataNode> reply);

    bool IsCountingCoins() const { return _coinDuration > 0; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void ShowAvatar(const std::shared_ptr<FriendData>& friendData);
    void ShowCoins(const quill::data::Decimal& coins);
    void Play(const char* state) const;

    Quillamor::Mgrs::FriendGift _gift;
    quill::data::Decimal _coins;
    float _coinTimer = 0;
    float _coinDuration = 0;  // above 0 while the coins count
};

}  // namespace Quillamor::UIs
