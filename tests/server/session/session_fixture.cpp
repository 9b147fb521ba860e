#include "tests/server/session/session_fixture.h"

#include "core/debug/debug_mgr.h"
#include "core/tasks/task_mgr.h"
#include "platform/storage/data_folders.h"
#include "server/session/identity_sdks.h"
#include "server/session/session_objects.h"

namespace Quillamor::Session::Testing {

void SessionTest::BuildScene(quill::sdk::LocalSdkSettings settings) {
    quill::storage::DataFolders::SetPersistent(persistent.Path());
    server.ClearRequests();
    settings.facebook.graphBaseUrl = server.BaseUrl() + "/graph";
    settings.facebook.caFile = quill::test::StandInServer::CaFile();
    world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
    world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>();
    sdk = std::make_unique<quill::sdk::LocalSdk>(world, std::move(settings));
    IdentitySdks::Of(world).Use(&sdk->facebook());
    IdentitySdks::Of(world).Use(&sdk->apple());
    Quillamor::Mgrs::BuildSessionMgrs(world);
    facebook = Quillamor::Mgrs::FacebookMgr::instance();
    apple = Quillamor::Mgrs::AppleLoginMgr::instance();
}

void SessionTest::TearDown() { IdentitySdks::Of(world).Clear(); }

void SessionTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
}

void SessionTest::SettleLogin(const Ends& ends) {
    EXPECT_TRUE(StepUntil([&] { return ends.total() > 0; }));
    Step(10);
}

CB SessionTest::CountInto(int& count) {
    return quill::engine::Callback<>([&count] { ++count; });
}

void SessionTest::Login(Ends& ends) { loginHandler().Login(CountInto(ends.terminated), CountInto(ends.succeeded)); }

}  // namespace Quillamor::Session::Testing
