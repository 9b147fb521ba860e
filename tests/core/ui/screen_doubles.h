#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ties/selected_room_source.h"
#include "core/ties/view_contracts.h"
#include "core/ui/view_records.h"
#include "platform/engine/game_object.h"

// Stand-ins for the screens of the other subsystems: each derives the base the view handler calls
// and writes "<object> <call>" into a journal shared by the scene.
using Journal = std::vector<std::string>;

template <class Base>
class Journaling : public Base {
public:
    // Starts as a journal of its own, so Note works on a double used alone; AddView replaces it
    // with the scene's. It must not be null, because Note dereferences it.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    using Base::OnEnter;
    // This override would hide the base's other OnEnter overloads, hence the using line above it.
    void OnEnter(std::shared_ptr<Quillamor::Data::DataNode> entered) override {
        // Noted before the base runs, so calls the base makes in turn come later in the journal.
        Note("OnEnter");
        Base::OnEnter(std::move(entered));
    }
    void Exit() override {
        Note("Exit");
        Base::Exit();
    }
    void Note(const std::string& call) const { journal->push_back(this->gameObject()->name() + " " + call); }
};

// A method answered by name that only journals its call.
#define QUILL_NOTE_BY_NAME(Self, name) {name, [](quill::engine::Component& c) { static_cast<Self&>(c).Note(name); }}

// The lobby and the lobby bottom bar.
class JournalingView final : public Journaling<Quillamor::UIs::UIView> {
    QUILL_COMPONENT(JournalingView)
public:
    // The macro uses the name twice, as the key the method is found under and as the text noted.
    // Its cast requires that the table is used with an object of this class.
    QUILL_METHODS(JournalingView, quill::engine::Component, QUILL_NOTE_BY_NAME(JournalingView, "UpdateMissionCount"),
                  QUILL_NOTE_BY_NAME(JournalingView, "UpdateFreeWheelCount"))
};

// The spin-progress panel, showing no bar.
class SpinProgressPanelDouble final : public Journaling<Quillamor::UIs::InGameRoomSpinProgressView> {
    QUILL_COMPONENT(SpinProgressPanelDouble)
public:
    Quillamor::UIs::SpinProgressBarView* currentProgressBar() const override { return nullptr; }
};

class LoginScreenDouble final : public Journaling<Quillamor::UIs::LoginScreenView> {
    QUILL_COMPONENT(LoginScreenDouble)
public:
    void reset() override { Note("reset"); }
};

class TopBarDouble final : public Journaling<Quillamor::UIs::LobbyTopBarView> {
    QUILL_COMPONENT(TopBarDouble)
public:
    void UpdateLvNumber() override { Note("UpdateLvNumber"); }
    // The argument becomes part of the line: 7 gives "TopBar CustomUpdateLvNumber 7".
    void CustomUpdateLvNumber(int lvNum) override { Note("CustomUpdateLvNumber " + std::to_string(lvNum)); }
    void resetProgressBarValue() override { Note("resetProgressBarValue"); }

    // "UpdateLvNumber" is both in this table and a virtual override; the two write the same line,
    // so the journal does not tell which way was taken.
    QUILL_METHODS(TopBarDouble, quill::engine::Component, QUILL_NOTE_BY_NAME(TopBarDouble, "UpdateCoin"),
                  QUILL_NOTE_BY_NAME(TopBarDouble, "UpdatePlayerName"), QUILL_NOTE_BY_NAME(TopBarDouble, "UpdateIcon"),
                  QUILL_NOTE_BY_NAME(TopBarDouble, "UpdateInboxCount"), QUILL_NOTE_BY_NAME(TopBarDouble, "UpdateLvExp"),
                  QUILL_NOTE_BY_NAME(TopBarDouble, "UpdateVIPExp"),
                  QUILL_NOTE_BY_NAME(TopBarDouble, "UpdatePiggyBankProgress"),
                  QUILL_NOTE_BY_NAME(TopBarDouble, "UpdateLvNumber"), QUILL_NOTE_BY_NAME(TopBarDouble, "UpdateVIPNumber"))
};

class InGameBarDouble final : public Journaling<Quillamor::UIs::InGameBottomBarView> {
    QUILL_COMPONENT(InGameBarDouble)
public:
    void IgnoreTotalWin() override { Note("IgnoreTotalWin"); }
    void LightenButtons() override { Note("LightenButtons"); }
    void DarkenButtons() override { Note("DarkenButtons"); }

    QUILL_METHODS(InGameBarDouble, quill::engine::Component, QUILL_NOTE_BY_NAME(InGameBarDouble, "UpdateLineCount"),
                  QUILL_NOTE_BY_NAME(InGameBarDouble, "UpdateBetAmount"),
                  QUILL_NOTE_BY_NAME(InGameBarDouble, "UpdateTotalBet"),
                  QUILL_NOTE_BY_NAME(InGameBarDouble, "UpdateTotalWin"),
                  QUILL_NOTE_BY_NAME(InGameBarDouble, "IgnoreLineCount"),
                  QUILL_NOTE_BY_NAME(InGameBarDouble, "IgnoreBetAmount"),
                  QUILL_NOTE_BY_NAME(InGameBarDouble, "IgnoreTotalBet"),
                  QUILL_NOTE_BY_NAME(InGameBarDouble, "IgnoreTotalWin"))
};

#undef QUILL_NOTE_BY_NAME

class OverlayBarDouble final : public Journaling<Quillamor::UIs::OverlayBarView> {
    QUILL_COMPONENT(OverlayBarDouble)
public:
    // ScreenScene fills these three once the bars exist; the accessors below hand them out as
    // their base types.
    quill::engine::Ref<TopBarDouble> topBar;
    quill::engine::Ref<JournalingView> bottomBar;
    quill::engine::Ref<InGameBarDouble> inGameBar;

    void reset() override { Note("reset"); }
    void playEntry() override { Note("playEntry"); }
    // Nothing is hidden here, so tests that play the bar out still find OverlayBar among the shown
    // screens.
    void playExit() override { Note("playExit"); }
    void SwitchBottomBar(bool isLobby) override { Note(std::string("SwitchBottomBar ") + (isLobby ? "lobby" : "room")); }
    Quillamor::UIs::LobbyTopBarView* LobbyTopBar() const override { return topBar.Get(); }
    Quillamor::UIs::UIView* LobbyBottomBar() const override { return bottomBar.Get(); }
    Quillamor::UIs::InGameBottomBarView* InGameBottomBar() const override { return inGameBar.Get(); }
};

// An in-room panel entered with its record R.
template <class R>
class PanelDouble final : public Journaling<Quillamor::UIs::InGamePanelView<R>> {
public:
    // Written by hand and the same for each R, so it does not tell two kinds of panel apart.
    static constexpr std::string_view kTypeName = "PanelDouble";
    std::string_view TypeName() const override { return kTypeName; }

    using Journaling<Quillamor::UIs::InGamePanelView<R>>::OnEnter;
    // The record must not be null, as its attachment points are read. It is copied into the base
    // call, not moved, because it is needed again afterwards. The note comes after the base call
    // here, unlike in Journaling.
    void OnEnter(std::shared_ptr<R> entered) override {
        Quillamor::UIs::InGamePanelView<R>::OnEnter(entered);
        this->Note("OnEnter " + Attached(entered->_inGameJackPotAttachmentPt1) + " " +
                   Attached(entered->_inGameJackPotAttachmentPt2));
    }
    void PlayOnCloseAnimation() override { this->Note("PlayOnCloseAnimation"); }

private:
    // An empty point is written as "-", so a missing attachment shows in the journal and is not
    // dereferenced.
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
        // Ids are kept for the life of the double, so a repeated question shows up as a repeated
        // id.
        askedForThemeJackpot.push_back(casinoId);
        return themeJackpot;
    }
};
