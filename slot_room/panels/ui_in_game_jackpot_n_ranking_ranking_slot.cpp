#include "slot_room/panels/ui_in_game_jackpot_n_ranking_ranking_slot.h"

#include <cctype>
#include <string>

#include "core/debug/game_log.h"
#include "core/popups/plain_text.h"
#include "server/records/user_profile_data.h"

namespace Quillamor::UIs {

bool IsSelfRow(const Quillamor::API::RoomTournamentReply::RankList& row) {
    std::string flag = row.self;
    for (char& c : flag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return flag == "true";
}

void UIInGameJackpotNRanking_RankingSlot::Init(const RankList* row, std::shared_ptr<quill::ui::Sprite> slotBgSprite) {
    if (row != nullptr) {
        rankData = *row;
        ShowPlain(_rankingNumTxt, row->rank);
        ShowPlain(_nameTxt, row->nickName);
        Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::GameInfo, "#" + row->rank + " Tour coins: " + row->winAmount);
        if (winAmountTxt) winAmountTxt->SetCountingText(row->winAmount, false, "");
        ShowIcon(*row);
    } else {
        rankData.reset();
        ShowPlain(_rankingNumTxt, "--");
        ShowPlain(_nameTxt, "");
        if (winAmountTxt) winAmountTxt->SetText("0");
    }
    if (_slotBgImg) _slotBgImg->sprite = std::move(slotBgSprite);
}

void UIInGameJackpotNRanking_RankingSlot::ShowIcon(const RankList& row) {
    if (!_headIconImg) return;
    auto profile = std::make_shared<UserProfileData>();
    profile->playerId = row.playerId;
    profile->fbId = row.fbId;
    profile->playerImg = row.profileImg;
    _headIconImg->setupData(std::move(profile), Quillamor::Mgrs::PlayerIconWidget::IconMode::IconOnly, false);
}

void UIInGameJackpotNRanking_RankingSlot::Fields(quill::engine::FieldVisitor& v) {
    v("_rankingNumTxt", _rankingNumTxt);
    v("_nameTxt", _nameTxt);
    v("winAmountTxt", winAmountTxt);
    v("_headIconImg", _headIconImg);
    v("_slotBgImg", _slotBgImg);
    v("currentIndex", currentIndex);
    v("oldIndex", oldIndex);
}

}  // namespace Quillamor::UIs
