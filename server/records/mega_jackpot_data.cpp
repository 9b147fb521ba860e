#include "server/records/mega_jackpot_data.h"

void MegaJackpotData::Read(quill::data::JsonReader& reader) {
    reader.ReadText("megaJackpotAmt", megaJackpotAmt);
    reader.ReadTexts("megaJackpotDivide", megaJackpotDivide);
}
