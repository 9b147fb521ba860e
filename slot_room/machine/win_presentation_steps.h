#pragma once

class SlotMachineMgr;

namespace Quillamor::Mgrs::Machine {

// The pay lines' part of the machine's set-up and of each spin, added to the manager's delegates:
// the lines are drawn once the reels stand; a spin's start takes the last win display away (lines,
// wild animation, blinking); the result's wild and winning cells are noted before the reels stop;
// once they have stopped the win lines take their colours and the cycle starts. A handler missing
// from the manager leaves its step out.
void AddWinPresentationSteps(SlotMachineMgr& mgr);

}  // namespace Quillamor::Mgrs::Machine
