#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/widgets/image_number_text.h"
#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"

// The mega jackpot as a row of sprite characters showing the newest amount at once, right-aligned.
// It observes the mega-jackpot store itself. It takes its length from `textList` on its first
// frame, so an amount told before that fills the row with blanks until the next one.
class ImageTextHandler : public quill::engine::Component {
    QUILL_COMPONENT(ImageTextHandler)
public:
    std::vector<quill::engine::Ref<ImageNumberText>> textList;  // left to right
    int32_t lenght = 0;  // the number of cells, from the first frame on

    const std::string& text() const { return _text; }
    // Keeps the text and shows its last `lenght` characters.
    void SetText(const std::string& value);
    // Each cell from the last: the character `importString` has at its place when the text is
    // right-aligned in the row, or empty.
    virtual void setString(const std::string& importString);
    // The store's observer.
    void UpdateMegaJackpotAmtText(std::string megaJackpotAmtStr) { SetText(megaJackpotAmtStr); }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    quill::engine::Callback<std::string> Observer() {
        return quill::engine::Callback<std::string>::Method(this, &ImageTextHandler::UpdateMegaJackpotAmtText);
    }

    std::string _text;
    bool _isAddedCB = false;
};
