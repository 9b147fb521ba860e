#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// The special deal's countdown: days in "D1", hours, minutes and seconds in "D2", from the special
// sale's countdown while the component is enabled. The sale's end leaves the texts as they were.
class UIPopupStoreDeal_CountDownHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupStoreDeal_CountDownHandler)
public:
    quill::engine::Ref<quill::ui::Text> _dayTxt;
    quill::engine::Ref<quill::ui::Text> _hourTxt;
    quill::engine::Ref<quill::ui::Text> _minsTxt;
    quill::engine::Ref<quill::ui::Text> _secTxt;
    bool _isAddedCB = false;

    void UpdateCountDown(std::vector<int32_t> numbers, bool running);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void AddCB();
};

}  // namespace Quillamor::UIs
