#pragma once

#include <memory>
#include <string>

#include "core/buttons/event_game_button.h"
#include "core/save/login_status_setting.h"
#include "core/ties/view_contracts.h"
#include "core/ui/view_records.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/sdk/facebook_sdk.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "server/session/login_loading_queue.h"
#include "server/session/ui_login_loading.h"
#include "server/ties/identity_login_chains.h"

namespace Quillamor::UIs {

// The login screen. Entered without a record it lays its buttons out by the saved login mode,
// quietly signs a returning Facebook player in again for their picture, waits 3 s for the
// game-config document and only then takes input (UI layer 3). A sign-in button checks the
// maintenance notice and runs the login loading queue with its bar, to the lobby. It also starts
// the Facebook and Apple login chains the account-bind units ask for.
class UIMain : public LoginScreenView, public Quillamor::API::IIdentityLoginChains {
    QUILL_COMPONENT(UIMain)
public:
    using DataUIMain = Quillamor::Data::UIs::DataUIMain;

    static constexpr float kGameConfigDelay = 3.0f;  // seconds of game time before the request

    UIMode curMode = UIMode::Login;
    std::shared_ptr<LoginStatusSetting> _loginStatus;
    quill::engine::Ref<Quillamor::Events::EventGameButton> btnFacebook;
    quill::engine::Ref<Quillamor::Events::EventGameButton> btnPlayNow;
    quill::engine::Ref<Quillamor::Events::EventGameButton> btnAppleLogin;  // hidden in every mode
    quill::engine::Ref<quill::ui::Image> img_fb;
    quill::engine::Ref<quill::ui::Image> img_fb_bound;
    quill::engine::Ref<quill::ui::Image> appLogo;
    quill::engine::Ref<UILoginLoading> loading;
    quill::engine::Ref<quill::ui::CanvasGroup> canvasGroup;

    void OnEnter(std::shared_ptr<Quillamor::Data::DataNode> entered) override;
    // Animation players back to their start, the screen opaque, the loading panel hidden.
    void reset() override;

    // The click handler of the Facebook and play-now buttons. While a login queue runs a click
    // does nothing.
    void startLoginLoading(Quillamor::Events::EventGameButton* sender);
    void checkLoginMode();
    void playLoginEntryAnimation();
    quill::engine::Routine loadFBImage(std::string url);
    void fb_API_callback(const quill::sdk::FacebookGraphResult& result);

    // Whether a login queue of this screen is running (from the click until the lobby, or until
    // its identity step gives up).
    bool LoginRunning() const { return _loginRunning; }

    void StartFacebookLoginChain() override;
    void StartAppleLoginChain() override;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void EnterWithRecord(const DataUIMain& record);
    quill::engine::Routine RequestGameConfig();
    void OnGameConfig();
    void SetLayer3Input(bool isOn);

    // Layout.
    void LayOut(bool facebookShown, float facebookY, bool playNowShown, float playNowY);
    void ShowButton(Quillamor::Events::EventGameButton* button, bool shown, float y);
    void HidePicture();
    void LayOutAsUnknown();
    void SignInFacebookQuietly();
    void OnQuietSignIn();

    // Click.
    bool MaintenanceAllowsLogin();
    void OpenMaintenanceAlert(const std::string& title, const std::string& message);
    Quillamor::Task::LoginIdentity IdentityOf(const Quillamor::Events::EventGameButton* sender) const;
    void ShrinkButtonsAndOpenPanel();
    Quillamor::Task::TaskQueue* BuildLoginQueue(Quillamor::Task::LoginIdentity identity);
    void OnIdentityGivenUp();
    void FinishLogin();
    void OnFadedOut();

    bool _loginRunning = false;
    double _loginStartTime = 0;  // real seconds since the start, at the click
};

}  // namespace Quillamor::UIs
