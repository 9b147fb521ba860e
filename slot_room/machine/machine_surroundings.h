#pragma once

#include <memory>

#include "core/audio/sfx_clip_type.h"
#include "core/framework/callbacks.h"
#include "core/framework/data_node.h"
#include "core/popups/pop_up_ui_type.h"

// What the slot machine asks of the game around the room: its sounds, the popup queue, the
// overlay bars, the theme's free-spin look and the player's pending level-up. Each call does
// nothing while the manager it needs is missing from the scene.
namespace Quillamor::Mgrs::Machine {

void PlaySound(SFXClipType clip);
void PlaySoundInLoop(SFXClipType clip);
void StopSoundInLoop();

// Queues the popup behind the open ones; `closed` runs when it closes, or at once (logged) when
// the scene has no popup handler, so the spin never waits for a popup that cannot come.
void OpenPopup(PopUpUIType type, CB closed = {}, std::shared_ptr<Quillamor::Data::DataNode> data = nullptr);
// A popup is open (one still waiting in the queue is not).
bool AnyPopupOpen();

void RefreshTopBar();
void RefreshBottomBar();
void EraseBottomBarTotalWin();
// The top bar shows the player's level again.
void RefreshLevelText();

// The room theme's free-spin look on or off.
void ToggleFreeSpinEffect(bool isOn);

// The latest spin brought level-up gifts.
bool HasLevelUpGifts();

}  // namespace Quillamor::Mgrs::Machine
