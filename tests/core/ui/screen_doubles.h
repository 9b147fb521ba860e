#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/generic_ui_view_with_data.h"
#include "core/ui/selected_room_source.h"
#include "core/ui/ui_view.h"
#include "core/ui/view_contracts.h"
#include "core/ui/view_records.h"
#include "platform/engine/game_object.h"

// Stand-ins for the screens of the other subsystems: each offers the contract the view handler
// calls and writes "<object> <call>" into a journal shared by the scene.
using Journal = std::vector<std::string>;

class JournalingView : public Quillamor::UIs::UIView {
    QUILL_COMPONENT(JournalingView)
public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    void OnEnter(std::shared_ptr<Quillamor::Data::DataNode> entered) override {
        Note("OnEnter");
        UIView::OnEnter(std::move(entered));
    }
    void Exit() override {
        Note("Exit");
        UIView::Exit();
    }
    void Note(const std::string& call) const { journal->push_back(gameObject()->name() + " " + call); }
};

class LoginScreenDouble final : public JournalingView, public Quillamor::UIs::IUIMain {
    QUILL_COMPONENT(LoginScreenDouble)
public:
    void reset() override { Note("reset"); }
};

// One double serves the three bars: it answers every refresh name and both bar contracts.
class BarDouble final : public JournalingView,
                        public Quillamor::UIs::IUIOverlayBarLobbyTopBar,
                        public Quillamor::UIs::IUIOverlayBarInGameBottomBar {
    QUILL_COMPONENT(BarDouble)
public:
    void UpdateLvNumber() override { Note("UpdateLvNumber"); }
    void CustomUpdateLvNumber(int lvNum) override { Note("CustomUpdateLvNumber " + std::to_string(lvNum)); }
    void resetProgressBarValue() override { Note("resetProgressBarValue"); }
    void IgnoreTotalWin() override { Note("IgnoreTotalWin"); }
    void LightenButtons() override { Note("LightenButtons"); }
    void DarkenButtons() override { Note("DarkenButtons"); }

#define QUILL_NOTE_BY_NAME(name) {name, [](quill::engine::Component& c) { static_cast<BarDouble&>(c).Note(name); }}
    QUILL_METHODS(BarDouble, quill::engine::Component, QUILL_NOTE_BY_NAME("UpdateCoin"),
                  QUILL_NOTE_BY_NAME("UpdatePlayerName"), QUILL_NOTE_BY_NAME("UpdateIcon"),
                  QUILL_NOTE_BY_NAME("UpdateInboxCount"), QUILL_NOTE_BY_NAME("UpdateLvExp"),
                  QUILL_NOTE_BY_NAME("UpdateVIPExp"), QUILL_NOTE_BY_NAME("UpdatePiggyBankProgress"),
                  QUILL_NOTE_BY_NAME("UpdateLvNumber"), QUILL_NOTE_BY_NAME("UpdateVIPNumber"),
                  QUILL_NOTE_BY_NAME("UpdateMissionCount"), QUILL_NOTE_BY_NAME("UpdateFreeWheelCount"),
                  QUILL_NOTE_BY_NAME("UpdateLineCount"), QUILL_NOTE_BY_NAME("UpdateBetAmount"),
                  QUILL_NOTE_BY_NAME("UpdateTotalBet"), QUILL_NOTE_BY_NAME("UpdateTotalWin"),
                  QUILL_NOTE_BY_NAME("IgnoreLineCount"), QUILL_NOTE_BY_NAME("IgnoreBetAmount"),
                  QUILL_NOTE_BY_NAME("IgnoreTotalBet"), QUILL_NOTE_BY_NAME("IgnoreTotalWin"))
#undef QUILL_NOTE_BY_NAME
};

class OverlayBarDouble final : public JournalingView, public Quillamor::UIs::IUIOverlayBar {
    QUILL_COMPONENT(OverlayBarDouble)
public:
    quill::engine::Ref<BarDouble> topBar, bottomBar, inGameBar;

    void reset() override { Note("reset"); }
    void playEntry() override { Note("playEntry"); }
    void playExit() override { Note("playExit"); }
    void SwitchBottomBar(bool isLobby) override { Note(std::string("SwitchBottomBar ") + (isLobby ? "lobby" : "room")); }
    UIView* LobbyTopBar() const override { return topBar.Get(); }
    UIView* LobbyBottomBar() const override { return bottomBar.Get(); }
    UIView* InGameBottomBar() const override { return inGameBar.Get(); }
};

// An in-room panel entered with its record R.
template <class R>
class PanelDouble final : public Quillamor::UIs::GenericUIViewWithData<R>, public Quillamor::UIs::IUIInGamePanel {
public:
    static constexpr std::string_view kTypeName = "PanelDouble";
    std::string_view TypeName() const override { return kTypeName; }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    using Quillamor::UIs::GenericUIViewWithData<R>::OnEnter;
    void OnEnter(std::shared_ptr<R> entered) override {
        Quillamor::UIs::GenericUIViewWithData<R>::OnEnter(entered);
        journal->push_back(this->gameObject()->name() + " OnEnter " +
                           Attached(entered->_inGameJackPotAttachmentPt1) + " " +
                           Attached(entered->_inGameJackPotAttachmentPt2));
    }
    void PlayOnCloseAnimation() override { journal->push_back(this->gameObject()->name() + " PlayOnCloseAnimation"); }

private:
    static std::string Attached(const quill::engine::ObjectRef& point) { return point ? point->name() : "-"; }
};

// The game-data store's answer about the chosen room.
class RoomSourceDouble final : public quill::engine::Component, public Quillamor::UIs::ISelectedRoomSource {
    QUILL_COMPONENT(RoomSourceDouble)
public:
    std::optional<Quillamor::UIs::SelectedRoom> room;
    bool themeJackpot = false;
    std::vector<std::string> askedForThemeJackpot;

    std::optional<Quillamor::UIs::SelectedRoom> FindSelectedRoom() const override { return room; }
    bool HasThemeJackpot(const std::string& casinoId) override {
        askedForThemeJackpot.push_back(casinoId);
        return themeJackpot;
    }
};
