#pragma once

#include "server/requests/session/api_apple_login.h"
#include "server/requests/session/api_facebook_login.h"
#include "server/requests/session/api_post_apple_register.h"
#include "server/requests/session/api_post_facebook_register.h"
#include "server/requests/session/api_post_login.h"
#include "server/requests/session/api_post_register.h"
#include "server/session/task_uc_api_register_then_login.h"

// The login units of the three identities.
namespace Quillamor::Task {

// By this device's identifier.
class TaskUC_APIPostLogin
    : public TaskUC_APIRegisterThenLogin<TaskUC_APIPostLogin, Quillamor::API::APIPostRegister, &APIMethods::_apiPostRegister,
                                         Quillamor::API::APIPostLogin, &APIMethods::_apiPostLogin> {
    QUILL_COMPONENT(TaskUC_APIPostLogin)
};

// By the Facebook access token of the sign-in.
class TaskUC_APIFacebookLogin
    : public TaskUC_APIRegisterThenLogin<TaskUC_APIFacebookLogin, Quillamor::API::APIPostFacebookRegister,
                                         &APIMethods::_apiFacebookRegister, Quillamor::API::APIFacebookLogin,
                                         &APIMethods::_apiFacebookLogin> {
    QUILL_COMPONENT(TaskUC_APIFacebookLogin)
};

// By the Apple identity token and name of the sign-in.
class TaskUC_APIAppleLogin : public TaskUC_APIRegisterThenLogin<TaskUC_APIAppleLogin, Quillamor::API::APIPostAppleRegister,
                                                                &APIMethods::_apiAppleRegister, Quillamor::API::APIAppleLogin,
                                                                &APIMethods::_apiAppleLogin> {
    QUILL_COMPONENT(TaskUC_APIAppleLogin)
};

}  // namespace Quillamor::Task
