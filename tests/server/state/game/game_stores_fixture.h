#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/game_device.h"
#include "core/framework/provided.h"
#include "platform/sdk/local_device.h"
#include "server/state/game_mgr.h"
#include "server/ties/game_product_receiver.h"
#include "server/ties/slot_result_receiver.h"
#include "server/ties/spin_bet_source.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::Mgrs::Testing {

// What the slot room and the store would be: the lines and bet of a spin, the reels that stop on
// each result, and the purchase manager that takes each catalogue.
class StoreNeighbours : public quill::engine::Component,
                        public Quillamor::API::ISpinBetSource,
                        public ISlotResultReceiver,
                        public IGameProductReceiver {
    QUILL_COMPONENT(StoreNeighbours)
public:
    std::vector<std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData>> stopped;
    std::vector<std::shared_ptr<Quillamor::API::GameProductReply::ResponseData>> catalogues;

    void Awake() override;
    int32_t CurrentLineNum() const override { return 25; }
    quill::data::Decimal CurrentBetAmount() const override { return 100; }
    void StopSpin(std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> result) override { stopped.push_back(std::move(result)); }
    void initWithData(std::shared_ptr<Quillamor::API::GameProductReply::ResponseData> productInfo) override {
        catalogues.push_back(std::move(productInfo));
    }
};

// The request scene (log, tasks, popups with the alert, API manager, the stand-in server over
// HTTPS, signed in) with the game store and all its handlers, the device on a local stand-in, and
// the store's neighbours.
class GameStoresTest : public Quillamor::API::Testing::APITest {
protected:
    std::unique_ptr<quill::sdk::LocalDevice> device;
    GameMgr* gameMgr = nullptr;
    StoreNeighbours* neighbours = nullptr;

    void SetUp() override;
    void TearDown() override;

    template <class Handler>
    Handler& Store(quill::engine::Ref<Handler> GameMgr::*field) {
        return *(gameMgr->*field).Get();
    }

    // The stand-in server answers the next request of the REST path (under the REST base) with
    // `body`.
    void ServeRest(std::string_view subPath, std::string body);
    // ... of the game-config document on the JSON host.
    void ServeGameConfig(std::string body);

    // Sends the request in the API manager's `field` (no retry) and steps until it has reported;
    // whether it succeeded.
    template <class T>
    bool Send(const APIMgr::APIMethod::Slot& field) {
        auto outcome = Record(false);
        T::PrepareAPI(T::Template(field), outcome->request);
        const Quillamor::API::Testing::Outcome& o = *outcome;
        EXPECT_TRUE(StepUntil([&o] { return o.success + o.fail > 0; })) << log.Text();
        return o.success == 1;
    }

    // A fresh device stand-in, handed to the game.
    void NewDevice();
};

}  // namespace Quillamor::Mgrs::Testing
