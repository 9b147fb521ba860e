#include "server/records/friend_data.h"

void FriendData::Read(quill::data::JsonReader& reader) {
    UserProfileData::Read(reader);
    reader.ReadTextFields({{"fbName", &fbName}, {"fbEmail", &fbEmail}, {"sentGift", &sentGift}});
}
