#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/type_name.h"
#include "core/net/game_http.h"
#include "platform/data/json_reader.h"
#include "platform/engine/console.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/api/api_mgr.h"
#include "server/api/api_reply.h"
#include "server/api/data_api_base.h"
#include "server/api/i_api_base.h"
#include "server/api/network_lost_alert.h"
#include "server/api/network_lost_sign_out.h"

namespace Quillamor::API {

// Whether a request carries the session's `Authorization` header.
enum class Authorization { None, Session };

// Which reply tests decide success: all three, or (for a document without "success") only the
// transport and empty-body tests, the record's reading deciding the rest.
enum class ReplyTests { All, TransportAndBody };

// What a request made of a reply that passed its tests: whether its record could be read from it,
// and the result object for the success-with-data callback (null for most requests).
struct ReplyUse {
    bool fits = true;
    std::shared_ptr<Quillamor::Data::DataNode> result;
};
// Reads the reply into the request's record and hands the record to its store.
using ReplyHandler = std::function<ReplyUse(const quill::data::Json& reply)>;

// Base of every request class T (`class APIGetX : public APIBase<APIGetX>`). A caller never sends
// a request itself: it fills a DataAPIRequest and calls PrepareAPI on the class's template, whose
// clone sends one HTTP request per attempt from a step routine, tests the reply, hands the record
// to its store and reports through the record's callbacks. In retry mode a failed attempt is sent
// again at once; the tenth failure in a row opens the "Network Lost" alert.
//
// A request class declares its template parameters in `Fields` (the clone starts with the
// template's values) and replaces CallAPI, normally with `return Exchange(request, ...)`.
template <class T>
class APIBase : public IAPIBase {
public:
    std::shared_ptr<Quillamor::Data::API::DataAPIError> _errorResponse = std::make_shared<Quillamor::Data::API::DataAPIError>();
    CB _successCB;
    CBWithObj _successCBWithData;
    CB _failCB;
    CBWithObj _failCBWithData;
    bool _isSucess = false;
    std::shared_ptr<Quillamor::Data::API::DataAPIRequest> _requestData;
    static constexpr int FAIL_RETRY_COUNT = 10;
    int _curRetryCount = 0;
    std::shared_ptr<NetworkLostAlert::Record> errorPopupData;  // the "Network Lost" alert while it is open

    // Clones `api` under the API manager and starts the call; returns the clone. The clone works
    // on its own copy of the record, so a record used again for another call never ties the two.
    static T* PrepareAPI(T* api, std::shared_ptr<Quillamor::Data::API::DataAPIRequest> requestData);
    // The template in one of the API manager's fields when it is of this class, else null.
    static T* Template(const Quillamor::Mgrs::APIMgr::APIMethod::Slot& field) { return dynamic_cast<T*>(field.Get()); }

    IAPIBase* PrepareCall(std::shared_ptr<Quillamor::Data::API::DataAPIRequest> requestData) override {
        return PrepareAPI(static_cast<T*>(this), std::move(requestData));
    }

    void Init(std::shared_ptr<Quillamor::Data::API::DataAPIRequest> requestData) override;
    void InitFromFail() override { InternalInit(); }

    virtual void InternalInit();
    virtual void ForceOverwriteRequestData(std::shared_ptr<Quillamor::Data::API::DataAPIRequest> requestData);
    // The request itself. This one only logs that it was called; it sends nothing and never
    // reports, so a class that keeps it must never be prepared.
    virtual quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data);
    virtual void createErrorPopup();

    bool isWebRequestError(const quill::net::HttpReply& reply) { return Reply::TransportFailed(ClassName(), reply); }
    bool isAPIResponseEmpty(const std::string& body) { return Reply::BodyEmpty(ClassName(), body); }
    bool isAPIResponseSucess(const quill::data::Result<quill::data::Json>& parsed, const std::string& body);

    void CallAPICB(bool isSucess, std::shared_ptr<Quillamor::Data::DataNode> data);
    void CallAPISuccesCB(std::shared_ptr<Quillamor::Data::DataNode> data);
    void CallAPIFailCB();
    void ErrorPopupHandler();

    // "Quillamor.API.APIGetPlayerInfo": how log lines name the request.
    static const std::string& ClassName() {
        static const std::string name = Quillamor::Frameworks::DottedTypeName<T>();
        return name;
    }

protected:
    // One attempt: logs the address, sends the request (with the session header when asked),
    // waits for the reply, runs the reply tests, lets `onReply` read and store the record, and
    // always ends in CallAPICB. Nothing thrown while reading or storing escapes it: that counts
    // as a failed attempt.
    quill::engine::Routine Exchange(quill::net::HttpRequest request, Authorization authorization,
                                    ReplyHandler onReply, ReplyTests tests = ReplyTests::All);

    void OnDestroy() override;

private:
    void TakeCallbacks(const Quillamor::Data::API::DataAPIRequest* requestData);
    // Runs the reply tests and the record's reading; sets _isSucess.
    std::shared_ptr<Quillamor::Data::DataNode> JudgeReply(const quill::net::HttpReply& reply, const ReplyHandler& onReply,
                                               ReplyTests tests);
    void OnNetworkLostButton(Quillamor::Events::EventGameButton::ButtonType selectedBtn);

    // What the player chose on the "Network Lost" alert.
    enum class NetworkLostAnswer { None, Retry, Cancel };

    quill::net::HttpRequestId _attemptRequest = 0;
    NetworkLostAnswer _networkLostAnswer = NetworkLostAnswer::None;
};

// ---------------------------------------------------------------- implementation

template <class T>
T* APIBase<T>::PrepareAPI(T* api, std::shared_ptr<Quillamor::Data::API::DataAPIRequest> requestData) {
    Quillamor::Mgrs::APIMgr* mgr = Quillamor::Mgrs::APIMgr::instance();
    if (api == nullptr || mgr == nullptr) {
        quill::engine::Console::Error(ClassName() + " cannot be prepared: " +
                                      (api == nullptr ? "its template is not set" : "there is no APIMgr"));
        return nullptr;
    }
    quill::engine::World& world = api->world();
    // A clone is built from the class's registered type; request classes are code, never
    // something a content bundle may build.
    if (!world.registry().Has(T::kTypeName)) world.registry().template Register<T>(false);
    quill::engine::GameObject* object = world.Instantiate(*api->gameObject(), mgr->gameObject());
    object->SetActive(true);
    T* clone = object->GetComponent<T>();
    auto record = requestData != nullptr ? std::make_shared<Quillamor::Data::API::DataAPIRequest>(*requestData)
                                         : std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    record->_failCB += record->_isFailNRetry ? quill::engine::Callback<>::Method<IAPIBase>(clone, &IAPIBase::InitFromFail)
                                             : quill::engine::Callback<>::Method<IAPIBase>(clone, &IAPIBase::CleanUp);
    clone->Init(std::move(record));
    return clone;
}

template <class T>
void APIBase<T>::TakeCallbacks(const Quillamor::Data::API::DataAPIRequest* requestData) {
    _successCB = requestData != nullptr ? requestData->_successCB : CB{};
    _failCB = requestData != nullptr ? requestData->_failCB : CB{};
    if (requestData == nullptr) return;
    _successCBWithData = requestData->_successCBWithData;
    _failCBWithData = requestData->_failCBWithData;
}

template <class T>
void APIBase<T>::Init(std::shared_ptr<Quillamor::Data::API::DataAPIRequest> requestData) {
    ForceOverwriteRequestData(std::move(requestData));
    _curRetryCount = 0;
    InternalInit();
}

template <class T>
void APIBase<T>::ForceOverwriteRequestData(std::shared_ptr<Quillamor::Data::API::DataAPIRequest> requestData) {
    _requestData = std::move(requestData);
    TakeCallbacks(_requestData.get());
}

template <class T>
void APIBase<T>::InternalInit() {
    _isSucess = false;
    if (!StartRoutine(CallAPI(_requestData != nullptr ? _requestData->data : nullptr))) CallAPICB(false, nullptr);
}

template <class T>
quill::engine::Routine APIBase<T>::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    Reply::LogError(ClassName() + " is Called.");
    co_return;
}

template <class T>
quill::engine::Routine APIBase<T>::Exchange(quill::net::HttpRequest request, Authorization authorization,
                                            ReplyHandler onReply, ReplyTests tests) {
    Reply::LogUrl(ClassName(), request.url);
    if (authorization == Authorization::Session) Reply::AddAuthorization(ClassName(), request);
    // The reply lands in storage of its own, so an attempt started meanwhile never sees it.
    auto reply = std::make_shared<std::optional<quill::net::HttpReply>>();
    _attemptRequest = GameHttp::Of(world()).client().Send(
        std::move(request), [reply](quill::net::HttpReply received) { *reply = std::move(received); });
    // The wait holds a plain pointer: the routine's own `reply` keeps the storage alive, and g++ 12
    // may destroy a co_await operand twice, which a captured shared pointer would not survive.
    const std::optional<quill::net::HttpReply>* arrived = reply.get();
    co_await quill::engine::WaitUntil{[arrived] { return arrived->has_value(); }};
    std::shared_ptr<Quillamor::Data::DataNode> result = JudgeReply(**reply, onReply, tests);
    CallAPICB(_isSucess, std::move(result));
}

template <class T>
bool APIBase<T>::isAPIResponseSucess(const quill::data::Result<quill::data::Json>& parsed, const std::string& body) {
    _isSucess = Reply::Succeeded(ClassName(), parsed, body, *_errorResponse);
    return _isSucess;
}

template <class T>
std::shared_ptr<Quillamor::Data::DataNode> APIBase<T>::JudgeReply(const quill::net::HttpReply& reply, const ReplyHandler& onReply,
                                                       ReplyTests tests) {
    _isSucess = false;
    if (isWebRequestError(reply) || isAPIResponseEmpty(reply.body)) return nullptr;
    const auto parsed = quill::data::ParseJson(reply.body);
    if (!parsed) Reply::LogError(ClassName() + " API Response is not JSON : " + parsed.error());
    if (tests == ReplyTests::All && !isAPIResponseSucess(parsed, reply.body)) return nullptr;
    ReplyUse use{parsed.ok() && parsed->is_object(), nullptr};
    try {
        if (use.fits && onReply) use = onReply(*parsed);
    } catch (const std::exception& e) {
        use = {false, nullptr};
        Reply::LogError(ClassName() + " API Response not handled : " + e.what());
    }
    if (!use.fits) Reply::LogError(ClassName() + " API Response does not fit its record : " + reply.body);
    _isSucess = use.fits;
    return use.fits ? use.result : nullptr;
}

template <class T>
void APIBase<T>::CallAPICB(bool isSucess, std::shared_ptr<Quillamor::Data::DataNode> data) {
    const Quillamor::Mgrs::APIMgr* mgr = Quillamor::Mgrs::APIMgr::instance();
    if (isSucess || (mgr != nullptr && mgr->_byPass && BypassApplies())) {
        CallAPISuccesCB(std::move(data));
        return;
    }
    ++_curRetryCount;
    Reply::LogError(ClassName() + " Retry " + std::to_string(_curRetryCount));
    if (_curRetryCount < FAIL_RETRY_COUNT) {
        CallAPIFailCB();
        return;
    }
    Reply::LogError("Error Message : " + _errorResponse->message);
    createErrorPopup();
}

template <class T>
void APIBase<T>::CallAPISuccesCB(std::shared_ptr<Quillamor::Data::DataNode> data) {
    _successCB();
    _successCBWithData(std::move(data));
    CleanUp();
}

template <class T>
void APIBase<T>::CallAPIFailCB() {
    if (_failCB) {
        _failCB();
    } else if (_failCBWithData) {
        _failCBWithData(nullptr);
    } else {
        CleanUp();
    }
}

template <class T>
void APIBase<T>::createErrorPopup() {
    _networkLostAnswer = NetworkLostAnswer::None;
    errorPopupData = NetworkLostAlert::Open(
        quill::engine::Callback<Quillamor::Events::EventGameButton::ButtonType>::Method(this, &APIBase::OnNetworkLostButton),
        quill::engine::Callback<>::Method(this, &APIBase::ErrorPopupHandler));
}

// Retry sends the call again with a fresh count; Cancel signs the player out once the alert has
// closed (ErrorPopupHandler).
template <class T>
void APIBase<T>::OnNetworkLostButton(Quillamor::Events::EventGameButton::ButtonType selectedBtn) {
    if (selectedBtn == Quillamor::Events::EventGameButton::ButtonType::cancel) {
        _networkLostAnswer = NetworkLostAnswer::Cancel;
        return;
    }
    _networkLostAnswer = NetworkLostAnswer::Retry;
    Init(_requestData);
}

// The alert closed. Unless the player chose Retry the call ends as cancelled: the caller hears
// it through its cancel callback, never as a success. Cancel's sign-out comes after the caller,
// so that what the caller sends on giving up (a given-up bet's coin refresh) still goes out with
// the session's tokens, which the sign-out forgets.
template <class T>
void APIBase<T>::ErrorPopupHandler() {
    errorPopupData.reset();
    if (_networkLostAnswer == NetworkLostAnswer::Retry) return;
    CB cancelled = _requestData != nullptr ? _requestData->_cancelCB : CB{};
    cancelled();
    if (_networkLostAnswer == NetworkLostAnswer::Cancel) SignOutAfterNetworkLost();
    CleanUp();
}

template <class T>
void APIBase<T>::OnDestroy() {
    if (_attemptRequest != 0) GameHttp::Of(world()).client().Cancel(_attemptRequest);
}

}  // namespace Quillamor::API
