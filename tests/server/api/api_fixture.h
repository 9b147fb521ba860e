#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "core/buttons/event_game_button.h"
#include "core/debug/debug_mgr.h"
#include "core/framework/provided.h"
#include "core/net/game_http.h"
#include "core/popups/alert_template.h"
#include "core/popups/popup_handler.h"
#include "core/popups/register_popups.h"
#include "core/popups/ui_popup_error.h"
#include "core/settings/common.h"
#include "core/tasks/task_mgr.h"
#include "core/ui/register.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/anim/register.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/tap.h"
#include "platform/ui/ui_components.h"
#include "server/api/api_mgr.h"
#include "server/ties/sign_out_ties.h"
#include "tests/core/ui/screen_doubles.h"
#include "tests/support/alert_buttons.h"
#include "tests/support/probe_requests.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"

namespace Quillamor::API::Testing {

// What a call told its caller, and the record that asked for it.
struct Outcome {
    int success = 0;
    int successWithData = 0;
    int fail = 0;
    int cancel = 0;
    std::shared_ptr<Quillamor::Data::DataNode> data;
    std::shared_ptr<Quillamor::Data::API::DataAPIRequest> request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
};

inline std::shared_ptr<Outcome> Record(bool retry) {
    auto outcome = std::make_shared<Outcome>();
    Outcome* o = outcome.get();  // the record's callbacks live inside the outcome
    o->request->_isFailNRetry = retry;
    o->request->_successCB = [o] { ++o->success; };
    o->request->_successCBWithData = [o](std::shared_ptr<Quillamor::Data::DataNode> data) {
        ++o->successWithData;
        o->data = std::move(data);
    };
    o->request->_failCB = [o] { ++o->fail; };
    o->request->_cancelCB = [o] { ++o->cancel; };
    return outcome;
}

// The seed player holds enough of the boosters the request tests start, each start taking one (or,
// with 0, none again).
inline void HoldBoosters(quill::test::StandInServer& server, int amount = 9) {
    for (const char* code : {"EXPITEM01", "REWARDITEM01"}) server.SetHolding("1001", code, amount);
}

// What giving a call up asks of the subsystems above, noted in a shared journal.
struct SignOutJournal {
    int facebookLogOuts = 0;
};

class SignOutDoubles : public quill::engine::Component, public IFacebookLogOut {
    QUILL_COMPONENT(SignOutDoubles)
public:
    std::shared_ptr<SignOutJournal> journal = std::make_shared<SignOutJournal>();
    void LogOutFacebook() override { ++journal->facebookLogOuts; }

protected:
    void Awake() override { Quillamor::Frameworks::Provide<IFacebookLogOut>(this); }
};

// A scene with the log, the task runner and the API manager holding the probe templates, talking
// to the stand-in server over HTTPS; the log is captured.
class APITest : public ::testing::Test {
protected:
    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    quill::testing::TempFolder persistent;
    // Every call's outcome lives as long as the scene, so no late callback finds it gone.
    std::vector<std::shared_ptr<Outcome>> outcomes;
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    Quillamor::Mgrs::DebugMgr* debug = nullptr;
    Quillamor::Mgrs::APIMgr* apiMgr = nullptr;
    Quillamor::Mgrs::UIMgr* uiMgr = nullptr;
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = nullptr;
    Quillamor::Mgrs::UIMgr_UIViewHandler* views = nullptr;
    LoginScreenDouble* mainView = nullptr;
    SignOutDoubles* signOut = nullptr;
    APIGetProbe* probe = nullptr;
    APIPostProbeLogin* login = nullptr;

    void SetUp() override {
        quill::storage::DataFolders::SetPersistent(persistent.Path());
        server.ClearFaults();
        server.ClearRequests();
        GameHttp::Of(world).Use({.caFile = quill::test::StandInServer::CaFile()});
        Common::API_HOST_URL = server.RestBase();
        Common::API_HOST_URL_JSON = server.JsonBase();
        debug = world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
        world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>();
        BuildPopupSide();
        signOut = world.CreateObject("SignOut")->AddComponent<SignOutDoubles>();
        apiMgr = world.CreateObject("APIMgr")->AddComponent<Quillamor::Mgrs::APIMgr>();
        probe = AddTemplate<APIGetProbe>();
        login = AddTemplate<APIPostProbeLogin>();
        apiMgr->_apiMethods._apiGetAllCasinoNRoom = probe;
        apiMgr->_apiMethods._apiPostLogin = login;
        login->_username = login->_password = "seed-device-0001";
    }

    // A UI layer: a canvas whose input raycaster can be switched.
    static quill::engine::GameObject* Layer(quill::engine::World& w, const char* name, int order) {
        auto* object = w.CreateObject(name);
        object->AddComponent<quill::ui::Canvas>()->sortingOrder = order;
        object->AddComponent<quill::ui::GraphicRaycaster>();
        return object;
    }

    // The UI manager with its three layers, the view handler with the login screen, and the popup
    // handler that shows the alert.
    void BuildPopupSide() {
        quill::ui::RegisterComponents(world.registry());
        quill::anim::RegisterComponents(world.registry());
        Quillamor::UIs::RegisterComponents(world);
        Quillamor::UIs::RegisterPopupComponents(world);
        auto* mgr = world.CreateObject("UIMgr");
        uiMgr = mgr->AddComponent<Quillamor::Mgrs::UIMgr>();
        uiMgr->_uiLayer1 = Layer(world, "UILayer1", 0);
        uiMgr->_uiLayer2 = Layer(world, "UILayer2", 10);
        uiMgr->_uiLayer3 = Layer(world, "UILayer3", 20);
        views = mgr->AddComponent<Quillamor::Mgrs::UIMgr_UIViewHandler>();
        uiMgr->_uiViewHandler = views;
        mainView = world.CreateObject("UIMain", uiMgr->_uiLayer3.Get())->AddComponent<LoginScreenDouble>();
        views->_uiContainer._mainUI = mainView;
        popups = mgr->AddComponent<Quillamor::Mgrs::UIMgr_UIPopupHandler>();
        uiMgr->_uiPopupHandler = popups;
        popups->_popupUIInGameHolder = Layer(world, "PopupInGameHolder", 30);
        popups->_popupUISystemHolder = Layer(world, "PopupSystemHolder", 40);
        popups->_popupUIPrefabContainer._popupUIErrorPrefab = Quillamor::Mgrs::LoadAlertTemplate(world);
    }

    // The alert on show once it takes taps, or null.
    Quillamor::UIs::UIPopupError* ShownAlert() {
        StepUntil([&] { return dynamic_cast<Quillamor::UIs::UIPopupError*>(popups->CurrentPopup()) != nullptr; }, 10);
        Step();  // its buttons take taps from their first frame
        return dynamic_cast<Quillamor::UIs::UIPopupError*>(popups->CurrentPopup());
    }
    static std::vector<std::string> Captions(const Quillamor::UIs::UIPopupError& alert) { return quill::testing::AlertCaptions(alert); }
    // Taps the alert's button of that caption; false when the tap did not reach one.
    static bool TapButton(const Quillamor::UIs::UIPopupError& alert, const std::string& caption) {
        quill::ui::Button* button = quill::testing::AlertButton(alert, caption);
        return button && quill::ui::Tap(*button);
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

    // How often the login screen has been entered.
    long MainViewEntries() const { return std::count(mainView->journal->begin(), mainView->journal->end(), "UIMain OnEnter"); }

    // Live clones: the active children of the API manager (the templates are inactive).
    size_t LiveClones() const {
        size_t count = 0;
        for (auto* child : apiMgr->gameObject()->children()) count += child->activeSelf() ? 1 : 0;
        return count;
    }

    std::shared_ptr<Outcome> Record(bool retry) { return outcomes.emplace_back(Testing::Record(retry)); }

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
