#include "tests/features/inbox/inbox_scene.h"

#include <string_view>

#include "app/main_scene.h"
#include "core/framework/provided.h"
#include "core/tasks/task_mgr.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/tap.h"
#include "server/api/api_mgr.h"
#include "server/api/data_api_request.h"
#include "server/requests/session/api_post_login.h"
#include "server/requests/tasks/task_uc_api_player_units.h"

namespace Quillamor::Testing {

void SeededDevice::Awake() { Quillamor::Frameworks::Provide<Quillamor::API::IDeviceIdentitySource>(this); }

namespace {

// "Enter Game" ends with its one-second fade-in.
constexpr int kStartUpFrames = 70;

}  // namespace

void InboxSceneTest::SetUp() {
    ASSERT_TRUE(server.Restart());
    quill::storage::DataFolders::SetPersistent(persistent.Path());
    services = std::make_unique<LocalServices>(world, persistent.Path(), server.BaseUrl(), quill::test::StandInServer::CaFile());
    BuildMainScene(world, {.serverUrl = server.BaseUrl()});
    world.CreateObject("SeededDevice")->AddComponent<SeededDevice>();
    popups = Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get();
    Step(kStartUpFrames);
    Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->GoToCorrespondingUI(Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::UIEmpty,
                                                                           nullptr);
    bool loggedIn = false;
    auto login = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    login->_successCB = [&loggedIn] { loggedIn = true; };
    using Quillamor::API::APIPostLogin;
    APIPostLogin::PrepareAPI(APIPostLogin::Template(Quillamor::Mgrs::APIMgr::instance()->_apiMethods._apiPostLogin), login);
    ASSERT_TRUE(StepUntil([&] { return loggedIn; })) << log.Text();

    using namespace Quillamor::Task;
    TaskQueue* fetch = TaskQueue::CreateTaskQueue("Fetch");
    fetch->AddtoQueue(TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info"), {}, -1);
    fetch->AddtoQueue(TaskUC_APIGetPlayerInbox::CreateSequentialTask("Get Player Inbox"), {}, -1);
    fetch->AddtoQueue(TaskUC_APIGetPlayerMission::CreateSequentialTask("Get Player Mission"), {}, -1);
    TaskMgr::instance()->CreateSequentialTask(fetch);
    ASSERT_TRUE(FlowsDone()) << log.Text();
    server.ClearRequests();
}

void InboxSceneTest::TearDown() {
    server.ClearFaults();
    services.reset();
}

void InboxSceneTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) quill::test::StepNetworkFrame(world);
}

bool InboxSceneTest::Tap(quill::engine::Component& onButton) {
    auto* button = onButton.gameObject()->GetComponent<quill::ui::Button>();
    const bool clicked = button != nullptr && quill::ui::Tap(*button);
    if (!clicked) ADD_FAILURE() << "no tap on " << onButton.gameObject()->name() << "\n" << log.Text();
    return clicked;
}

std::vector<quill::test::RecordedRequest> InboxSceneTest::Requests(const std::string& restPath) {
    return server.Requests("/tomcat/" + restPath);
}

std::vector<std::string> InboxSceneTest::SentOf(const std::vector<std::string>& paths) {
    std::vector<std::string> sent;
    for (const auto& request : server.Requests())
        for (const std::string& path : paths)
            if (request.path == "/tomcat/" + path) sent.push_back(path);
    return sent;
}

bool InboxSceneTest::FlowsDone() {
    using Quillamor::Task::TaskMgr;
    quill::engine::GameObject* runner = TaskMgr::instance()->gameObject();
    auto idle = [runner] {
        for (std::string_view track : {TaskMgr::GO_PENDING_MAIN_QUEUE_TRACK_ROOT, TaskMgr::GO_PENDING_SEQ_QUEUE_TRACK_ROOT,
                                       TaskMgr::GO_OPERATING_SEQ_QUEUE_TRACK_ROOT})
            if (!runner->Find(track)->children().empty()) return false;
        return true;
    };
    // A queue handed over this frame is seen by the runner in the next one.
    Step(2);
    return StepUntil(idle);
}

}  // namespace Quillamor::Testing
