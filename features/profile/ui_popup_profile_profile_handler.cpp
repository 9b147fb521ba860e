#include "features/profile/ui_popup_profile_profile_handler.h"

#include <string>

#include "core/settings/common.h"
#include "platform/ui/text_measure.h"
#include "platform/data/decimal.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"

namespace Quillamor::UIs {

using Quillamor::Mgrs::GameMgr;
using Quillamor::Mgrs::PlayerMgr;
using LoginMode = LoginStatusSetting::LoginMode;

namespace {

quill::data::Decimal DecimalOf(const std::string& text) { return quill::data::Decimal::Parse(text).value_or(quill::data::Decimal()); }

// A server's text shown as it stands: no markup read, and a control character is a blank rather
// than a line break.
void ShowPlain(const quill::engine::Ref<quill::ui::Text>& label, std::string text) {
    if (!label) return;
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    label->richText = false;
    label->text = std::move(text);
}

void SetText(const quill::engine::Ref<quill::ui::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void Show(const quill::engine::Ref<quill::ui::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void UIPopupProfile_ProfileHandler::Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupProfile> data) {
    (void)data;
    ShowAccountButtons();
    auto* infoHandler = PlayerMgr::Find(&PlayerMgr::_playerInfoHandler);
    if (infoHandler != nullptr && infoHandler->_playerInfo) {
        if (_lvProgressBarUI) _lvProgressBarUI->Init(*infoHandler->_playerInfo);
        if (_vipProgressBarUI) _vipProgressBarUI->Init(*infoHandler->_playerInfo);
    }
    auto* profileHandler = PlayerMgr::Find(&PlayerMgr::_playerProfileHandler);
    if (profileHandler == nullptr || !profileHandler->_playerProfile) return;
    ShowPlayerTexts(*profileHandler->_playerProfile);
    ShowAvatar(profileHandler->_playerProfile);
    PlaceChangeNameBtn();
    _uiStatisticsPart.Show(profileHandler->_playerProfile->statistics);
}

void UIPopupProfile_ProfileHandler::ShowAccountButtons() {
    auto* infoHandler = PlayerMgr::Find(&PlayerMgr::_playerInfoHandler);
    const LoginMode mode = infoHandler != nullptr ? infoHandler->curLoginMode() : LoginMode::Unknown;
    if (mode != LoginMode::Unknown) {
        Show(_fbBindAccBtn, mode != LoginMode::Facebook);
        Show(_fbSignOutBtn, mode == LoginMode::Facebook);
    }
    const bool inRoom = GameMgr::instance() != nullptr && GameMgr::instance()->currentStge() == GameMgr::GameStage::InGame;
    for (const auto* button : {&_fbBindAccBtn, &_fbSignOutBtn, &_appleBindAccBtn, &_appleSignOutBtn})
        if (*button) (*button)->interactable = !inRoom;
    // Apple sign-in is not offered: its buttons stay hidden whatever the login.
    Show(_appleBindAccBtn, false);
    Show(_appleSignOutBtn, false);
    if (_fbBindAccBtn)
        if (auto* rect = _fbBindAccBtn->gameObject()->GetComponent<quill::ui::RectTransform>()) rect->anchoredPosition.y = kFBBindBtnY;
}

void UIPopupProfile_ProfileHandler::ShowPlayerTexts(const UserProfileData& profile) {
    SetText(_coinTxt, Common::NumberFormat(DecimalOf(profile.chips)));
    ShowPlain(_displayNameTxt, PlayerMgr::GetTransformedPlayerName(profile.nickname));
    ShowPlain(_playerIdTxt, "ID: " + profile.playerId);
}

void UIPopupProfile_ProfileHandler::ShowAvatar(const std::shared_ptr<UserProfileData>& profile) {
    if (!icon && iconPrefab && iconPos) {
        quill::engine::GameObject* made = world().Instantiate(*iconPrefab->gameObject(), iconPos->gameObject());
        made->SetActive(true);
        if (auto* rect = made->GetComponent<quill::ui::RectTransform>()) {
            rect->anchoredPosition = {};
            rect->sizeDelta = {kIconSize, kIconSize};
        }
        icon = made->GetComponent<Quillamor::Mgrs::PlayerIconWidget>();
    }
    if (icon) icon->setupData(profile, Quillamor::Mgrs::PlayerIconWidget::IconMode::IconOnly, false);
}

void UIPopupProfile_ProfileHandler::PlaceChangeNameBtn() {
    if (!_changeNameBtn || !_displayNameTxt) return;
    auto* button = _changeNameBtn->gameObject()->GetComponent<quill::ui::RectTransform>();
    auto* name = _displayNameTxt->gameObject()->GetComponent<quill::ui::RectTransform>();
    if (button == nullptr || name == nullptr) return;
    button->anchoredPosition = name->anchoredPosition;
    button->anchoredPosition.x += quill::ui::PreferredWidth(*_displayNameTxt.Get());
}

void UIPopupProfile_ProfileHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_displayNameTxt", _displayNameTxt);
    v("iconPos", iconPos);
    v("iconPrefab", iconPrefab);
    v("_playerIdTxt", _playerIdTxt);
    v("_coinTxt", _coinTxt);
    v("_lvProgressBarUI", _lvProgressBarUI);
    v("_vipProgressBarUI", _vipProgressBarUI);
    _uiStatisticsPart.Fields(v);
    v("_vipCircleImg", _vipCircleImg);
    v("_fbBindAccBtn", _fbBindAccBtn);
    v("_fbSignOutBtn", _fbSignOutBtn);
    v("_appleBindAccBtn", _appleBindAccBtn);
    v("_appleSignOutBtn", _appleSignOutBtn);
    v("_changeNameBtn", _changeNameBtn);
}

}  // namespace Quillamor::UIs
