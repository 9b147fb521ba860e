#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/framework/provided.h"
#include "server/api/api_base.h"
#include "server/api/api_mgr.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "server/ties/identity_sources.h"
#include "server/ties/slot_result_receiver.h"
#include "server/ties/spin_bet_source.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::API::Testing {

// What the subsystems around the requests would give: the device, Facebook and Apple identities,
// the slot room's lines and bet, and the reels that stop on each result.
class SceneDoubles : public quill::engine::Component,
                     public IDeviceIdentitySource,
                     public IFacebookLoginDataSource,
                     public IAppleUserSource,
                     public ISpinBetSource,
                     public Quillamor::Mgrs::ISlotResultReceiver {
    QUILL_COMPONENT(SceneDoubles)
public:
    std::string deviceId = "seed-device-0001";
    std::string facebookToken = "fb-token-fiona";
    std::string facebookName = "Fiona";
    std::string appleToken = "apple-identity-token-standin";
    std::string appleName = "Apple Tester";
    int32_t lineNum = 25;
    quill::data::Decimal betAmount = 100;
    std::vector<std::shared_ptr<CreateSlotBetReply::ResponseData>> stopped;

    void Awake() override;
    std::string DeviceUniqueIdentifier() const override { return deviceId; }
    std::string FacebookAccessToken() const override { return facebookToken; }
    std::string FacebookUserName() const override { return facebookName; }
    std::string AppleIdentityToken() const override { return appleToken; }
    std::string AppleDisplayName() const override { return appleName; }
    int32_t CurrentLineNum() const override { return lineNum; }
    quill::data::Decimal CurrentBetAmount() const override { return betAmount; }
    void StopSpin(std::shared_ptr<CreateSlotBetReply::ResponseData> result) override { stopped.push_back(result); }
};

// How one call ended: its callbacks, and the code of a failed reply as the failure callback read
// it from the clone.
struct Called {
    int success = 0;
    int fail = 0;
    std::string failCode;
};

// The request framework's test scene (log, task runner, API manager, the stand-in server over
// HTTPS, log captured) with a template of every spin, room and session request, the game and
// player stores with their handlers, and the doubles.
class RequestsTest : public APITest {
protected:
    Quillamor::Mgrs::GameMgr* gameMgr = nullptr;
    Quillamor::Mgrs::PlayerMgr* playerMgr = nullptr;
    SceneDoubles* doubles = nullptr;

    void SetUp() override;

    // Prepares a call (no retry) on the template in `field` and steps until it has reported.
    template <class T>
    Called Call(const Quillamor::Mgrs::APIMgr::APIMethod::Slot& field) {
        auto outcome = Record(false);
        Outcome* o = outcome.get();  // the record's callbacks live inside the outcome
        auto failCode = std::make_shared<std::string>();
        auto clone = std::make_shared<quill::engine::Ref<T>>();
        outcome->request->_failCB = [o, failCode, clone] {
            ++o->fail;
            if (T* live = clone->Get()) *failCode = live->_errorResponse->code;
        };
        *clone = T::PrepareAPI(T::Template(field), outcome->request);
        EXPECT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; })) << log.Text();
        return {outcome->success, outcome->fail, *failCode};
    }

    template <class T>
    static T* TemplateOf(const Quillamor::Mgrs::APIMgr::APIMethod::Slot& field) {
        return T::Template(field);
    }

    // Signs in with the device identity of `doubles`.
    void LogIn();
    // The player's choice of casino 1's room at `index` (101 or 102 in the seed).
    void SelectRoom(int index);
    // The last request the server got for `subPath` under the REST base.
    quill::test::RecordedRequest LastRequest(std::string_view subPath);
};

}  // namespace Quillamor::API::Testing
