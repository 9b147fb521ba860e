#pragma once

#include <optional>

#include "server/requests/session/api_put_update_player_bind_apple_acc.h"
#include "server/requests/session/api_put_update_player_bind_fb_acc.h"
#include "server/requests/session/identity.h"
#include "server/session/task_uc_api_bind_account.h"

// The units that tie a Facebook or Apple identity to the signed-in guest account, queued right
// after the identity's sign-in step.
namespace Quillamor::Task {

inline std::optional<SignedInIdentity> SignedInFacebookUser() {
    auto token = Quillamor::API::Identity::FacebookAccessToken();
    if (!token) return std::nullopt;
    return SignedInIdentity{Quillamor::API::Identity::FacebookUserName().value_or(""), std::move(*token)};
}

inline std::optional<SignedInIdentity> SignedInAppleUser() {
    auto token = Quillamor::API::Identity::AppleIdentityToken();
    if (!token) return std::nullopt;
    return SignedInIdentity{Quillamor::API::Identity::AppleDisplayName().value_or(""), std::move(*token)};
}

inline constexpr BindIdentity kFacebookBind{
    .signedIn = &SignedInFacebookUser,
    .startLoginChain = &Quillamor::API::IIdentityLoginChains::StartFacebookLoginChain,
    .category = Quillamor::Mgrs::DebugMsgCategory::Facebook,
    .identityName = "Facebook",
    .alreadyRegistered = "Player FB Already Registered",
    .alertTitle = "Facebook Connection",
    .alertContent = "Your Facebook has been linked to another account before. ",
    .loginLog = "Login by Facebook",
};

inline constexpr BindIdentity kAppleBind{
    .signedIn = &SignedInAppleUser,
    .startLoginChain = &Quillamor::API::IIdentityLoginChains::StartAppleLoginChain,
    .category = Quillamor::Mgrs::DebugMsgCategory::GameSystem,
    .identityName = "Apple ID",
    .alreadyRegistered = "Player Apple ID Already Registered",
    .alertTitle = "Apple ID Connection",
    .alertContent = "Your Apple ID has been linked to another account before. ",
    .loginLog = "Login by Apple ID",
};

class TaskUC_APIPutUpdatePlayerBindFBAcc
    : public TaskUC_APIPutUpdatePlayerBind<TaskUC_APIPutUpdatePlayerBindFBAcc, Quillamor::API::APIPutUpdatePlayerBindFBAcc,
                                           &APIMethods::_apiPutUpdatePlayerBindFBAcc, kFacebookBind> {
    QUILL_COMPONENT(TaskUC_APIPutUpdatePlayerBindFBAcc)
};

class TaskUC_APIPutUpdatePlayerBindAppleAcc
    : public TaskUC_APIPutUpdatePlayerBind<TaskUC_APIPutUpdatePlayerBindAppleAcc, Quillamor::API::APIPutUpdatePlayerBindAppleAcc,
                                           &APIMethods::_apiAppleBind, kAppleBind> {
    QUILL_COMPONENT(TaskUC_APIPutUpdatePlayerBindAppleAcc)
};

}  // namespace Quillamor::Task
