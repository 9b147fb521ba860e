#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "server/session/task_uc_apple_login_get_player_info.h"
#include "server/session/task_uc_fb_get_player_info.h"
#include "tests/core/step_unit.h"
#include "tests/server/session/session_fixture.h"

using quill::sdk::Answer;
using quill::sdk::AppleUserInfo;
using quill::sdk::FacebookAccessToken;

namespace Quillamor::Session::Testing {
namespace {

// A queue of an identity step and a unit behind it; whether the unit started tells whether the
// queue went on.
class IdentityStepTest : public SessionTest {
protected:
    int cleanUps = 0;
    StepUnit* next = nullptr;

    template <class Step>
    Step* QueueStep() {
        auto* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("On Click Login Btn");
        auto* step = Step::CreateTask("Task Identity");
        step->_taskType = Quillamor::Task::TaskType::Sequential;
        step->_onFailCleanUpCB = CountInto(cleanUps);
        next = StepUnit::CreateTask("Task Next");
        next->insideStart = StepUnit::Inside::End;
        next->_taskType = Quillamor::Task::TaskType::Sequential;
        queue->AddtoQueue(step, {}, -1);
        queue->AddtoQueue(next, {}, -1);
        Quillamor::Task::TaskMgr::instance()->CreateSequentialTask(queue);
        return step;
    }
    bool NextStarted() const { return !next->journal->empty() && next->journal->front().find("start") != std::string::npos; }
    void RunQueue() {
        StepUntil([&] { return next->_isDone; });
        Step(5);
    }
};

TEST_F(IdentityStepTest, AFacebookSignInEndsTheStepAndTheQueueGoesOn) {
    QueueStep<Quillamor::Task::TaskUC_FBGetPlayerInfo>();
    RunQueue();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(cleanUps, 0);
    EXPECT_TRUE(facebook->_fbLoginData.has_value());
}

TEST_F(IdentityStepTest, ACancelledFacebookSignInAbortsTheQueueAndCleansUpOnce) {
    facebookSdk().ScriptLogin(Answer<FacebookAccessToken>::Cancel());
    auto* step = QueueStep<Quillamor::Task::TaskUC_FBGetPlayerInfo>();
    RunQueue();
    EXPECT_FALSE(NextStarted());
    EXPECT_TRUE(next->_isDone);
    EXPECT_TRUE(step->_isDone);
    EXPECT_EQ(cleanUps, 1);
}

TEST_F(IdentityStepTest, AnAppleSignInKeepsTheUserWithoutLoggingItsToken) {
    QueueStep<Quillamor::Task::TaskUC_AppleLoginGetPlayerInfo>();
    RunQueue();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(cleanUps, 0);
    EXPECT_EQ(apple->appleUserInfo.userId, "001234.standin.apple.user");
    EXPECT_EQ(apple->AppleIdentityToken(), "apple-identity-token-standin");
    EXPECT_EQ(apple->AppleDisplayName(), "Apple Tester");
    EXPECT_TRUE(log.Contains("Sign in with Apple login has completed."));
    EXPECT_TRUE(log.Contains(R"(GameSystem : Apple Logged in: {"userId":"001234.standin.apple.user","displayName":"Apple Tester"})")) << log.Text();
    EXPECT_FALSE(log.Contains("apple-identity-token-standin"));
}

TEST_F(IdentityStepTest, AnAppleSignInErrorAbortsTheQueueWithItsConsoleLineAndCleansUpOnce) {
    sdk->apple().ScriptLogin(Answer<AppleUserInfo>::Fail("The operation couldn't be completed."));
    auto* step = QueueStep<Quillamor::Task::TaskUC_AppleLoginGetPlayerInfo>();
    RunQueue();
    EXPECT_FALSE(NextStarted());
    EXPECT_TRUE(step->_isDone);
    EXPECT_EQ(cleanUps, 1);
    EXPECT_TRUE(log.Contains("Sign in with Apple login has completed."));
    EXPECT_TRUE(log.Contains("Apple Login Fial: The operation couldn't be completed."));
    EXPECT_EQ(apple->appleUserInfo.userId, "");
}

TEST_F(IdentityStepTest, TheAppleLoginManagerAddsItsSignInComponentOnItsFirstFrame) {
    EXPECT_FALSE(apple->siwa);
    Step();
    ASSERT_TRUE(apple->siwa);
    EXPECT_EQ(apple->siwa->gameObject(), apple->gameObject());
    auto* found = world.CreateObject("AppleLoginMgr2");
    auto* own = found->AddComponent<Quillamor::Mgrs::SignInWithApple>();
    auto* second = found->AddComponent<Quillamor::Mgrs::AppleLoginMgr>();  // a duplicate manager still takes its own component
    Step();
    EXPECT_EQ(second->siwa.Get(), own);
}

}  // namespace
}  // namespace Quillamor::Session::Testing
