#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/records/player_mission_reply.h"

namespace Quillamor::Events {
class EventUIPopupMissionClaimBtn;
}

namespace Quillamor::UIs {

class UIPopupMission;

// One mission: its name, the bonus line, and either the progress bar with its text or, once the
// gift can be claimed, the claim button.
class UIPopupMission_MissionPrefab : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupMission_MissionPrefab)
public:
    using MissionRedreemedDelegate = quill::engine::Delegate<UIPopupMission_MissionPrefab*>;

    MissionRedreemedDelegate onMissionRedreemed;  // told with this row once its gift is claimed
    quill::engine::Ref<quill::ui::Text> _missionNameTxt;
    quill::engine::Ref<quill::ui::Text> _bonusTxt;
    quill::engine::Ref<Quillamor::Events::EventUIPopupMissionClaimBtn> _claimBtn;
    quill::engine::Ref<quill::ui::Image> _progressBarImg;  // filled
    quill::engine::Ref<quill::ui::Text> _progressTxt;

    void Init(const Quillamor::API::PlayerMissionReply::MissionInfo& missionInfo, UIPopupMission* popup,
              MissionRedreemedDelegate redreemed);
    void claimed();

    void Fields(quill::engine::FieldVisitor& v) override;
};

// The bonus line of a mission: "BONUS " and the coin bonus in "N0" when above 0, then the VIP
// points as the server wrote them when above 0 ("BONUS 5,000 | VP 20", "VP 20", or empty); a text
// that is no number counts 0.
std::string MissionBonusLine(const std::string& bonus, const std::string& vp);

// A mission's progress: "<amount>/<target>" in the general number form, and the bar's fill,
// amount over target, within 0..1; 0 when the target is not above 0 (a text that is no number
// counts 0), so no fill is ever undefined.
struct MissionProgress {
    std::string text;
    float fill = 0;
};
MissionProgress MissionProgressOf(const std::string& amount, const std::string& achieveAmount);

}  // namespace Quillamor::UIs
