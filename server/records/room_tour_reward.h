#pragma once

#include <string>

#include "platform/data/json_reader.h"

// The player's reward of a room's tournament, as the room's realtime channel pushes it
// ("GetRoomTourReward"): the rank and the amount won, as text.
class RoomTourReward {
public:
    std::string rank;
    std::string winAmount;

    void Read(quill::data::JsonReader& reader);
};
