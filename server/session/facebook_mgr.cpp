#include "server/session/facebook_mgr.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/sdk/graph_path.h"
#include "server/session/identity_sdks.h"

namespace Quillamor::Mgrs {

void FacebookMgr::Awake() {
    Singleton::Awake();
    if (!IsRegistered()) return;
    Quillamor::Frameworks::Provide<IFacebookUserSource>(this);
    Quillamor::Frameworks::Provide<Quillamor::API::IFacebookLoginRecordSource>(this);
    Quillamor::Frameworks::Provide<Quillamor::API::IFacebookLoginDataSource>(this);
    Quillamor::Frameworks::Provide<Quillamor::API::IFacebookLogOut>(this);
}

void FacebookMgr::Start() {
    if (!IsRegistered()) return;
    quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    if (sdk == nullptr) return GameLogError(DebugMsgCategory::Facebook, "No Facebook SDK on this device");
    if (sdk->IsInitialized()) return sdk->ActivateApp();
    EnsureInitialised();
}

void FacebookMgr::EnsureInitialised() {
    quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    if (sdk == nullptr || sdk->IsInitialized() || _initialising) return;
    _initialising = true;
    sdk->Init(quill::engine::Callback<>::Method(this, &FacebookMgr::OnInitComplete),
              quill::engine::Callback<bool>::Method(this, &FacebookMgr::OnHideUnity));
}

void FacebookMgr::OnInitComplete() {
    _initialising = false;
    quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    _initFailed = sdk == nullptr || !sdk->IsInitialized();
    if (_initFailed) return GameLogError(DebugMsgCategory::Facebook, "Failed to Initialize the Facebook SDK");
    sdk->ActivateApp();
}

void FacebookMgr::OnHideUnity(bool isGameShown) { world().SetTimeScale(isGameShown ? 1.0f : 0.0f); }

std::string FacebookMgr::FacebookUserId() const {
    quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    const auto token = sdk != nullptr ? sdk->CurrentAccessToken() : std::nullopt;
    if (token && quill::sdk::IsFacebookUserId(token->userId)) return token->userId;
    return _fbLoginData ? _fbLoginData->id : std::string();
}

quill::data::OrderedJson FacebookMgr::FacebookLoginRecord() const {
    if (!_fbLoginData) return nullptr;
    const FBUserInfo& user = *_fbLoginData;
    quill::data::OrderedJson friends = {{"data", user.friends.data}, {"summary", {{"total_count", user.friends.summary.total_count}}}};
    return {{"id", user.id},       {"name", user.name},
            {"friends", friends},  {"email", user.email},
            {"accessToken", user.accessToken}, {"profilePicUrl", user.profilePicUrl}};
}

std::string FacebookMgr::FacebookAccessToken() const { return _fbLoginData ? _fbLoginData->accessToken : std::string(); }

std::string FacebookMgr::FacebookUserName() const { return _fbLoginData ? _fbLoginData->name : std::string(); }

void FacebookMgr::LogOutFacebook() {
    if (quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook()) sdk->LogOut();
}

void FacebookMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_fbLoginHandler", _fbLoginHandler);
    v("_getFBUserInfoHandler", _getFBUserInfoHandler);
    v("_getFBFdListHandler", _getFBFdListHandler);
    v("_getFBInviteHandler", _getFBInviteHandler);
    v("_fbSharingHandler", _fbSharingHandler);
}

}  // namespace Quillamor::Mgrs
