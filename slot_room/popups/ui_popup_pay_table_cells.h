#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/records/icons_detail_reply.h"

namespace Quillamor::UIs {

// A special symbol's cell of the pay table's first page: its picture, its kind's icon and the
// server's description.
class UIPopupPayTable_BigRectPrefab : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupPayTable_BigRectPrefab)
public:
    quill::engine::Ref<quill::ui::Image> _iconImg;
    quill::engine::Ref<quill::ui::Text> _iconText;
    quill::engine::Ref<quill::ui::Image> _iconTypeImg;

    void Init(const Quillamor::API::IconsDetailReply::IconDetail& detail);

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_iconImg", _iconImg);
        v("_iconText", _iconText);
        v("_iconTypeImg", _iconTypeImg);
    }
};

// A plain symbol's cell of the second page: its picture and what five, four, three and two of it
// on a line pay, as the server wrote them.
class UIPopupPayTable_SmallRectPrefab : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupPayTable_SmallRectPrefab)
public:
    quill::engine::Ref<quill::ui::Image> _iconImg;
    std::vector<quill::engine::Ref<quill::ui::Text>> _paylineFrequency;     // "5-", "4-", ...
    std::vector<quill::engine::Ref<quill::ui::Text>> _paylineRewardAmount;  // the pays, five of a kind first

    void Init(const Quillamor::API::IconsDetailReply::IconDetail& detail);

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_iconImg", _iconImg);
        v("_paylineFrequency", _paylineFrequency);
        v("_paylineRewardAmount", _paylineRewardAmount);
    }
};

}  // namespace Quillamor::UIs
