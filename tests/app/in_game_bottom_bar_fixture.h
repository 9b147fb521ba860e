#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "lobby/overlay_bar/ui_overlay_bar.h"
#include "platform/data/decimal.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "server/state/stores.h"
#include "slot_room/bet/slot_mgr.h"
#include "tests/app/room_entry_fixture.h"

namespace Quillamor::App::Testing {

using quill::data::Decimal;

inline UIOverlayBar& OverlayBar() {
    return *dynamic_cast<UIOverlayBar*>(Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->GetUIOverlayBar());
}

// A tap on the in-room bar's spin button, through the input path.
inline bool TapSpinButton() { return quill::ui::Tap(*OverlayBar()._inGameBottomBar->_spinBtn.Get()); }

inline bool Shown(const quill::engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

inline quill::ui::Rect ScreenRect(const quill::engine::Component& c) {
    return c.gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect();
}

// The in-room bottom bar in the main scene against the stand-in server, with a real room loaded
// (its own lines-and-bet handler) and coins for many spins.
class InGameBottomBarTest : public RoomEntryTest {
protected:
    void SetUp() override {
        RoomEntryTest::SetUp();
        server.SetPlayerChips(Quillamor::API::Stores::PlayerInfo()->_playerInfo->playerId, "1000000");
    }

    UIOverlayBar_InGameBottomBar& Bar() { return *OverlayBar()._inGameBottomBar.Get(); }

    // The bar's three texts say what the room's handler holds.
    void ExpectTextsOfTheHandler() {
        const auto* handler = Quillamor::Mgrs::SlotMgr::Interaction();
        ASSERT_NE(handler, nullptr);
        const Decimal lines(handler->curLineCount());
        EXPECT_EQ(Bar()._lineCountTxt->text, lines.ToStringN(0));
        EXPECT_EQ(Bar()._betAmountTxt->text, handler->curBetAmount().ToStringN(0));
        EXPECT_EQ(Bar()._totalBetTxt->text, Decimal::Multiply(lines, handler->curBetAmount())->ToStringN(0));
    }

    quill::engine::GameObject* Part(const std::string& path) { return Bar()._slotButtonsPos->Find("UIInGameSlotButtons/" + path); }

    bool TapPart(const std::string& path) {
        quill::engine::GameObject* part = Part(path);
        auto* button = part != nullptr ? part->GetComponent<quill::ui::Button>() : nullptr;
        return button != nullptr && quill::ui::Tap(*button);
    }

    static std::string PlayerId() { return Quillamor::API::Stores::PlayerInfo()->_playerInfo->playerId; }
    size_t Bets() { return RequestCount("slot/api/101/game/bet/"); }
};

}  // namespace Quillamor::App::Testing
