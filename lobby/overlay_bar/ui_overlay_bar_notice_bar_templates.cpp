#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_templates.h"

#include "core/framework/register_game_components.h"
#include "core/popups/content_template.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_mission_complete_prefab.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_mission_progress_prefab.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_theme_jackpot_prefab.h"

namespace Quillamor::UIs {

void RegisterNoticeBarComponents(quill::engine::World& world) {
    RegisterGameComponents<UIOverlayBar_NoticeBar, UIOverlayBar_NoticeBar_ThemeJackpotPrefab, UIOverlayBar_NoticeBar_MissionCompletePrefab,
                           UIOverlayBar_NoticeBar_MissionProgressPrefab>(world);
}

bool LoadNoticeBoxTemplates(quill::engine::World& world) {
    for (const char* name : {"UIOverlayBar_NoticeBar_ThemeJackpot", "UIOverlayBar_NoticeBar_MissionComplete", "UIOverlayBar_NoticeBar_MissionProgress"}) {
        if (Quillamor::Mgrs::LoadContentTemplate(world, name, std::string("widgets/") + name + ".template.json") == nullptr) return false;
    }
    return true;
}

}  // namespace Quillamor::UIs
