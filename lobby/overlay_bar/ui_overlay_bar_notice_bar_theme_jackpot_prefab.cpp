#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_theme_jackpot_prefab.h"

#include "lobby/overlay_bar/player_icon_placement.h"
#include "platform/ui/rich_text.h"
#include "server/records/user_profile_data.h"

namespace {

// The winner as the icon reads a player: picture flag, name, Facebook id and VIP level.
std::shared_ptr<UserProfileData> WinnerOf(const Quillamor::API::PlayerMsgNoticeReply::PlayerIconData& player) {
    auto winner = std::make_shared<UserProfileData>();
    winner->playerImg = player.playerImg;
    winner->nickname = player.nickname;
    winner->fbId = player.fbId;
    winner->currentVipLevelNumber = player.currentVipLevelNumber;
    return winner;
}

}  // namespace

void UIOverlayBar_NoticeBar_ThemeJackpotPrefab::Init(const MessageInfo& message) {
    if (_nameTxt) _nameTxt->text = message.detail1;
    // Server text: its markup shows as typed, inside the label's own styling.
    if (_amountTxt) _amountTxt->text = quill::ui::EscapeRichText(message.detail2);
    UIElement_PlayerIcon* created = iconPrefab != nullptr && iconPos ? PlacePlayerIcon(*iconPrefab, *iconPos.Get(), kIconSide) : nullptr;
    if (created == nullptr) return;
    icon = created;
    created->setupData(WinnerOf(message.player), Quillamor::Mgrs::PlayerIconWidget::IconMode::IconOnly, false);
}

void UIOverlayBar_NoticeBar_ThemeJackpotPrefab::Fields(quill::engine::FieldVisitor& v) {
    UIOverlayBar_NoticeBar_BaseMsgPrefab::Fields(v);
    v("_nameTxt", _nameTxt);
    v("_amountTxt", _amountTxt);
    v("iconPos", iconPos);
    v("iconPrefab", iconPrefab);
}
