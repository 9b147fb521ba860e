#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"

// The mega jackpot shared by all players, as the lobby's realtime channel pushes it (the
// "megaJackpot" object of its event).
class MegaJackpotData {
public:
    std::string megaJackpotAmt;  // the amount as decimal digits
    std::vector<std::string> megaJackpotDivide;  // carried along; no display reads it

    void Read(quill::data::JsonReader& reader);
};
