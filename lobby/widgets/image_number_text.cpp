#include "lobby/widgets/image_number_text.h"

#include <algorithm>

#include "platform/engine/game_object.h"

void ImageNumberText::Fields(quill::engine::FieldVisitor& v) {
    v("background", background);
    v("textImg", textImg);
    v("textImageList", textImageList);
    v("defaultText", defaultText);
    v("_text", _text);
}

void ImageNumberText::SetText(const std::string& value) {
    auto match = std::find_if(textImageList.begin(), textImageList.end(), [&value](const TextImageData& entry) { return entry.symol == value; });
    if (value.empty() || match == textImageList.end()) return ShowEmpty();
    _text = value;
    if (quill::ui::Image* image = textImg.Get()) {
        image->sprite = match->imageSprite;
        image->gameObject()->SetActive(true);
    }
}

void ImageNumberText::ShowEmpty() {
    _text.clear();
    if (quill::ui::Image* image = textImg.Get()) image->gameObject()->SetActive(false);
}
