// A check made by the compiler. The screens' records come first on purpose: they declare
// Quillamor::Data::UIs, as a scene that includes both does, and the popup records of
// Quillamor::Data::UIPopups must still name the popups' own types of Quillamor::UIs, rather than
// fail to compile or reach into the screens' records.
#include "core/ui/view_records.h"

#include <type_traits>

#include "features/inbox/data_ui_popup_mail_box.h"
#include "features/inbox/data_ui_popup_mail_box_gift_btn.h"
#include "features/inbox/data_ui_popup_mission_claim_btn.h"
#include "features/social/data_ui_popup_ranking.h"
#include "features/store/data_ui_popup_store.h"
#include "features/wheel/data_ui_popup_wheel.h"
#include "features/wheel/data_ui_popup_wheel_btn.h"

namespace {

namespace Records = Quillamor::Data::UIPopups;
namespace Popups = Quillamor::UIs;
using quill::engine::Ref;

static_assert(std::is_same_v<Records::DataUIPopupStore::StoreTab, Popups::UIPopupStoreTab>);
static_assert(std::is_same_v<Records::DataUIPopupWheel::Mode, Popups::UIPopupWheelMode>);
static_assert(std::is_same_v<decltype(Records::DataUIPopupWheel::progressBarWheelRes), Popups::WheelPopupResources>);
static_assert(std::is_same_v<decltype(Records::DataUIPopupWheelBtn::_wheelPopupUI), Ref<Popups::UIPopupWheel>>);
static_assert(std::is_same_v<Records::DataUIPopupRanking::RankingTab, Popups::UIPopupRankingTab>);
static_assert(std::is_same_v<Records::DataUIPopupMailBox::MailBoxTab, Popups::UIPopupMailBoxTab>);
static_assert(std::is_same_v<decltype(Records::DataUIPopupMailBox_GiftBtn::_giftTabHandler),
                             Ref<Popups::UIPopupMailBox_GiftTabHandler>>);
static_assert(std::is_same_v<decltype(Records::DataUIPopupMission_ClaimBtn::_refUI), Ref<Popups::UIPopupMission>>);

}  // namespace
