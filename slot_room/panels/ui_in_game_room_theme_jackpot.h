#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/framework/data_node.h"
#include "core/ties/view_contracts.h"
#include "core/ui/view_records.h"
#include "platform/anim/animator.h"
#include "platform/engine/handles.h"
#include "server/ties/counting_number_text.h"
#include "slot_room/panels/in_game_panel_state.h"

namespace Quillamor::UIs {

// The room's theme jackpots as counting numbers, with an info sheet showing the jackpot symbol.
// Open, it hangs from the first attachment point; closed, from the second.
class UIInGameRoomThemeJackpot : public InGamePanelView<Quillamor::Data::UIs::DataUIInGameRoomThemeJackpot> {
    QUILL_COMPONENT(UIInGameRoomThemeJackpot)
public:
    quill::engine::Ref<quill::anim::Animator> _animator;
    UIInGameRoomThemeJackpot_State _state = UIInGameRoomThemeJackpot_State::OnClose;
    std::vector<quill::engine::Ref<Quillamor::Mgrs::CountingNumberText>> _themeJackpotTxts;
    quill::engine::ObjectRef _infoPanel;

    // The theme-jackpot store's observer: text i counts to amount i, up to the shorter list.
    void UpdateGameRoomThemeJackpotDisplay(std::vector<uint64_t> amounts);
    void PlayOnOpenAnimation();
    void PlayOnCloseAnimation() override;
    UIInGameRoomThemeJackpot_State PlayAnimation();
    void ToogleInfoPanel();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttachFor(UIInGameRoomThemeJackpot_State state);
};

}  // namespace Quillamor::UIs
