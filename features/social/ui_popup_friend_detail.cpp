#include "features/social/ui_popup_friend_detail.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/buttons/button_click.h"
#include "core/popups/instantiate_widget.h"
#include "core/popups/plain_text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

namespace {

// The share of `coins` that `part` of a count has reached, whole coins.
quill::data::Decimal ShareOf(const quill::data::Decimal& coins, float part) {
    constexpr int64_t kSteps = 1'000'000;
    const auto steps = static_cast<int64_t>(std::clamp(part, 0.f, 1.f) * kSteps);
    const auto perStep = quill::data::Decimal::Divide(coins, kSteps);
    const auto share = perStep ? quill::data::Decimal::Multiply(*perStep, steps) : std::nullopt;
    return share ? share->Truncate() : coins;
}

}  // namespace

void UIPopupFriendDetail::Start() {
    if (btn_gift) btn_gift->onClick += quill::engine::Callback<>::Bound(this, [this] { buttonClicked(btn_gift.Get()); });
}

void UIPopupFriendDetail::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFriendDetail> data) {
    GenericUIPopup::OnEnter(std::move(data));
    if (Data() == nullptr || Data()->data == nullptr) return;
    const std::shared_ptr<FriendData>& friendData = Data()->data;
    Play(friendData->isSentGift() ? kAnimSentGift : kAnimAttract);
    ShowAvatar(friendData);
    ShowPlain(txt_name, friendData->nickname);
    ShowPlain(txt_id, "ID: " + friendData->playerId);
    setCoinWithAnimation(kCoinCountSeconds);
    _uiStatisticsPart.Show(friendData->statistics);
}

void UIPopupFriendDetail::ShowAvatar(const std::shared_ptr<FriendData>& friendData) {
    quill::engine::GameObject* parent = iconPos ? iconPos->gameObject() : nullptr;
    if (auto* shown = Quillamor::Mgrs::WidgetMadeOnce(icon, world(), playerIconPrefab, parent, kIconSize, "friend detail icon"))
        shown->setupData(friendData, Quillamor::Mgrs::PlayerIconWidget::IconMode::IconOnly, false);
}

// Chips beyond 32 bits are counted too: they are read as the decimal they are.
void UIPopupFriendDetail::setCoinWithAnimation(float duration) {
    const std::optional<quill::data::Decimal> coins = quill::data::Decimal::Parse(Data()->data->chips);
    _coins = coins.value_or(quill::data::Decimal());
    _coinTimer = 0;
    _coinDuration = coins && duration > 0 ? duration : 0;
    ShowCoins(_coinDuration > 0 ? quill::data::Decimal() : _coins);
}

void UIPopupFriendDetail::FixedUpdate() {
    if (_coinDuration <= 0) return;
    _coinTimer += world().clock().fixedDeltaTime;
    if (_coinTimer >= _coinDuration) {
        _coinDuration = 0;
        return ShowCoins(_coins);
    }
    const quill::data::Decimal jitter = world().random().Range(0, kCoinJitter);
    const auto shown = quill::data::Decimal::Add(jitter, ShareOf(_coins, _coinTimer / _coinDuration));
    ShowCoins(shown ? std::min(*shown, _coins) : _coins);
}

void UIPopupFriendDetail::ShowCoins(const quill::data::Decimal& coins) {
    if (txt_coin) txt_coin->text = coins.ToStringN(0);
}

void UIPopupFriendDetail::buttonClicked(quill::ui::Button* button) {
    const std::shared_ptr<FriendData> friendData = Data() != nullptr ? Data()->data : nullptr;
    if (button == nullptr || button != btn_gift.Get() || friendData == nullptr || !_gift.CanSend(*friendData)) return;
    Play(kAnimOnClick);
    Quillamor::Events::PlayButtonClickSound();  // SlotMacPressBtnClip
    sendGift();
}

void UIPopupFriendDetail::sendGift() {
    _gift.Send(Data()->data, quill::engine::Callback<std::shared_ptr<Quillamor::Data::DataNode>>::Method(this, &UIPopupFriendDetail::giftResponse));
}

void UIPopupFriendDetail::giftResponse(std::shared_ptr<Quillamor::Data::DataNode> reply) {
    if (_gift.Answered(reply)) Play(kAnimSentGift);
}

void UIPopupFriendDetail::Play(const char* state) const {
    if (anim_gift) anim_gift->Play(state);
}

void UIPopupFriendDetail::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("playerIconPrefab", playerIconPrefab);
    v("iconPos", iconPos);
    v("anim_gift", anim_gift);
    v("btn_gift", btn_gift);
    v("txt_name", txt_name);
    v("txt_id", txt_id);
    v("txt_coin", txt_coin);
    _uiStatisticsPart.Fields(v);
}

}  // namespace Quillamor::UIs
