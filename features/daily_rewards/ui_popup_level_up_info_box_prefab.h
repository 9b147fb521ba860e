#pragma once

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"
#include "server/records/create_slot_bet_reply.h"

namespace Quillamor::Events {
class Event_UIPopupLevelUp_ColllectBtn;
}

namespace Quillamor::UIs {

class UIPopupLevelUp;
class UIPopupLevelUp_InfoBoxPrefab_UnlockImage;

// One level gained: its number, its reward and the icons of the casinos it unlocks, which come
// in one by one.
class UIPopupLevelUp_InfoBoxPrefab : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupLevelUp_InfoBoxPrefab)
public:
    using LevelUpGift = Quillamor::API::CreateSlotBetReply::LevelUpGift;

    quill::engine::Ref<quill::ui::Text> _lvUpRewardAmtTxt;
    quill::engine::Ref<quill::ui::Text> _lvNumberTxt;
    quill::engine::Ref<Quillamor::Events::Event_UIPopupLevelUp_ColllectBtn> _collectBtn;
    quill::engine::Ref<quill::anim::Animator> _animator;  // "OnEnter", "OnEnterWithUnlock", "OnClose"
    quill::engine::ObjectRef _unlockedCasinoContainer;
    quill::engine::Ref<UIPopupLevelUp_InfoBoxPrefab_UnlockImage> _unlockImagePrefab;  // inactive, in the container

    void Init(UIPopupLevelUp* popup, const LevelUpGift& gift);
    const std::vector<quill::engine::Ref<UIPopupLevelUp_InfoBoxPrefab_UnlockImage>>& UnlockImages() const { return _unlockImages; }

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine ShowUnlockedCasinos(std::vector<std::string> casinoIds);

    std::vector<quill::engine::Ref<UIPopupLevelUp_InfoBoxPrefab_UnlockImage>> _unlockImages;
};

// The first reward asset's amount in "N0"; "0" when the gift has none or it is no number.
std::string LevelUpRewardText(const Quillamor::API::CreateSlotBetReply::LevelUpGift& gift);

}  // namespace Quillamor::UIs
