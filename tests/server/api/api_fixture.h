#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/debug/debug_mgr.h"
#include "core/net/game_http.h"
#include "core/settings/common.h"
#include "core/tasks/task_mgr.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "server/api/api_mgr.h"
#include "tests/server/api/probe_requests.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"

namespace Quillamor::API::Testing {

// What a call told its caller, and the record that asked for it.
struct Outcome {
    int success = 0;
    int successWithData = 0;
    int fail = 0;
    int cancel = 0;
    std::shared_ptr<Data::DataNode> data;
    std::shared_ptr<Data::API::DataAPIRequest> request = std::make_shared<Data::API::DataAPIRequest>();
};

inline std::shared_ptr<Outcome> Record(bool retry) {
    auto outcome = std::make_shared<Outcome>();
    Outcome* o = outcome.get();  // the record's callbacks live inside the outcome
    o->request->_isFailNRetry = retry;
    o->request->_successCB = [o] { ++o->success; };
    o->request->_successCBWithData = [o](std::shared_ptr<Data::DataNode> data) {
        ++o->successWithData;
        o->data = std::move(data);
    };
    o->request->_failCB = [o] { ++o->fail; };
    o->request->_cancelCB = [o] { ++o->cancel; };
    return outcome;
}

// A scene with the log, the task runner and the API manager holding the probe templates, talking
// to the stand-in server over HTTPS; the log is captured.
class APITest : public ::testing::Test {
protected:
    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    quill::testing::TempFolder persistent;
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    Mgrs::DebugMgr* debug = nullptr;
    Mgrs::APIMgr* apiMgr = nullptr;
    APIGetProbe* probe = nullptr;
    APIPostProbeLogin* login = nullptr;

    void SetUp() override {
        quill::storage::DataFolders::SetPersistent(persistent.Path());
        server.ClearFaults();
        server.ClearRequests();
        GameHttp::Of(world).Use({.caFile = quill::test::StandInServer::CaFile()});
        Common::API_HOST_URL = server.RestBase();
        Common::API_HOST_URL_JSON = server.JsonBase();
        debug = world.CreateObject("DebugMgr")->AddComponent<Mgrs::DebugMgr>();
        world.CreateObject("TaskMgr")->AddComponent<Task::TaskMgr>();
        apiMgr = world.CreateObject("APIMgr")->AddComponent<Mgrs::APIMgr>();
        probe = AddTemplate<APIGetProbe>();
        login = AddTemplate<APIPostProbeLogin>();
        apiMgr->_apiMethods._apiGetAllCasinoNRoom = probe;
        apiMgr->_apiMethods._apiPostLogin = login;
        login->_username = login->_password = "seed-device-0001";
    }

    // A template as the scene holds it: an inactive child of the API manager.
    template <class T>
    T* AddTemplate() {
        auto* object = world.CreateObject(std::string(T::kTypeName), apiMgr->gameObject());
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    template <class Done>
    bool StepUntil(Done done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }
    void Step() {
        GameHttp::Of(world).client().WaitForActivity(std::chrono::milliseconds(5));
        world.Step(1.0f / 60);
    }

    // Live clones: the active children of the API manager (the templates are inactive).
    size_t LiveClones() const {
        size_t count = 0;
        for (auto* child : apiMgr->gameObject()->children()) count += child->activeSelf() ? 1 : 0;
        return count;
    }

    std::shared_ptr<Outcome> Probe(bool retry) {
        auto outcome = Record(retry);
        APIGetProbe::PrepareAPI(APIGetProbe::Template(apiMgr->_apiMethods._apiGetAllCasinoNRoom), outcome->request);
        return outcome;
    }

    void LogIn() {
        auto outcome = Record(false);
        APIPostProbeLogin::PrepareAPI(APIPostProbeLogin::Template(apiMgr->_apiMethods._apiPostLogin), outcome->request);
        ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; }));
        ASSERT_EQ(outcome->success, 1) << log.Text();
    }

    std::string Path(std::string_view sub) const { return "/tomcat/" + std::string(sub); }
};

}  // namespace Quillamor::API::Testing
