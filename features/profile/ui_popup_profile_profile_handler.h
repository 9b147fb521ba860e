#pragma once

#include <memory>

#include "features/profile/ui_popup_profile_base_tab_handler.h"
#include "features/profile/ui_statistics_part.h"
#include "platform/engine/handles.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "server/ties/player_icon_widget.h"
#include "server/ties/player_progress_bar.h"

namespace Quillamor::UIs {

// The profile tab: name, id, coins, level and VIP bars, avatar, statistics and the account buttons
// of the way the player signed in, all from the stored profile and player record.
class UIPopupProfile_ProfileHandler : public UIPopupProfile_BaseTabHandler {
    QUILL_COMPONENT(UIPopupProfile_ProfileHandler)
public:
    static constexpr float kIconSize = 270.f;
    static constexpr float kFBBindBtnY = 236.f;

    quill::engine::Ref<quill::ui::Text> _displayNameTxt;
    quill::engine::Ref<quill::ui::RectTransform> iconPos;
    quill::engine::Ref<Quillamor::Mgrs::PlayerIconWidget> iconPrefab;  // the avatar template
    quill::engine::Ref<quill::ui::Text> _playerIdTxt;
    quill::engine::Ref<quill::ui::Text> _coinTxt;
    quill::engine::Ref<Quillamor::Mgrs::PlayerProgressBar> _lvProgressBarUI;
    quill::engine::Ref<Quillamor::Mgrs::PlayerProgressBar> _vipProgressBarUI;
    UIStatisticsPart _uiStatisticsPart;
    quill::engine::Ref<quill::ui::Image> _vipCircleImg;
    quill::engine::Ref<quill::ui::Button> _fbBindAccBtn;
    quill::engine::Ref<quill::ui::Button> _fbSignOutBtn;
    quill::engine::Ref<quill::ui::Button> _appleBindAccBtn;
    quill::engine::Ref<quill::ui::Button> _appleSignOutBtn;
    quill::engine::Ref<quill::ui::Button> _changeNameBtn;
    quill::engine::Ref<Quillamor::Mgrs::PlayerIconWidget> icon;  // made from `iconPrefab` on first use

    void Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfile> data) override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowAccountButtons();
    void ShowPlayerTexts(const UserProfileData& profile);
    void ShowAvatar(const std::shared_ptr<UserProfileData>& profile);
    void PlaceChangeNameBtn();
};

}  // namespace Quillamor::UIs
