#pragma once

#include <string>

#include "platform/data/json_reader.h"

// The player's result of the weekly mega jackpot, as the lobby's realtime channel pushes it
// ("GetMegaJackpotResult"); every value is text. An empty gift id means there is nothing to claim.
class WeeklyJackpotResult {
public:
    std::string playerGiftId;
    std::string rank;
    std::string amount;

    void Read(quill::data::JsonReader& reader);
};
