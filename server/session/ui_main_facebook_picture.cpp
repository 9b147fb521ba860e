// The login screen's quiet Facebook sign-in and the returning player's picture.
#include <memory>
#include <optional>
#include <string>

#include "core/debug/game_log.h"
#include "core/device/game_device.h"
#include "core/net/game_http.h"
#include "platform/data/json.h"
#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/picture_loader.h"
#include "platform/ui/sprite.h"
#include "server/session/facebook_mgr.h"
#include "server/session/identity_sdks.h"
#include "server/session/ui_main.h"

namespace Quillamor::UIs {

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using quill::tween::Ease;

constexpr float kPictureDelay = 3.0f;
constexpr float kPictureButtonY = -394;

// One picture load: the loader's answer once it has come; shared between the routine that waits
// and the loader's callback.
struct PictureLoad {
    std::optional<quill::ui::PictureLoader::Picture> picture;
};

// The text at data.url of a Graph reply; empty when it has none.
std::string PictureUrlOf(const quill::data::Json& reply) {
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return {};
    const auto url = data->find("url");
    return url != data->end() && url->is_string() ? url->get<std::string>() : std::string();
}

// The message of a Graph error document, when the text is one.
std::string GraphErrorMessage(const std::string& raw) {
    auto parsed = quill::data::ParseJson(raw);
    if (!parsed.ok() || !parsed.value().is_object()) return {};
    const auto error = parsed.value().find("error");
    if (error == parsed.value().end() || !error->is_object()) return {};
    const auto message = error->find("message");
    return message != error->end() && message->is_string() ? message->get<std::string>() : std::string();
}

}  // namespace

void UIMain::SignInFacebookQuietly() {
    const quill::sdk::Device* device = GameDevice::Of(world()).device();
    if (device == nullptr || !device->NetworkReachable()) return playLoginEntryAnimation();
    Quillamor::Mgrs::FacebookMgr* facebook = Quillamor::Mgrs::FacebookMgr::instance();
    Quillamor::Mgrs::FacebookMgr_LoginHandler* login = facebook != nullptr ? facebook->_fbLoginHandler.Get() : nullptr;
    if (login == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::Facebook, "No Facebook login handler for the returning player");
        return playLoginEntryAnimation();
    }
    login->Login(quill::engine::Callback<>::Bound(this,
                                                  [this] {
                                                      if (_loginStatus) _loginStatus->changeMode(LoginStatusSetting::LoginMode::Unknown);
                                                      checkLoginMode();
                                                  }),
                 quill::engine::Callback<>::Method(this, &UIMain::OnQuietSignIn));
}

void UIMain::OnQuietSignIn() {
    Quillamor::Mgrs::FacebookMgr* facebook = Quillamor::Mgrs::FacebookMgr::instance();
    quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    if (facebook == nullptr || sdk == nullptr) return playLoginEntryAnimation();
    sdk->GraphGet("/" + facebook->FacebookUserId() + "/picture?type=square&type=large&redirect=false",
                  quill::engine::Callback<const quill::sdk::FacebookGraphResult&>::Method(this, &UIMain::fb_API_callback));
}

void UIMain::fb_API_callback(const quill::sdk::FacebookGraphResult& result) {
    if (!result.error.empty() || result.cancelled) {
        const std::string message = GraphErrorMessage(result.rawResult);
        if (!message.empty()) Quillamor::Mgrs::GameLog(DebugMsgCategory::Facebook, message);
        if (_loginStatus) _loginStatus->changeMode(LoginStatusSetting::LoginMode::Unknown);
        return checkLoginMode();
    }
    // A reply without an address leaves the picture hidden: its download fails with the error line.
    auto parsed = quill::data::ParseJson(result.rawResult);
    StartRoutine(loadFBImage(parsed.ok() && parsed.value().is_object() ? PictureUrlOf(parsed.value()) : std::string()));
    playLoginEntryAnimation();
}

quill::engine::Routine UIMain::loadFBImage(std::string url) {
    HidePicture();
    Quillamor::Mgrs::GameLog(DebugMsgCategory::Facebook, "Get Facebook Icon:\n" + url);
    auto load = std::make_shared<PictureLoad>();
    quill::ui::PictureLoader::Of(world()).Load(
        GameHttp::Of(world()).client(), url,
        quill::ui::PictureLoader::OnLoaded::Bound(this, [load](const quill::ui::PictureLoader::Picture& picture) { load->picture = picture; }));
    while (!load->picture) co_await quill::engine::NextFrame{};
    quill::ui::Image* picture = img_fb.Get();
    if (!*load->picture || picture == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem,
                                      "[URL Image] " + (*load->picture ? std::string("no picture image") : load->picture->error()) + "\n URL" + url);
        co_return;
    }
    picture->sprite = std::make_shared<quill::ui::Sprite>("FacebookPicture", **load->picture, quill::engine::Vec2{0, 0});
    picture->SetColor({1, 1, 1, 0});
    for (quill::ui::Image* image : {picture, img_fb_bound.Get()}) {
        if (image == nullptr) continue;
        image->gameObject()->SetActive(true);
        quill::tween::Fade(image, 1, 0.5f).SetEase(Ease::OutCirc).SetDelay(kPictureDelay);
    }
    if (Quillamor::Events::EventGameButton* facebook = btnFacebook.Get())
        quill::tween::LocalMoveY(facebook->gameObject(), kPictureButtonY, 0.3f).SetEase(Ease::OutCirc).SetDelay(kPictureDelay);
}

}  // namespace Quillamor::UIs
