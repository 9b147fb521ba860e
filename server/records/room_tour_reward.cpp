#include "server/records/room_tour_reward.h"

void RoomTourReward::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"rank", &rank}, {"winAmount", &winAmount}});
}
