// The login screen's quiet Facebook sign-in and the returning player's picture.
#include <memory>
#include <span>
#include <string>

#include "core/debug/game_log.h"
#include "core/device/game_device.h"
#include "core/net/game_http.h"
#include "platform/data/json.h"
#include "platform/engine/game_object.h"
#include "platform/image/image_decoder.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/picture_sprite.h"
#include "server/session/facebook_mgr.h"
#include "server/session/identity_sdks.h"
#include "server/session/ui_main.h"

namespace Quillamor::UIs {

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using quill::tween::Ease;

constexpr float kPictureDelay = 3.0f;
constexpr float kPictureButtonY = -394;

// One picture download: its bytes, or why there are none; shared between the routine that waits
// and the reply callback.
struct PictureDownload {
    bool done = false;
    quill::data::Result<std::string> bytes = quill::data::Result<std::string>::Fail("not fetched yet");
};

bool IsHttpsAddress(const std::string& url) { return quill::sdk::IsWebURL(url) && url.rfind("https://", 0) == 0; }

std::shared_ptr<PictureDownload> StartDownload(quill::engine::World& world, const std::string& url) {
    auto download = std::make_shared<PictureDownload>();
    if (!IsHttpsAddress(url)) {
        download->bytes = quill::data::Result<std::string>::Fail("not an https address");
        download->done = true;
        return download;
    }
    GameHttp::Of(world).client().Send(quill::net::HttpRequest::Get(quill::net::Url(url)), [download](quill::net::HttpReply reply) {
        if (!reply.TransportOk()) {
            download->bytes = quill::data::Result<std::string>::Fail(reply.transportErrorText);
        } else if (reply.status < 200 || reply.status > 299) {
            download->bytes = quill::data::Result<std::string>::Fail("HTTP status " + std::to_string(reply.status));
        } else {
            download->bytes = quill::data::Result<std::string>::Ok(std::move(reply.body));
        }
        download->done = true;
    });
    return download;
}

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
    auto download = StartDownload(world(), url);
    while (!download->done) co_await quill::engine::NextFrame{};
    if (!download->bytes.ok()) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem, "[URL Image] " + download->bytes.error() + "\n URL" + url);
        co_return;
    }
    const std::string& bytes = download->bytes.value();
    const quill::image::PngJpegDecoder decoder;
    auto sprite = quill::ui::DecodePictureSprite(
        decoder, "FacebookPicture", std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), {0, 0});
    quill::ui::Image* picture = img_fb.Get();
    if (!sprite.ok() || picture == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem,
                                      "[URL Image] " + (sprite.ok() ? std::string("no picture image") : sprite.error()) + "\n URL" + url);
        co_return;
    }
    picture->sprite = sprite.value();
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
