#include "tests/support/probe_requests.h"

#include <stdexcept>

#include "core/settings/common.h"
#include "server/records/api_post_login_response_data.h"

namespace Quillamor::API {

void APIGetProbe::Fields(quill::engine::FieldVisitor& v) {
    v("_probe", _probe);
    v("_throwInStore", _throwInStore);
    v("_toJsonHost", _toJsonHost);
    v("_withoutSuccessTest", _withoutSuccessTest);
}

quill::engine::Routine APIGetProbe::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    constexpr std::string_view path = "slot/api/casino/all/?probe={0}";
    auto url = _toJsonHost ? JsonHostUrl(path, {_probe}) : RestUrl(path, {_probe});
    return Exchange(quill::net::HttpRequest::Get(std::move(url)), Authorization::Session,
                    [this](const quill::data::Json& reply) { return Store(reply); },
                    _withoutSuccessTest ? ReplyTests::TransportAndBody : ReplyTests::All);
}

ReplyUse APIGetProbe::Store(const quill::data::Json& reply) {
    auto record = std::make_shared<ProbeRecord>();
    quill::data::JsonReader reader(reply);
    reader.ReadArray("casinos", record->casinoIds,
                     [](quill::data::JsonReader& casino, std::string& id) { casino.ReadText("casinoId", id); });
    if (!reader.Ok()) return {false, nullptr};
    if (_throwInStore) throw std::runtime_error("store refused the record");
    _stored = record;
    return {true, record};
}

void APIPostProbeLogin::Fields(quill::engine::FieldVisitor& v) {
    v("_username", _username);
    v("_password", _password);
}

quill::engine::Routine APIPostProbeLogin::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto request = quill::net::HttpRequest::PostForm(RestUrl(Common::API_SUBPATH_POST_LOGIN),
                                                     {{"username", _username}, {"password", _password}});
    return Exchange(std::move(request), Authorization::None, [](const quill::data::Json& reply) {
        APIPostLoginResponseData tokens;
        quill::data::JsonReader reader(reply);
        tokens.Read(reader);
        if (reader.Ok()) Quillamor::Mgrs::APIMgr::instance()->InitWithDataAPIPostLogin(tokens);
        return ReplyUse{reader.Ok(), nullptr};
    });
}

}  // namespace Quillamor::API
