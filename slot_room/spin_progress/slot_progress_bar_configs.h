#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/field_visitor.h"
#include "platform/ui/sprite.h"

// Configuration assets a bar's layout may keep its thresholds in; the bar reads its handlers'
// own fields, not these.
class BaseSlotProgressBarConfig : public quill::engine::Asset {
public:
    using Asset::Asset;
};

class SlotProgressBarConfig_SwapeSprite : public BaseSlotProgressBarConfig {
public:
    struct SwapeImgSetting {
        float _progressValue = 0;
        std::shared_ptr<quill::ui::Sprite> _progressSprite;
        void Fields(quill::engine::FieldVisitor& v) {
            v("_progressValue", _progressValue);
            v("_progressSprite", _progressSprite);
        }
    };

    using BaseSlotProgressBarConfig::BaseSlotProgressBarConfig;
    std::vector<SwapeImgSetting> _swapeImgSetting;
};
