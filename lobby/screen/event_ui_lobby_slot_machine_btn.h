#pragma once

#include <cstdint>
#include <memory>

#include "core/buttons/event_game_button.h"
#include "lobby/screen/event_ui_lobby_slot_machine_jackpot_text.h"
#include "platform/anim/animator.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "server/records/all_casino_n_room_reply.h"

namespace Quillamor::Events {

// A casino's tile in a lobby row. Its state is worked out from the stores and the bundle cache
// whenever it is set up: locked below the casino's minimum level, needing its bundle while the
// file is absent, ready once it is there; while a download it started runs it shows the
// progress over its picture and takes no taps. A tap plays the lock's hint, starts the download
// or opens the room choice.
class EventUILobbySlotMachineBtn : public EventGameButton {
    QUILL_COMPONENT(EventUILobbySlotMachineBtn)
public:
    using Casino = Quillamor::API::AllCasinoNRoomReply::Casinos;

    // Failed attempts after which a download gives the tile back for a tap that tries again.
    static constexpr int32_t kDownloadAttempts = 3;

    quill::engine::Ref<quill::ui::Image> _btnImg;
    quill::engine::Ref<quill::anim::Animator> _btnImgAnimator;
    quill::engine::Ref<quill::ui::Text> _debugTxt;
    quill::engine::Ref<quill::ui::Image> _dlIcon;
    quill::engine::Ref<quill::anim::Animator> _dlIconAnimator;
    quill::engine::Ref<quill::ui::Image> _lockIcon;
    quill::engine::Ref<quill::anim::Animator> _lockImgAnimator;
    quill::engine::Ref<quill::anim::Animator> _lockAnimator;
    quill::engine::Ref<quill::ui::Image> _lockShadowImg;
    quill::engine::Ref<quill::ui::Image> _progressImg;
    quill::engine::Ref<quill::anim::Animator> _progressImgAnimator;
    quill::engine::Ref<quill::ui::Text> text_lockedLevel;  // may be unset
    bool islocked = false;
    quill::engine::ObjectRef _jackpotPanel;
    quill::engine::Ref<EventUILobbySlotMachineJackpotText> _jackpotTxt;

    void Init(int32_t uiIndex, const Casino& casinoInfo);
    void OnClickButton() override;
    // The bundle cache's report: (p, false) while downloading, (1, true) once the file is saved.
    void UpdateDLProgress(float dlProgress, bool isDone);
    void OpenSelectGameLevelPopup();
    void ResetBtnOnClickVariableNStatus();
    // The picture, its darkened copy under the lock and the progress cover.
    void SetButtonImg(std::shared_ptr<quill::ui::Sprite> sprite);
    void CleanUp();
    bool CheckPlayerLevelPass(int32_t casinoId);
    bool CheckLocalCasinoAssetBundleExist(int32_t casinoId);
    void ToggleDLProgressIcon(bool isOn);

    int32_t UIIndex() const { return _uiIndex; }
    int32_t CasinoId() const { return _casinoId; }
    const Casino& CasinoInfo() const { return _casinoInfo; }
    bool IsStartedClickBtnCoroutine() const { return _isStartedClickBtnCoroutine; }

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine LockedRoutine();
    quill::engine::Routine ReadyRoutine();
    quill::engine::Routine DownloadRoutine();
    quill::engine::Routine FinishDownloadRoutine();
    void StartDownload();
    void OnDownloadGaveUp();
    void SetInteractable(bool interactable);
    static void PlayState(quill::anim::Animator* animator, const char* state);
    // A finished download opens the room choice only while the player is in the lobby with
    // nothing over it: not during a room entry, whose casino is already chosen.
    static bool MayOpenRoomChoiceNow();

    int32_t _uiIndex = -1;
    int32_t _casinoId = -1;
    Casino _casinoInfo;
    bool _isStartedClickBtnCoroutine = false;
    bool _isFinishingDownload = false;
};

}  // namespace Quillamor::Events
