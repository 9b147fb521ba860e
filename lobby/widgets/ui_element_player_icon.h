#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/data_node.h"
#include "platform/anim/animator.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "platform/sdk/facebook_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/text.h"
#include "server/records/friend_data.h"
#include "server/state/friend_gift.h"
#include "server/ties/player_icon_widget.h"

// A player's avatar: the Facebook profile picture when the player shows it, the VIP frame, the
// name and a gift button for a Facebook friend. A tap on the face opens the player's detail popup
// or the handler the owner installed; a tap on the gift sends a friend gift. A picture shown stays
// while the icon shows the same Facebook id; another id loads its own, so the top bar never shows
// the previous account's face.
class UIElement_PlayerIcon : public Quillamor::Mgrs::PlayerIconWidget {
    QUILL_COMPONENT(UIElement_PlayerIcon)
public:
    using OnClickedDelegate = quill::engine::Callback<>;

    static constexpr const char* kAnimOnClick = "OnClick";
    static constexpr const char* kAnimSentGift = "Sent Gift";
    static constexpr const char* kAnimAttract = "Attact";
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kDetailDelaySeconds = 0.3f;

    OnClickedDelegate onIconClicked;
    quill::engine::Ref<quill::ui::Button> btn_fd;
    quill::engine::Ref<quill::ui::Button> btn_gift;
    quill::engine::Ref<quill::ui::Image> img_icon;
    quill::engine::Ref<quill::ui::Image> img_vip_bound;
    quill::engine::Ref<quill::ui::Text> txt_name;
    std::shared_ptr<quill::ui::Sprite> gift_on;
    std::shared_ptr<quill::ui::Sprite> gift_off;
    quill::engine::Ref<quill::anim::Animator> anim_fd;
    quill::engine::Ref<quill::anim::Animator> anim_gift;
    std::vector<std::shared_ptr<quill::ui::Sprite>> VIP_Bounds;

    void setupData(std::shared_ptr<UserProfileData> data, IconMode mode, bool canClick) override;
    bool CanClick() const override { return _canClick; }
    void CanClick(bool canClick) { _canClick = canClick; }
    IconMode Mode() const { return _mode; }
    const std::shared_ptr<UserProfileData>& FDData() const { return _data; }

    bool isFriend() const { return friendData() != nullptr; }
    FriendData* friendData() const;
    bool isSelf() const;
    // The Facebook id whose picture shows, empty while none does.
    const std::string& ShownFacebookId() const { return _shownFbId; }

    void setupMode(IconMode mode);
    void onClicked(quill::ui::Button* sender);
    void sendGift();
    void giftResponse(std::shared_ptr<Quillamor::Data::DataNode> data);
    void checkDataUpdate();
    void loadImage(const quill::sdk::FacebookGraphResult& result);
    quill::engine::Routine fetchProfilePic(std::string url);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void SetupPicture();
    void SetupVipFrame();
    std::string FacebookIdToShow() const;
    void HidePicture();
    void ShowPicture(const std::string& url, const std::shared_ptr<const quill::ui::Texture>& texture);
    void Play(const quill::engine::Ref<quill::anim::Animator>& animator, const char* state) const;

    IconMode _mode = IconMode::Normal;
    std::shared_ptr<UserProfileData> _data;
    bool _canClick = true;
    std::string _shownFbId;    // the id of the picture shown or on its way
    uint64_t _pictureRequest = 0;  // the newest picture asked for; older answers are dropped
    Quillamor::Mgrs::FriendGift _gift;
};
