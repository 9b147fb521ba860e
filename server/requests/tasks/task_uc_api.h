#pragma once

#include <memory>

#include "core/tasks/generic_task.h"
#include "server/api/api_mgr.h"
#include "server/api/data_api_request.h"

namespace Quillamor::Task {

// The API manager's request templates, and where one of them sits.
using APIMethods = Quillamor::Mgrs::APIMgr::APIMethod;
using APITemplateSlot = APIMethods::Slot APIMethods::*;

enum class Retry : bool { Off = false, On = true };

// The record of a unit's call: `_isFailNRetry` from `retry`, and giving the call up on the
// "Network Lost" alert aborts the unit's queue (the base `OnTerminate`), so the flow never goes on
// as if the call had succeeded. The caller adds the success and failure callbacks.
std::shared_ptr<Quillamor::Data::API::DataAPIRequest> UnitCallRecord(Task& unit, Retry retry);

// The template of Request in `slot` of the API manager; null (logged) while there is none.
template <class Request>
Request* UnitTemplate(APITemplateSlot slot) {
    Quillamor::Mgrs::APIMgr* mgr = Quillamor::Mgrs::APIMgr::instance();
    return mgr != nullptr ? Request::Template(mgr->_apiMethods.*slot) : nullptr;
}

// A unit whose call could not be prepared (no API manager or template; logged by the framework)
// aborts its queue instead of waiting for a reply that never comes.
void AbortUnprepared(Task& unit);

// Prepares `unit`'s call of Request on the template `on`; returns the live call, or null once the
// unit has aborted because it could not be prepared.
template <class Request>
Request* SendUnitCall(Task& unit, Request* on, std::shared_ptr<Quillamor::Data::API::DataAPIRequest> record) {
    Request* call = Request::PrepareAPI(on, std::move(record));
    if (call == nullptr) AbortUnprepared(unit);
    return call;
}

// The request task unit: `OnStart` sends one call of Request on its template in `TemplateSlot`
// and the unit ends when the call succeeds. A unit with a parameter declares
// `void WriteParameter(Request&)`, which writes it into the template right before the call is
// prepared (the prepared copy takes it along; the template keeps it).
template <class T, class Request, APITemplateSlot TemplateSlot, Retry kRetry>
class TaskUC_API : public GenericTask<T> {
public:
    void OnStart() override {
        Task::OnStart();
        auto record = UnitCallRecord(*this, kRetry);
        AddCallbacks(*record);
        Request* on = UnitTemplate<Request>(TemplateSlot);
        if (on != nullptr) static_cast<T*>(this)->WriteParameter(*on);
        SendUnitCall(*this, on, std::move(record));
        Task::OnUpdate();
    }

    void WriteParameter(Request&) {}

protected:
    // The call's success ends the unit. No failure callback: failures are re-sent by the
    // framework, or end in its clean-up.
    virtual void AddCallbacks(Quillamor::Data::API::DataAPIRequest& record) {
        record._successCB += quill::engine::Callback<>::Method<Task>(this, &Task::OnEnd);
    }
};

}  // namespace Quillamor::Task
