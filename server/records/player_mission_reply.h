#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the missions (`APIGetPlayerMission`): the daily and the main ones.
namespace Quillamor::API::PlayerMissionReply {

class MissionInfo {
public:
    std::string amount;         // progress so far
    std::string name;
    std::string achieveAmount;  // target
    std::string bonus;
    std::string vp;
    std::string claimBtn;       // whether the reward can be claimed
    std::string playerGiftId;   // the gift a claim redeems
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string success;
    std::vector<MissionInfo> daily;
    std::vector<MissionInfo> main;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::PlayerMissionReply
