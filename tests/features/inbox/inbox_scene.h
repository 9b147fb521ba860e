#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/local_services.h"
#include "core/popups/pop_up_ui_type.h"
#include "core/popups/popup_handler.h"
#include "features/inbox/ui_popup_mail_box.h"
#include "features/inbox/ui_popup_mission.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "server/ties/identity_sources.h"
#include "tests/support/network_frames.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"

namespace Quillamor::Testing {

// The seeded device player of the stand-in server, whatever identifier the local device made.
class SeededDevice : public quill::engine::Component, public Quillamor::API::IDeviceIdentitySource {
    QUILL_COMPONENT(SeededDevice)
public:
    std::string DeviceUniqueIdentifier() const override { return "seed-device-0001"; }

protected:
    void Awake() override;
};

// The main scene against a fresh stand-in server (its seed state), signed in as the seeded device
// player with the player, inbox and mission stores filled, over an empty screen.
class InboxSceneTest : public ::testing::Test {
protected:
    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    quill::testing::TempFolder persistent;
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    std::unique_ptr<LocalServices> services;
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = nullptr;

    void SetUp() override;
    void TearDown() override;

    void Step(int frames = 1);
    template <class Done>
    bool StepUntil(Done done, int frames = 3000) {
        return quill::test::StepNetworkFramesUntil(world, done, frames);
    }
    // Opens the popup as the overlay bar does, with the close callback `closed` (by default one
    // that notes "closed" in `journal`), and waits until it shows.
    template <class TPopup>
    TPopup* Open(Quillamor::Mgrs::PopUpUIType type, CB closed = {}) {
        if (!closed) closed = [this] { journal.push_back("closed"); };
        popups->CreateUIPopup(type, std::move(closed), nullptr, 0, false, false);
        StepUntil([this] { return dynamic_cast<TPopup*>(popups->CurrentPopup()) != nullptr; }, 30);
        return dynamic_cast<TPopup*>(popups->CurrentPopup());
    }
    // Taps the button; a failure names why the tap did not reach it.
    bool Tap(quill::engine::Component& onButton);
    // The requests the server got for a path under "/tomcat/".
    std::vector<quill::test::RecordedRequest> Requests(const std::string& restPath);
    // The paths under "/tomcat/" among `paths` the server got, in the order it got them.
    std::vector<std::string> SentOf(const std::vector<std::string>& paths);
    // Steps until every task queue handed over has run.
    bool FlowsDone();

    std::vector<std::string> journal;
};

}  // namespace Quillamor::Testing
