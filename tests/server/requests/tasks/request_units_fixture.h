#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tasks/task.h"
#include "server/records/player_inbox_reply.h"
#include "server/ties/identity_login_chains.h"
#include "server/ties/spin_progress_wheel_source.h"
#include "tests/core/ui/screen_doubles.h"
#include "tests/server/requests/requests_fixture.h"

namespace Quillamor::API::Testing {

// The login screen's flows the bind units start, journaled as "login chain Facebook|Apple".
class LoginChainsDouble : public quill::engine::Component, public IIdentityLoginChains {
    QUILL_COMPONENT(LoginChainsDouble)
public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    void StartFacebookLoginChain() override { journal->push_back("login chain Facebook"); }
    void StartAppleLoginChain() override { journal->push_back("login chain Apple"); }

protected:
    void Awake() override { Quillamor::Frameworks::Provide<IIdentityLoginChains>(this); }
};

// The request scene of the units: every template a unit sends on, the stores, the overlay bars
// journaling their refreshes, and the login flows; signed in as the seeded device player in room 101.
class RequestUnitsTest : public RequestsTest {
protected:
    std::shared_ptr<Journal> bars = std::make_shared<Journal>();
    LoginChainsDouble* loginChains = nullptr;

    void SetUp() override;

    // Hands a queue of `units` to the task runner.
    Quillamor::Task::TaskQueue* Run(std::initializer_list<Quillamor::Task::Task*> units, const std::string& name = "Test Flow");
    // Steps until `unit` has ended or was terminated (or its object is gone); false on time-out.
    bool Finish(const quill::engine::Ref<Quillamor::Task::Task>& unit, int maxFrames = 1200);
    // The alert once it shows (after a call's retries), or null.
    Quillamor::UIs::UIPopupError* AlertAfterRetries();
    // Whether the top bar was refreshed since the last call.
    bool TopBarRefreshed();
};


}  // namespace Quillamor::API::Testing
