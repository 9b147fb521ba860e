#pragma once

#include "lobby/effects/game_resource_type.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/data/decimal.h"
#include "core/ties/resource_flight_ends.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"

class ResourceObject;

// A destination of flying icons (the coin box, the wheel button, the piggy bank, a progress bar):
// it pumps as each icon lands and shows the gained amount rising from it.
class ResourceCollector : public Quillamor::Effects::ResourceCollectorBase {
    QUILL_COMPONENT(ResourceCollector)
public:
    static constexpr int kAmountTextLayer = 29;

    quill::engine::ObjectRef pumpUpObject;
    float pumpupRate = 1.2f;
    quill::engine::Ref<UIElement_CountingText> countingText;
    GameResourceType type = GameResourceType::None;
    bool haveAmountText = true;
    quill::engine::ObjectRef collectPos;
    bool canMoveUpperLayer = true;
    quill::engine::Color dTextColor;
    quill::engine::ObjectRef amountDisplayPos;
    quill::engine::ObjectRef amountEndPos;
    float textMoveTime = 1.5f;

    // The landing point: `collectPos`, else the collector itself.
    quill::engine::GameObject* CollectPosition() const;
    bool CanMoveUpperLayer() const { return canMoveUpperLayer; }
    GameResourceType Type() const override { return type; }
    void SetType(GameResourceType value) override { type = value; }

    void collectResource(ResourceObject* res);
    quill::engine::Routine collectRes(quill::engine::Ref<ResourceObject> res);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void Land(ResourceObject* res);
    void createAmountText(const quill::data::Decimal& amount);
};
