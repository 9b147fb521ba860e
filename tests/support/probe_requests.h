#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/api/api_base.h"
#include "server/api/api_request_bodies.h"

// Small request classes of the tests' own, built on the request base the way the game's are.
namespace Quillamor::API {

// The casino list as a record of its ids: the result object of the probe's success.
class ProbeRecord : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<std::string> casinoIds;
};

// An authenticated GET of the casino list. `_probe` is a template parameter that travels in the
// query; `_throwInStore` makes its store step throw; `_toJsonHost` sends it to the JSON host;
// `_withoutSuccessTest` judges the reply as the game-config document is judged.
class APIGetProbe : public APIBase<APIGetProbe> {
    QUILL_COMPONENT(APIGetProbe)
public:
    std::string _probe = "first";
    bool _throwInStore = false;
    bool _toJsonHost = false;
    bool _withoutSuccessTest = false;
    std::shared_ptr<ProbeRecord> _stored;  // what the store step kept

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;

private:
    ReplyUse Store(const quill::data::Json& reply);
};

// The device login: a form POST whose reply's tokens become the session's.
class APIPostProbeLogin : public APIBase<APIPostProbeLogin> {
    QUILL_COMPONENT(APIPostProbeLogin)
public:
    std::string _username;
    std::string _password;

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

// A class that keeps the base request routine.
class APIGetUnsent : public APIBase<APIGetUnsent> {
    QUILL_COMPONENT(APIGetUnsent)
};

}  // namespace Quillamor::API
