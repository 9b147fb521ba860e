#include "lobby/widgets/ui_element_player_icon.h"

#include <algorithm>
#include <optional>

#include "core/buttons/button_click.h"
#include "core/debug/game_log.h"
#include "core/net/game_http.h"
#include "core/popups/plain_text.h"
#include "core/popups/popup_handler.h"
#include "core/save/login_status_setting.h"
#include "core/ui/ui_mgr.h"
#include "platform/data/json.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/sdk/graph_path.h"
#include "platform/tween/ui_shortcuts.h"
#include "server/session/facebook_mgr.h"
#include "server/session/identity_sdks.h"
#include "server/state/player_mgr.h"

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::UIMgr;
using Quillamor::Mgrs::UIMgr_UIPopupHandler;
using Quillamor::Mgrs::GameLog;
using Quillamor::Mgrs::GameLogError;
using Quillamor::Mgrs::GameLogWarning;

constexpr quill::engine::Vec2 kPivot{0.5f, 0.5f};

void SetShown(quill::engine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

// The text at "data" -> "url" of a Graph picture answer, or empty.
std::string PictureAddress(const quill::data::Json& answer) {
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_object()) return {};
    const auto url = data->find("url");
    return url != data->end() && url->is_string() ? url->get<std::string>() : std::string();
}

}  // namespace

void UIElement_PlayerIcon::Start() {
    if (btn_fd) btn_fd->onClick += quill::engine::Callback<>::Bound(this, [this] { onClicked(btn_fd.Get()); });
    if (btn_gift) btn_gift->onClick += quill::engine::Callback<>::Bound(this, [this] { onClicked(btn_gift.Get()); });
}

FriendData* UIElement_PlayerIcon::friendData() const { return dynamic_cast<FriendData*>(_data.get()); }

bool UIElement_PlayerIcon::isSelf() const {
    using Quillamor::Mgrs::PlayerMgr;
    auto* profile = PlayerMgr::Find(&PlayerMgr::_playerProfileHandler);
    return _data != nullptr && profile != nullptr && profile->_playerProfile != nullptr && !_data->playerId.empty() &&
           _data->playerId == profile->_playerProfile->playerId;
}

void UIElement_PlayerIcon::setupData(std::shared_ptr<UserProfileData> data, IconMode mode, bool canClick) {
    _canClick = canClick;
    _data = std::move(data);
    if (FriendData* fd = friendData()) Play(anim_gift, fd->isSentGift() ? kAnimSentGift : kAnimAttract);
    SetupPicture();
    if (_data != nullptr) Quillamor::UIs::ShowPlain(txt_name, _data->nickname);  // another player's name: no markup read
    SetupVipFrame();
    setupMode(mode);
}

void UIElement_PlayerIcon::SetupPicture() {
    const std::string id = _data != nullptr && _data->playerImg == "1" ? FacebookIdToShow() : std::string();
    if (id.empty() || !quill::sdk::IsFacebookUserId(id)) {
        if (!id.empty()) GameLogWarning(DebugMsgCategory::Facebook, "Not a Facebook id, no picture: " + id);
        _shownFbId.clear();
        ++_pictureRequest;
        HidePicture();
        if (img_icon) img_icon->sprite = nullptr;
        return;
    }
    if (id == _shownFbId) return;  // shown already, or on its way
    _shownFbId = id;
    const uint64_t request = ++_pictureRequest;
    HidePicture();
    GameLog(DebugMsgCategory::Facebook, "Friend FB id: " + id);
    quill::sdk::FacebookSdk* sdk = Quillamor::IdentitySdks::Of(world()).facebook();
    if (sdk == nullptr) return GameLogError(DebugMsgCategory::Facebook, "No Facebook SDK for the picture of " + id);
    sdk->GraphGet("/" + id + "/picture?type=square&type=large&redirect=false",
                  quill::engine::Callback<const quill::sdk::FacebookGraphResult&>::Bound(
                      this, [this, request](const quill::sdk::FacebookGraphResult& result) {
                          if (request == _pictureRequest) loadImage(result);
                      }));
}

std::string UIElement_PlayerIcon::FacebookIdToShow() const {
    if (_data->fbId.empty()) return {};
    auto* facebook = Quillamor::Mgrs::FacebookMgr::instance();
    const bool facebookLogin = LoginStatusSetting::instance()->Mode == LoginStatusSetting::LoginMode::Facebook;
    if (facebookLogin && facebook != nullptr && isSelf()) {
        std::string own = facebook->FacebookUserId();
        if (!own.empty()) return own;
    }
    return _data->fbId;
}

void UIElement_PlayerIcon::SetupVipFrame() {
    if (!img_vip_bound || VIP_Bounds.empty() || _data == nullptr) return;
    int level = 0;
    if (!quill::data::TryParse(_data->currentVipLevelNumber, level) || level < 0) level = 0;
    // A level beyond the frames the template has shows the highest frame.
    const size_t index = std::min(static_cast<size_t>(level), VIP_Bounds.size() - 1);
    img_vip_bound->sprite = VIP_Bounds[index];
}

void UIElement_PlayerIcon::setupMode(IconMode mode) {
    _mode = mode;
    const bool name = mode == IconMode::Normal || mode == IconMode::IconWithName;
    const bool gift = mode == IconMode::Normal || mode == IconMode::IconWithGift;
    SetShown(txt_name.Get(), name);
    SetShown(btn_gift.Get(), gift);
}

void UIElement_PlayerIcon::loadImage(const quill::sdk::FacebookGraphResult& result) {
    if (result.cancelled || !result.error.empty()) return;
    auto answer = quill::data::ParseJson(result.rawResult);
    if (!answer.ok() || !answer->is_object()) return GameLogError(DebugMsgCategory::Facebook, "The picture answer is no object");
    if (const auto error = answer->find("error"); error != answer->end()) {
        const bool hasMessage = error->is_object() && error->contains("message");
        return GameLogError(DebugMsgCategory::Facebook, hasMessage ? quill::data::WriteJson((*error)["message"]) : quill::data::WriteJson(*error));
    }
    StartRoutine(fetchProfilePic(PictureAddress(*answer)));
}

quill::engine::Routine UIElement_PlayerIcon::fetchProfilePic(std::string url) {
    const uint64_t request = _pictureRequest;
    HidePicture();
    GameLog(DebugMsgCategory::Facebook, "Get Facebook Icon:\n" + url);
    auto outcome = std::make_shared<std::optional<quill::ui::PictureLoader::Picture>>();
    quill::ui::PictureLoader::Of(world()).Load(Quillamor::GameHttp::Of(world()).client(), url,
                                               [outcome](const quill::ui::PictureLoader::Picture& picture) { *outcome = picture; });
    const std::optional<quill::ui::PictureLoader::Picture>* pending = outcome.get();
    co_await quill::engine::WaitUntil{[pending] { return pending->has_value(); }};
    const quill::ui::PictureLoader::Picture& picture = **outcome;
    if (request != _pictureRequest) co_return;  // another player's picture was asked for meanwhile
    if (!picture) co_return GameLogError(DebugMsgCategory::Facebook, "No Facebook icon: " + picture.error());
    ShowPicture(url, *picture);
}

void UIElement_PlayerIcon::HidePicture() { SetShown(img_icon.Get(), false); }

void UIElement_PlayerIcon::ShowPicture(const std::string& url, const std::shared_ptr<const quill::ui::Texture>& texture) {
    if (!img_icon) return;
    img_icon->sprite = std::make_shared<quill::ui::Sprite>(url, texture, kPivot);
    SetShown(img_icon.Get(), true);
    img_icon->SetAlpha(0);
    quill::tween::Fade(img_icon.Get(), 1, kFadeSeconds);
}

void UIElement_PlayerIcon::onClicked(quill::ui::Button* sender) {
    if (!_canClick || sender == nullptr) return;
    if (sender == btn_fd.Get()) {
        Play(anim_fd, kAnimOnClick);
        if (onIconClicked) return onIconClicked();
        Quillamor::Events::PlayButtonClickSound();
        UIMgr* ui = UIMgr::instance();
        UIMgr_UIPopupHandler* popups = ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr;
        if (_data != nullptr && popups != nullptr)
            popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::FriendDetail, quill::engine::Callback<>::Method(this, &UIElement_PlayerIcon::checkDataUpdate),
                                  _data, kDetailDelaySeconds, false, false);
        return;
    }
    FriendData* fd = friendData();
    if (sender != btn_gift.Get() || fd == nullptr || !_gift.CanSend(*fd)) return;
    Play(anim_gift, kAnimOnClick);
    Quillamor::Events::PlayButtonClickSound();
    sendGift();
}

void UIElement_PlayerIcon::sendGift() {
    _gift.Send(std::dynamic_pointer_cast<FriendData>(_data),
               quill::engine::Callback<std::shared_ptr<Quillamor::Data::DataNode>>::Method(this, &UIElement_PlayerIcon::giftResponse));
}

void UIElement_PlayerIcon::giftResponse(std::shared_ptr<Quillamor::Data::DataNode> data) {
    FriendData* fd = friendData();
    if (_gift.Answered(data) && fd != nullptr && fd->isSentGift()) Play(anim_gift, kAnimSentGift);
}

void UIElement_PlayerIcon::checkDataUpdate() {
    if (_data != nullptr) setupData(_data, _mode, _canClick);
}

void UIElement_PlayerIcon::Play(const quill::engine::Ref<quill::anim::Animator>& animator, const char* state) const {
    if (animator) animator->Play(state);
}

void UIElement_PlayerIcon::Fields(quill::engine::FieldVisitor& v) {
    v("btn_fd", btn_fd);
    v("btn_gift", btn_gift);
    v("img_icon", img_icon);
    v("img_vip_bound", img_vip_bound);
    v("txt_name", txt_name);
    v("gift_on", gift_on);
    v("gift_off", gift_off);
    v("anim_fd", anim_fd);
    v("anim_gift", anim_gift);
    v("VIP_Bounds", VIP_Bounds);
    v("mode", _mode);
    v("canClick", _canClick);
}
