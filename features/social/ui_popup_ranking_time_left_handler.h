#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// The time left in the ranking week, from the ranking store's countdown while the component is
// enabled; hidden once the week has ended.
class UIPopupRanking_TimeLeftHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupRanking_TimeLeftHandler)
public:
    bool _isAddedCB = false;
    quill::engine::Ref<quill::ui::Text> _countDownText;

    void UpdateCountDownText(std::string text, bool isProgress);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void AddCB();
};

}  // namespace Quillamor::UIs
