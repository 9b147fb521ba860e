#include "lobby/effects/resource_collector.h"

#include <string>

#include "core/debug/game_log.h"
#include "lobby/effects/placed_rect.h"
#include "lobby/effects/resource_object.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using quill::engine::Vec3;

namespace {
constexpr float kPumpUpTime = 0.05f;
constexpr float kPumpDownTime = 0.1f;
constexpr int kAmountFontSize = 36;
constexpr quill::engine::Vec2 kAmountBox{400, 60};
constexpr float kTextGrowTime = 0.2f;
constexpr float kTextSettleTime = 0.1f;
constexpr float kTextFadeTime = 0.5f;
constexpr float kTextLingerTime = 0.3f;
}  // namespace

quill::engine::GameObject* ResourceCollector::CollectPosition() const {
    return collectPos ? collectPos.Get() : gameObject();
}

void ResourceCollector::collectResource(ResourceObject* res) { StartRoutine(collectRes(res)); }

quill::engine::Routine ResourceCollector::collectRes(quill::engine::Ref<ResourceObject> res) {
    if (!res) co_return;
    if (res->Type() != type) {
        Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI,
                                 "Wrong Type [" + std::string(GameResourceTypeName(type)) + "] -> [" +
                                     std::string(GameResourceTypeName(res->Type())) + "]");
        world().Destroy(res->gameObject());
        co_return;
    }
    if (!pumpUpObject) {
        Land(res.Get());
        co_return;
    }
    quill::tween::Tween up = quill::tween::Scale(pumpUpObject.Get(), Vec3{pumpupRate, pumpupRate, 1}, kPumpUpTime);
    up.SetEase(quill::tween::Ease::InQuart);
    co_await quill::engine::WaitWhile{[up] { return up.IsActive(); }};
    if (res) Land(res.Get());
    if (pumpUpObject)
        quill::tween::Scale(pumpUpObject.Get(), Vec3{1, 1, 1}, kPumpDownTime).SetEase(quill::tween::Ease::OutQuart);
}

void ResourceCollector::Land(ResourceObject* res) {
    if (res->Amount() > quill::data::Decimal(0)) createAmountText(res->Amount());
    world().Destroy(res->gameObject());
}

void ResourceCollector::createAmountText(const quill::data::Decimal& amount) {
    if (!haveAmountText) return;
    if (!amountDisplayPos) {
        Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI,
                                 "No amount display place on " + gameObject()->name() + ": the gained amount is not shown");
        return;
    }
    quill::engine::GameObject* text = world().CreateObject("amountText", amountDisplayPos->parent());
    text->transform().localPosition = amountDisplayPos->transform().localPosition;
    text->transform().localScale = Vec3{0, 0, 0};
    text->AddComponent<quill::ui::RectTransform>()->sizeDelta = kAmountBox;
    Quillamor::Effects::KeepLocalPosition(*text);
    auto* layer = text->AddComponent<quill::ui::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = kAmountTextLayer;
    auto* label = text->AddComponent<quill::ui::Text>();
    label->text = "+" + amount.ToStringN(0);
    label->SetColor(dTextColor);
    label->alignment = quill::ui::TextAnchor::MiddleCenter;
    label->fontSize = kAmountFontSize;
    label->bestFit = true;
    label->richText = true;
    label->raycastTarget = false;  // decoration: taps reach the display under it

    const Vec3 end = amountEndPos ? amountEndPos->transform().localPosition : text->transform().localPosition;
    quill::tween::NewSequence(world())
        .Append(quill::tween::Scale(text, Vec3{1.3f, 1.3f, 1}, kTextGrowTime))
        .Append(quill::tween::Scale(text, 1.0f, kTextSettleTime))
        .Join(quill::tween::LocalMove(text, end, textMoveTime).SetEase(quill::tween::Ease::OutQuart).SetSnapping())
        .Append(quill::tween::Fade(label, 0, kTextFadeTime))
        .SetTarget(quill::engine::ObjectRef(text))
        .OnComplete([text = quill::engine::ObjectRef(text)] {
            if (text) text->world().Destroy(text.Get(), kTextLingerTime);
        });
}

void ResourceCollector::Fields(quill::engine::FieldVisitor& v) {
    v("pumpUpObject", pumpUpObject);
    v("pumpupRate", pumpupRate);
    v("countingText", countingText);
    v("type", type);
    v("haveAmountText", haveAmountText);
    v("collectPos", collectPos);
    v("canMoveUpperLayer", canMoveUpperLayer);
    v("dTextColor", dTextColor);
    v("amountDisplayPos", amountDisplayPos);
    v("amountEndPos", amountEndPos);
    v("textMoveTime", textMoveTime);
}
