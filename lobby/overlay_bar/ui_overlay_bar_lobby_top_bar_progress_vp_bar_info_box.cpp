#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_vp_bar_info_box.h"

#include <cmath>
#include <cstdint>

#include "server/state/parsed_or_zero.h"

namespace {

using Quillamor::Mgrs::ParsedOrZero;

// The whole part, kept within 64 bits: a server amount beyond them shows as the largest.
std::string WholeText(float value) {
    constexpr float kLimit = 9.2e18f;
    if (!std::isfinite(value) || std::fabs(value) >= kLimit) value = std::copysign(kLimit, value);
    return std::to_string(static_cast<int64_t>(value));
}

}  // namespace

void UIOverlayBar_LobbyTopBar_ProgressVPBarInfoBox::Init(const PlayerData& playerInfo) {
    if (UIElement_BaseProgressBar* bar = _progressBar.Get()) bar->Init(playerInfo);
    if (_vpInfoTxt) _vpInfoTxt->text = VipPointsText(playerInfo.vipExp, playerInfo.nextVipLevelExp);
}

std::string UIOverlayBar_LobbyTopBar_ProgressVPBarInfoBox::VipPointsText(const std::string& vipExp, const std::string& nextVipLevelExp) {
    const float gained = ParsedOrZero<float>(vipExp);
    const float needed = ParsedOrZero<float>(nextVipLevelExp);
    if (gained >= needed && needed == 0) return "Max";
    return WholeText(gained) + "/" + WholeText(needed);
}

void UIOverlayBar_LobbyTopBar_ProgressVPBarInfoBox::Fields(quill::engine::FieldVisitor& v) {
    UIOverlayBar_LobbyTopBar_ProgressBarInfoBox::Fields(v);
    v("_vpInfoTxt", _vpInfoTxt);
    v("_progressBar", _progressBar);
}
