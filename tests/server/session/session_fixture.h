#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/framework/callbacks.h"
#include "core/save/login_status_setting.h"
#include "core/tasks/task.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/sdk/local_sdk.h"
#include "server/session/apple_login_mgr.h"
#include "server/session/facebook_mgr.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"

namespace Quillamor::Session::Testing {

// How often each of a pair of callbacks was called.
struct Ends {
    int terminated = 0;
    int succeeded = 0;
    int total() const { return terminated + succeeded; }
};

// A component whose game-time timer (Invoke) tells when it fired.
class TimerProbe : public quill::engine::Component {
    QUILL_COMPONENT(TimerProbe)
public:
    bool fired = false;
};

// The main scene's session managers over the Facebook and Apple stand-ins, whose Graph is the
// stand-in server's, with the log and the task runner; the log is captured and the login file
// lives in a temporary folder.
class SessionTest : public ::testing::Test {
protected:
    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    quill::testing::TempFolder persistent;
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    std::unique_ptr<quill::sdk::LocalSdk> sdk;
    Quillamor::Mgrs::FacebookMgr* facebook = nullptr;
    Quillamor::Mgrs::AppleLoginMgr* apple = nullptr;

    void SetUp() override { BuildScene(); }
    void TearDown() override;
    // The scene with these stand-in settings; the Graph host is filled in.
    void BuildScene(quill::sdk::LocalSdkSettings settings = {});

    quill::sdk::LocalFacebookSdk& facebookSdk() { return sdk->facebook(); }
    Quillamor::Mgrs::FacebookMgr_LoginHandler& loginHandler() { return *facebook->_fbLoginHandler.Get(); }
    static LoginStatusSetting::LoginMode SavedMode() { return LoginStatusSetting::instance()->Mode; }

    void Step(int frames = 1);
    // Steps frames (sparing the processor while the network works) until `done` holds.
    template <class Done>
    bool StepUntil(Done done, int frames = 3000) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Steps until both callbacks have had time to arrive, then a few frames more, so a second
    // call would show.
    void SettleLogin(const Ends& ends);
    // A sign-in whose two callbacks count into `ends`.
    void Login(Ends& ends);
    // A callback that counts its calls into `count`.
    static CB CountInto(int& count);
};

}  // namespace Quillamor::Session::Testing
