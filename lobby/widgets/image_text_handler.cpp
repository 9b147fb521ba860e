#include "lobby/widgets/image_text_handler.h"

#include "lobby/widgets/mega_jackpot_observation.h"

void ImageTextHandler::Fields(quill::engine::FieldVisitor& v) {
    v("textList", textList);
    v("lenght", lenght);
    v("_text", _text);
}

void ImageTextHandler::OnEnable() { Quillamor::UIs::AddMegaJackpotObserver(Observer(), _isAddedCB); }

void ImageTextHandler::Start() {
    lenght = static_cast<int32_t>(textList.size());
    Quillamor::UIs::AddMegaJackpotObserver(Observer(), _isAddedCB);
}

void ImageTextHandler::OnDisable() { Quillamor::UIs::RemoveMegaJackpotObserver(Observer(), _isAddedCB); }

void ImageTextHandler::SetText(const std::string& value) {
    _text = value;
    const size_t shown = lenght > 0 ? static_cast<size_t>(lenght) : 0;
    setString(value.size() > shown ? value.substr(value.size() - shown) : value);
}

void ImageTextHandler::setString(const std::string& importString) {
    const int length = static_cast<int>(importString.size());
    const int cells = static_cast<int>(textList.size());
    for (int i = cells - 1; i >= 0; --i) {
        const int at = length + i - cells;
        if (ImageNumberText* cell = textList[i].Get()) cell->SetText(at >= 0 ? importString.substr(at, 1) : "");
    }
}
