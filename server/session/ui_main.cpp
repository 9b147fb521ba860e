#include "server/session/ui_main.h"

#include "core/debug/game_log.h"
#include "core/device/game_device.h"
#include "core/framework/provided.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/popup_handler.h"
#include "core/tasks/task_mgr.h"
#include "core/ties/preset_player.h"
#include "core/ui/ui_mgr.h"
#include "platform/anim/clip_player.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/rect_transform.h"
#include "server/api/api_mgr.h"
#include "server/requests/catalogue/api_get_game_config.h"
#include "server/session/login_loading_time.h"
#include "server/session/task_ui_main_builders.h"
#include "server/session/task_uc_login_finish.h"
#include "server/state/game_mgr.h"

namespace Quillamor::UIs {

namespace {

using Quillamor::Events::EventGameButton;
using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;
using Quillamor::Mgrs::GameMgr;
using Quillamor::Task::LoginIdentity;
using LoginMode = LoginStatusSetting::LoginMode;
using AlertInfo = Quillamor::Data::UIPopups::DataUIPopupAlertInfo;

constexpr float kUnknownFacebookY = -237;
constexpr float kUnknownPlayNowY = -390;
constexpr float kSingleButtonY = -260;

void SetStage(GameMgr::GameStage stage) {
    if (GameMgr* game = GameMgr::instance()) game->currentStge(stage);
}

const Quillamor::API::GameConfigReply::Maintenance* StoredMaintenance() {
    auto* config = GameMgr::Find(&GameMgr::_gameConfigerHandler);
    return config != nullptr && config->_gameConfigInfo != nullptr ? &config->_gameConfigInfo->maintenance : nullptr;
}

}  // namespace

void UIMain::Fields(quill::engine::FieldVisitor& v) {
    v("curMode", curMode);
    v("btnFacebook", btnFacebook);
    v("btnPlayNow", btnPlayNow);
    v("btnAppleLogin", btnAppleLogin);
    v("img_fb", img_fb);
    v("img_fb_bound", img_fb_bound);
    v("appLogo", appLogo);
    v("loading", loading);
    v("canvasGroup", canvasGroup);
}

void UIMain::Awake() {
    Quillamor::Frameworks::Provide<Quillamor::API::IIdentityLoginChains>(this);
    const auto onClicked = quill::engine::Callback<EventGameButton*>::Method(this, &UIMain::startLoginLoading);
    if (EventGameButton* playNow = btnPlayNow.Get()) playNow->OnClicked = onClicked;
    if (EventGameButton* facebook = btnFacebook.Get()) facebook->OnClicked = onClicked;
}

// --- entry

void UIMain::OnEnter(std::shared_ptr<Quillamor::Data::DataNode> entered) {
    LoginScreenView::OnEnter(entered);
    if (auto record = std::dynamic_pointer_cast<DataUIMain>(entered)) return EnterWithRecord(*record);
    curMode = UIMode::PreLogin;
    GameLog(DebugMsgCategory::GameSystem, "Start login with pre-Login mode");
    SetLayer3Input(false);
    checkLoginMode();
    if (UILoginLoading* panel = loading.Get()) panel->reset();
    StartRoutine(RequestGameConfig());
}

void UIMain::EnterWithRecord(const DataUIMain& record) {
    curMode = record.mode;
    if (curMode == UIMode::Login) {
        checkLoginMode();
        if (UILoginLoading* panel = loading.Get()) panel->reset();
    } else if (curMode == UIMode::LoginLoading) {
        if (quill::ui::Image* logo = appLogo.Get()) {
            for (auto* player : logo->gameObject()->GetComponentsInChildren<quill::anim::ClipPlayer>(true)) player->Play();
            for (auto* player : logo->gameObject()->GetComponentsInChildren<PresetPlayer>(true)) player->replay();
        }
        if (UILoginLoading* panel = loading.Get()) panel->entry();
    }
}

quill::engine::Routine UIMain::RequestGameConfig() {
    co_await quill::engine::WaitForSeconds{kGameConfigDelay};
    Quillamor::Mgrs::APIMgr* api = Quillamor::Mgrs::APIMgr::instance();
    auto* on = api != nullptr ? Quillamor::API::APIGetGameConfig::Template(api->_apiMethods._apiGetGameConfig) : nullptr;
    auto record = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    record->_isFailNRetry = true;
    record->_successCB += quill::engine::Callback<>::Method(this, &UIMain::OnGameConfig);
    if (Quillamor::API::APIGetGameConfig::PrepareAPI(on, std::move(record)) == nullptr)
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem, "The game config could not be requested; the login screen stays without input");
}

// Also after a Retry on "Network Lost", which switched layer 3 off while it asked.
void UIMain::OnGameConfig() {
    curMode = UIMode::Login;
    SetLayer3Input(true);
}

void UIMain::SetLayer3Input(bool isOn) {
    if (Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance()) ui->ToggleEachUILayerInteraction(ui->_uiLayer3.Get(), isOn);
}

void UIMain::reset() {
    for (auto* player : gameObject()->GetComponentsInChildren<quill::anim::ClipPlayer>(true)) {
        player->Stop();
    }
    for (auto* player : gameObject()->GetComponentsInChildren<PresetPlayer>(true)) player->reset();
    if (quill::ui::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
    if (UILoginLoading* panel = loading.Get()) panel->reset();
}

void UIMain::playLoginEntryAnimation() {
    for (auto* player : gameObject()->GetComponentsInChildren<quill::anim::ClipPlayer>(true)) player->Play();
    for (auto* player : gameObject()->GetComponentsInChildren<PresetPlayer>(true)) player->playAnimation();
}

// --- layout by the saved login mode

void UIMain::checkLoginMode() {
    _loginStatus = LoginStatusSetting::instance();
    if (_loginStatus == nullptr) return;
    HidePicture();
    switch (_loginStatus->Mode) {
        case LoginMode::AppleID:
            _loginStatus->changeMode(LoginMode::Unknown);
            [[fallthrough]];
        case LoginMode::Unknown: return LayOutAsUnknown();
        case LoginMode::Device:
            LayOut(false, 0, true, kSingleButtonY);
            return playLoginEntryAnimation();
        case LoginMode::Facebook:
            LayOut(true, kSingleButtonY, false, 0);
            return SignInFacebookQuietly();
    }
}

void UIMain::LayOutAsUnknown() {
    LayOut(true, kUnknownFacebookY, true, kUnknownPlayNowY);
    playLoginEntryAnimation();
}

void UIMain::LayOut(bool facebookShown, float facebookY, bool playNowShown, float playNowY) {
    ShowButton(btnFacebook.Get(), facebookShown, facebookY);
    ShowButton(btnPlayNow.Get(), playNowShown, playNowY);
    ShowButton(btnAppleLogin.Get(), false, 0);
}

void UIMain::ShowButton(EventGameButton* button, bool shown, float y) {
    if (button == nullptr) return;
    quill::engine::GameObject* object = button->gameObject();
    object->SetActive(shown);
    if (!shown) return;
    // The rect places the object from its anchored position, also before it was first placed.
    if (auto* rect = object->GetComponent<quill::ui::RectTransform>()) rect->anchoredPosition = {0, y};
    object->transform().localPosition = {0, y, 0};
}

void UIMain::HidePicture() {
    if (quill::ui::Image* picture = img_fb.Get()) picture->gameObject()->SetActive(false);
    if (quill::ui::Image* badge = img_fb_bound.Get()) badge->gameObject()->SetActive(false);
}

// --- click

void UIMain::startLoginLoading(EventGameButton* sender) {
    if (_loginRunning) return;
    if (!MaintenanceAllowsLogin()) return;
    const LoginIdentity identity = IdentityOf(sender);
    _loginRunning = true;
    curMode = UIMode::LoginLoading;
    _loginStartTime = world().clock().unscaledTime;
    SetStage(GameMgr::GameStage::Loading);
    ShrinkButtonsAndOpenPanel();
    Quillamor::Task::TaskMgr* taskMgr = Quillamor::Task::TaskMgr::instance();
    if (taskMgr == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::GameSystem, "No task manager to run \"On Click Login Btn\"");
        return OnLoginAborted();
    }
    taskMgr->CreateSequentialTask(BuildLoginQueue(identity));
    Quillamor::Task::StartLobbyAmbience();
}

bool UIMain::MaintenanceAllowsLogin() {
    const auto* maintenance = StoredMaintenance();
    if (maintenance == nullptr) return true;
    const std::string& flag = maintenance->isMaintenance;
    if (flag == "false" || flag.empty()) return true;
    if (flag != "true")
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::GameSystem,
                                        "The maintenance flag \"" + flag + "\" is neither \"true\" nor \"false\"; it counts as maintenance");
    OpenMaintenanceAlert(maintenance->title, maintenance->message);
    return false;
}

void UIMain::OpenMaintenanceAlert(const std::string& title, const std::string& message) {
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr;
    if (popups == nullptr) {
        quill::engine::Console::Error("Maintenance: no popup handler in this scene to tell the player");
        return;
    }
    auto alert = std::make_shared<AlertInfo>();
    alert->_displayType = AlertInfo::DisplayType::Warning;
    alert->_mode = AlertInfo::ButtonMode::Confirm;
    alert->_title = title;
    alert->_content = message;
    alert->btnDataList = std::vector<AlertInfo::ButtonData>{{"OK", {0, 0, 0, 1}, nullptr, EventGameButton::ButtonType::confirm}};
    alert->onClosed = quill::engine::Callback<EventGameButton::ButtonType>::Bound(this, [this](EventGameButton::ButtonType) {
        if (quill::sdk::Device* device = GameDevice::Of(world()).device()) device->Quit();
    });
    SetLayer3Input(false);
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::Alert, CB(), alert, 0, false, false);
}

LoginIdentity UIMain::IdentityOf(const EventGameButton* sender) const {
    if (sender != nullptr && sender == btnFacebook.Get()) return LoginIdentity::Facebook;
    if (sender != nullptr && sender == btnAppleLogin.Get()) return LoginIdentity::Apple;
    return LoginIdentity::Device;
}

void UIMain::ShrinkButtonsAndOpenPanel() {
    for (EventGameButton* button : {btnFacebook.Get(), btnPlayNow.Get(), btnAppleLogin.Get()})
        if (button != nullptr) quill::tween::Scale(button->gameObject(), 0.0f, 0.5f);
    for (quill::ui::Image* image : {img_fb.Get(), img_fb_bound.Get()})
        if (image != nullptr) quill::tween::Fade(image, 0, 0.5f);
    if (UILoginLoading* panel = loading.Get()) panel->entry();
}

Quillamor::Task::TaskQueue* UIMain::BuildLoginQueue(LoginIdentity identity) {
    using namespace Quillamor::Task;
    TaskQueue* queue = TaskQueue::CreateTaskQueue("On Click Login Btn");
    const CBWithFloat progress = quill::engine::Callback<float>::Bound(this, [this](float share) {
        if (UILoginLoading* panel = loading.Get()) panel->setProgress(share);
    });
    if (Quillamor::Task::Task* signIn = IdentityStep(identity)) AddStep(*queue, signIn, progress, kIdentityStepShare);
    AddStep(*queue, ServerLoginStep(identity), progress, ServerLoginShare(identity));
    AddDataLoadingSteps(*queue, progress);
    TaskUC_LoginFinish* finish = TaskUC_LoginFinish::CreateSequentialTask("Finish Login");
    finish->_cb = quill::engine::Callback<>::Method(this, &UIMain::FinishLogin);
    finish->_onAbortedCB = quill::engine::Callback<>::Method(this, &UIMain::OnLoginAborted);
    queue->AddtoQueue(finish, {}, -1);
    queue->AddtoQueue(StartMsgNoticeStep(), {}, -1);
    return queue;
}

// The sign-in failed or the player cancelled it, or a request was given up: the buttons come back
// for another try.
void UIMain::OnLoginAborted() {
    _loginRunning = false;
    curMode = UIMode::Login;
    SetStage(GameMgr::GameStage::Login);
    if (UILoginLoading* panel = loading.Get()) panel->exit();
    for (EventGameButton* button : {btnFacebook.Get(), btnPlayNow.Get(), btnAppleLogin.Get()})
        if (button != nullptr) quill::tween::Scale(button->gameObject(), 1.0f, 0.5f);
    checkLoginMode();
}

void UIMain::FinishLogin() {
    if (UILoginLoading* panel = loading.Get()) panel->exit();
    SetStage(GameMgr::GameStage::Lobby);
    if (quill::ui::CanvasGroup* group = canvasGroup.Get()) {
        quill::tween::Fade(group, 0, 0.5f).OnComplete(quill::engine::Callback<>::Method(this, &UIMain::OnFadedOut));
    } else {
        OnFadedOut();
    }
    Quillamor::Session::ReportLoginLoadingTime(world(), world().clock().unscaledTime - _loginStartTime);
}

void UIMain::OnFadedOut() {
    _loginRunning = false;
    reset();
    if (Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance())
        if (Quillamor::Mgrs::UIMgr_UIViewHandler* views = ui->_uiViewHandler.Get())
            views->GoToCorrespondingUI(Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::UILobby, nullptr);
}

// --- login chains for the account-bind units

void UIMain::StartFacebookLoginChain() { TaskUIMain_OnClickFBLoginBtn{}.Init(); }

void UIMain::StartAppleLoginChain() { TaskUIMain_OnClickAppleLoginBtn{}.Init(); }

}  // namespace Quillamor::UIs
