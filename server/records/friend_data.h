#pragma once

#include <string>

#include "server/records/user_profile_data.h"

// A friend's profile. Its "statistics" fill the profile's own member.
class FriendData : public UserProfileData {
public:
    std::string fbName;
    std::string fbEmail;
    std::string sentGift;  // "true" once a gift was sent to this friend

    // Only the exact text "true" counts.
    bool isSentGift() const { return sentGift == "true"; }
    void isSentGift(bool sent) { sentGift = sent ? "true" : "false"; }

    void Read(quill::data::JsonReader& reader);
};
