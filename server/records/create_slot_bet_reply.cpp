#include "server/records/create_slot_bet_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::CreateSlotBetReply {

void WinLine::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"icon_id", &icon_id}, {"line_id", &line_id}, {"odds", &odds}});
}

void Reel::Read(quill::data::JsonReader& reader) { reader.ReadTexts("line", line); }

void LevelDisplayItem::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"amount", &amount}, {"icon_id", &icon_id}, {"type", &type}});
}

void Level::Read(quill::data::JsonReader& reader) {
    reader.ReadText("totalItem", totalItem);
    ReadRecords(reader, "display", display);
    reader.ReadTextFields({{"bingo", &bingo}, {"type", &type}});
}

void Bonus::Read(quill::data::JsonReader& reader) {
    reader.ReadText("totalReward", totalReward);
    ReadRecords(reader, "level", level);
    reader.ReadTextFields({{"gameType", &gameType}, {"winEffect", &winEffect}});
}

void ThemeJackpot::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"number", &number}, {"amount", &amount}, {"icon_id", &icon_id}});
}

void LevelUpGift_Asset::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"amount", &amount}, {"typeCode", &typeCode}});
}

void LevelUpGift_Asset::Fields(quill::engine::FieldVisitor& v) {
    v("amount", amount);
    v("typeCode", typeCode);
}

void LevelUpGift::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "assets", assets);
    reader.ReadTextFields({{"levelNumber", &levelNumber}, {"giftNumber", &giftNumber}});
    reader.ReadTexts("unlockGameCasinoId", unlockGameCasinoId);
}

void LevelUpGift::Fields(quill::engine::FieldVisitor& v) {
    v("assets", assets);
    v("levelNumber", levelNumber);
    v("giftNumber", giftNumber);
    v("unlockGameCasinoId", unlockGameCasinoId);
}

void SpinProgress::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"amount", &amount}, {"icon_id", &icon_id}});
}

void PiggyBankData::Read(quill::data::JsonReader& reader) { reader.ReadText("amount", amount); }

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"gameId", &gameId}, {"betLogId", &betLogId}, {"payAmount", &payAmount}});
    ReadRecords(reader, "winPayLine", winPayLine);
    reader.ReadTextFields({{"betAmount", &betAmount}, {"extraPayAmount", &extraPayAmount}});
    ReadOptionalRecord(reader, "bonus", bonus);
    ReadRecords(reader, "reel", reel);
    reader.ReadTextFields({{"success", &success}, {"freeSpin", &freeSpin}});
    ReadRecord(reader, "themeJackpot", themeJackpot);
    reader.ReadText("winEffect", winEffect);
    reader.ReadTexts("unlockGameCasinoId", unlockGameCasinoId);
    ReadRecords(reader, "levelUpGifts", levelUpGifts);
    ReadOptionalRecord(reader, "spinProgress", spinProgress);
    ReadOptionalRecord(reader, "piggyBank", piggyBank);
}

}  // namespace Quillamor::API::CreateSlotBetReply
