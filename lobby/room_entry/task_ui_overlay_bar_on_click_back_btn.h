#pragma once

// "On Back Btn": out of the room, back to the lobby. The game stage becomes Lobby at once; the
// queue shows the loading screen, fetches the profile, tells the server the player left the room
// (whatever room it was), fades out, fetches the promotions and preloads their files, opens the
// lobby, unloads the room scene, starts the lobby music and fades in.
class TaskUIOverlayBar_OnClickBackBtn {
public:
    static constexpr const char* kQueueName = "On Back Btn";

    // The game is on its way to the lobby already (the flow started and the stage switched).
    static bool IsUnderWay();
    void Init();
};
