#pragma once

#include <vector>

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "server/records/game_product_reply.h"

namespace Quillamor::UIs {

// A coin package of the store's coins tab: the tab lights it (its animator plays "OnShow") and
// sparkles it (one of its star objects at a time). The purchase button derives it, so every
// package on the tab is a button.
class UIPopupStore_CoinsTab_BaseCoinItemPrefab : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupStore_CoinsTab_BaseCoinItemPrefab)
public:
    static constexpr const char* ANIAMTION_NAME = "OnShow";

    quill::engine::Ref<quill::anim::Animator> _lightAnimator;  // may be unset
    std::vector<quill::engine::ObjectRef> _starEffectObjs;     // may be empty

    // Nothing in the base: a package that shows a product binds it in its own Init.
    virtual void Init(const Quillamor::API::GameProductReply::IAPInfo& iapInfo) { (void)iapInfo; }

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_lightAnimator", _lightAnimator);
        v("_starEffectObjs", _starEffectObjs);
    }
};

}  // namespace Quillamor::UIs
