#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"

// A time-limited store offer of the player record.
class TimerInappProductInfo_Product {
public:
    std::string ios_product_id;
    std::string endDate;
    std::string android_product_id;
    std::string productType;

    void Read(quill::data::JsonReader& reader);
};

class TimerInappProductInfo {
public:
    std::vector<TimerInappProductInfo_Product> product;
    std::string sysdate;

    void Read(quill::data::JsonReader& reader);
};
