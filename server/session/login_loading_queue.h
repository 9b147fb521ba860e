#pragma once

#include "core/framework/callbacks.h"
#include "core/tasks/task.h"
#include "core/tasks/task_queue.h"

// The steps every login shares: the identity step and server login of each identity, the data
// loading from "Reset UI" to the theme jackpots, and the start of the message notices.
namespace Quillamor::Task {

enum class LoginIdentity { Device, Facebook, Apple };

// The share of the bar of the server login step, and of the last data-loading step before the
// promotion preload (where the preload's own range starts) and of the preload.
inline constexpr float kIdentityStepShare = 0.04f;
inline constexpr float kPreloadFromShare = 0.55f;
inline constexpr float kPreloadToShare = 0.83f;
float ServerLoginShare(LoginIdentity identity);

// The sign-in step of the identity ("Task FBGetPlayerInfo", "Task AppleIDGetPlayerInfo"), with
// `onGivenUp` as its fail clean-up; null for the device, which has none. The Apple step's clean-up
// also writes "Apple login fail" to the engine log.
Task* IdentityStep(LoginIdentity identity, CB onGivenUp);
// The server login of the identity ("Task APIPostLogin", "Task API Facebook Login",
// "Task API Apple ID Login").
Task* ServerLoginStep(LoginIdentity identity);

// Adds "Reset UI" and the data-loading steps up to "Task APIGetAllRoomThemeJackpot", each
// reporting its share of the bar through `progress` when it ends; with no `progress`, none
// reports anything. The promotion preload also reports its own steps through it.
void AddDataLoadingSteps(TaskQueue& queue, const CBWithFloat& progress);
// Adds the task with its share when there is a progress callback, else with none.
void AddStep(TaskQueue& queue, Task* task, const CBWithFloat& progress, float share);

// The lobby ambience of the music handler, which every login starts with its queue.
void StartLobbyAmbience();

// "Task Start player Msg Notice": starts the message notices of the player store.
Task* StartMsgNoticeStep();

}  // namespace Quillamor::Task
