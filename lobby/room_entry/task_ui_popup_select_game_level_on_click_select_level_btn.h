#pragma once

// "On Click Select Level Btn": into the room chosen in the room choice popup. The game stage
// becomes InGame at once; the queue shows the loading screen, registers a tournament room with
// the server and fetches its tournament, fetches the room's theme jackpots, the player record and
// the casino's symbol pay table, fades out, loads the room scene and fades in. Once the queue is
// handed over, the slot room's lines-and-bet handler takes the new room's lines and bets.
class TaskUIPopupSelectGameLevel_OnClickSelectLevelBtn {
public:
    static constexpr const char* kQueueName = "On Click Select Level Btn";

    // The game is on its way into a room already (the flow started and the stage switched).
    static bool IsUnderWay();
    void Init();
};
