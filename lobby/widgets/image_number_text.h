#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

// One character shown as a sprite of its character set; empty (the image hidden) for an empty
// text or a character the set has no sprite for.
class ImageNumberText : public quill::engine::Component {
    QUILL_COMPONENT(ImageNumberText)
public:
    struct TextImageData {
        std::string symol;  // the character
        std::shared_ptr<quill::ui::Sprite> imageSprite;
        void Fields(quill::engine::FieldVisitor& v) {
            v("symol", symol);
            v("imageSprite", imageSprite);
        }
    };

    quill::engine::Ref<quill::ui::Image> background;  // held
    quill::engine::Ref<quill::ui::Image> textImg;
    std::vector<TextImageData> textImageList;
    std::string defaultText;  // held

    const std::string& text() const { return _text; }
    void SetText(const std::string& value);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowEmpty();

    std::string _text;
};
