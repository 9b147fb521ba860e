#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace Quillamor::UIs {

// The icon of one casino a level unlocks.
class UIPopupLevelUp_InfoBoxPrefab_UnlockImage : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupLevelUp_InfoBoxPrefab_UnlockImage)
public:
    quill::engine::Ref<quill::ui::Image> _unlockCasinoImg;

    void Init(std::shared_ptr<quill::ui::Sprite> sprite) {
        if (_unlockCasinoImg) _unlockCasinoImg->sprite = std::move(sprite);
    }

    void Fields(quill::engine::FieldVisitor& v) override { v("_unlockCasinoImg", _unlockCasinoImg); }
};

}  // namespace Quillamor::UIs
