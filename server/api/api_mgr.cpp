#include "server/api/api_mgr.h"

namespace Quillamor::Mgrs {
namespace {

// Members and query or form fields whose values are credentials wherever they appear: session
// tokens, identity tokens, store purchase tokens and receipts, the device login.
constexpr std::string_view kSecretFields[] = {
    "access_token", "refresh_token", "fbAccessToken", "identityToken", "purchaseToken",
    "receiptData",  "Payload",       "username",      "password",
};

}  // namespace

void APIMgr::APIMethod::Fields(quill::engine::FieldVisitor& v) {
#define QUILL_API_TEMPLATE_FIELD(name) v(#name, name);
    QUILL_API_TEMPLATE_SLOTS(QUILL_API_TEMPLATE_FIELD)
#undef QUILL_API_TEMPLATE_FIELD
}

APIMgr::APIMgr() {
    for (std::string_view field : kSecretFields) _logRedactor.AddSecretField(field);
}

void APIMgr::InitWithDataAPIPostLogin(const Quillamor::API::SessionTokens& responseData) {
    _accessToken = responseData.access_token;
    _accessTokenType = responseData.access_token_type;
    _refreshToken = responseData.refresh_token;
    _refreshTokenType = responseData.refresh_token_type;
    AddLogSecret(_accessToken);
    AddLogSecret(_refreshToken);
}

void APIMgr::ForgetSessionTokens() {
    _accessToken.clear();
    _accessTokenType.clear();
    _refreshToken.clear();
    _refreshTokenType.clear();
}

std::string APIMgr::AuthorizationValue() const { return _accessTokenType + " " + _accessToken; }

std::string APIMgr::ForLog(std::string_view text) const { return _logRedactor.Redact(text); }

void APIMgr::AddLogSecret(std::string_view value) {
    _logRedactor.AddSecret(value);
}

void APIMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_apiMethods", _apiMethods);
    v("_byPass", _byPass);
}

}  // namespace Quillamor::Mgrs
