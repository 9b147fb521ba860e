#include "server/records/weekly_jackpot_result.h"

void WeeklyJackpotResult::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"playerGiftId", &playerGiftId}, {"rank", &rank}, {"amount", &amount}});
}
