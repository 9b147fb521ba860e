#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// What the server reports of a player's achievements, shown in the profile and friend detail.
class Statistics {
public:
    std::string totalBonus;
    std::string totalGained;
    std::string spinsWon;
    std::string biggestWin;
    std::string friendRank;
    std::string totalSpin;
    std::string weeklyRank;

    void Read(quill::data::JsonReader& reader);
};

// A player's profile: levels, VIP, names and statistics, every value as the server's text. The
// player record, a friend's profile and the ranking rows build on it.
class UserProfileData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string levelExp;
    std::string chips;
    std::string currentVipLevelNumber;
    std::string nickname;
    std::string nextLevelNumber;
    std::string nextVipLevelNumber;
    std::string currentLevelExp;
    std::string currentVipLevelTitle;
    std::string nextVipLevelTitle;
    std::string nextLevelTitle;
    std::string vipExp;
    std::string playerId;
    std::string fbId;
    std::string playerImg;
    std::string currentVipLevelExp;
    std::string currentLevelTitle;
    std::string success;
    std::string currentLevelNumber;
    std::string nextVipLevelExp;
    std::string nextLevelExp;
    Statistics statistics;

    void Read(quill::data::JsonReader& reader);
};
