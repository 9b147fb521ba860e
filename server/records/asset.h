#pragma once

#include <string>

#include "platform/data/json_reader.h"

// One of the player's holdings. For coins `typeCode` is "CHIP" and `typeSubCode` tells gift
// chips ("GIFT_CHIP") from bought ones ("PAID_CHIP").
class Asset {
public:
    std::string amount;
    std::string typeName;
    std::string typeSubCode;
    std::string typeCode;

    void Read(quill::data::JsonReader& reader);
};
