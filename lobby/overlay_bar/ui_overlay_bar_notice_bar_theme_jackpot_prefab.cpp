#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_theme_jackpot_prefab.h"

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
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
    UIElement_PlayerIcon* created = CreateIcon();
    if (created == nullptr) return;
    icon = created;
    created->setupData(WinnerOf(message.player), Quillamor::Mgrs::PlayerIconWidget::IconMode::IconOnly, false);
}

UIElement_PlayerIcon* UIOverlayBar_NoticeBar_ThemeJackpotPrefab::CreateIcon() {
    if (iconPrefab == nullptr || !iconPos) return nullptr;
    quill::engine::GameObject* object = world().Instantiate(*iconPrefab, iconPos.Get());
    auto* created = object != nullptr ? object->GetComponent<UIElement_PlayerIcon>() : nullptr;
    if (created == nullptr) return nullptr;
    object->transform().localPosition = {0, 0, 0};
    object->transform().localScale = {1, 1, 1};
    if (auto* rect = object->GetComponent<quill::ui::RectTransform>()) {
        rect->anchoredPosition = {0, 0};
        rect->sizeDelta = {kIconSide, kIconSide};
    }
    return created;
}

void UIOverlayBar_NoticeBar_ThemeJackpotPrefab::Fields(quill::engine::FieldVisitor& v) {
    UIOverlayBar_NoticeBar_BaseMsgPrefab::Fields(v);
    v("_nameTxt", _nameTxt);
    v("_amountTxt", _amountTxt);
    v("iconPos", iconPos);
    v("iconPrefab", iconPrefab);
}
