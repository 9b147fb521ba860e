#include "server/requests/session/login_reply.h"

#include "server/requests/kept_reply.h"
#include "server/state/stores.h"

namespace Quillamor::API {

ReplyUse TakeLoginReply(const quill::data::Json& reply, std::shared_ptr<APIPostLoginResponseData>& kept,
                        LoginStatusSetting::LoginMode mode) {
    return KeepReply(reply, kept, [mode](const std::shared_ptr<APIPostLoginResponseData>& tokens) {
        if (auto* mgr = Quillamor::Mgrs::APIMgr::instance()) mgr->InitWithDataAPIPostLogin(*tokens);
        if (auto* player = Stores::PlayerInfo()) player->SetLoginModePlayer(mode);
        if (auto setting = LoginStatusSetting::instance()) setting->changeMode(mode);
    });
}

}  // namespace Quillamor::API
