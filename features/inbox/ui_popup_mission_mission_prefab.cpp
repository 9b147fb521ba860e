#include "features/inbox/ui_popup_mission_mission_prefab.h"

#include <algorithm>
#include <memory>

#include "features/inbox/data_ui_popup_mission_claim_btn.h"
#include "features/inbox/event_ui_popup_mission_claim_btn.h"
#include "platform/data/decimal.h"
#include "platform/data/general_number_text.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

std::string MissionBonusLine(const std::string& bonus, const std::string& vp) {
    quill::data::Decimal coins;
    quill::data::Decimal points;
    quill::data::TryParse(bonus, coins);
    quill::data::TryParse(vp, points);
    std::string line;
    if (coins > quill::data::Decimal(0)) line = "BONUS " + coins.ToStringN(0);
    if (points > quill::data::Decimal(0)) line += (line.empty() ? "VP " : " | VP ") + vp;
    return line;
}

MissionProgress MissionProgressOf(const std::string& amount, const std::string& achieveAmount) {
    float done = 0;
    float target = 0;
    quill::data::TryParse(amount, done);
    quill::data::TryParse(achieveAmount, target);
    MissionProgress progress{quill::data::GeneralNumberText(done) + "/" + quill::data::GeneralNumberText(target)};
    // A target above 0 and a parsed amount are finite, so the share is a number (or, past the
    // float's range, infinite, which fills the bar).
    progress.fill = target > 0 ? std::clamp(done / target, 0.0f, 1.0f) : 0;
    return progress;
}

void UIPopupMission_MissionPrefab::Init(const Quillamor::API::PlayerMissionReply::MissionInfo& missionInfo, UIPopupMission* popup,
                                        MissionRedreemedDelegate redreemed) {
    onMissionRedreemed = std::move(redreemed);
    if (_missionNameTxt) _missionNameTxt->text = missionInfo.name;
    if (_bonusTxt) _bonusTxt->text = MissionBonusLine(missionInfo.bonus, missionInfo.vp);
    const MissionProgress progress = MissionProgressOf(missionInfo.amount, missionInfo.achieveAmount);
    if (_progressBarImg) _progressBarImg->SetFillAmount(progress.fill);
    if (_progressTxt) _progressTxt->text = progress.text;

    bool claimable = false;
    quill::data::TryParse(missionInfo.claimBtn, claimable);
    if (_claimBtn) _claimBtn->gameObject()->SetActive(claimable);
    if (_progressBarImg) _progressBarImg->gameObject()->SetActive(!claimable);
    if (!claimable || !_claimBtn) return;
    _claimBtn->onClaimed = quill::engine::Callback<>::Method(this, &UIPopupMission_MissionPrefab::claimed);
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupMission_ClaimBtn>();
    record->_refUI = popup;
    record->_missionPlayerGift = missionInfo.playerGiftId;
    _claimBtn->Init(record);
}

void UIPopupMission_MissionPrefab::claimed() {
    if (onMissionRedreemed) onMissionRedreemed(this);
}

void UIPopupMission_MissionPrefab::Fields(quill::engine::FieldVisitor& v) {
    v("_missionNameTxt", _missionNameTxt);
    v("_bonusTxt", _bonusTxt);
    v("_claimBtn", _claimBtn);
    v("_progressBarImg", _progressBarImg);
    v("_progressTxt", _progressTxt);
}

}  // namespace Quillamor::UIs
