#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/records/special_promotion_reply.h"
#include "server/state/countdown_anchor.h"

namespace Quillamor::Mgrs {

// The special sale: whether one runs, and its countdown on the universal clock, told every frame
// to the lobby's buy button (as text) and the special-deal popup (as numbers).
class GameMgr_SpecialPromotionHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_SpecialPromotionHandler)
public:
    enum class SpecialPromotionStatus { None = 0, Normal = 1, SpecialSale = 2 };
    using CountDownConfig = CountdownAnchor;
    using CBWithPlayerSpecialPromotionStatus = quill::engine::Delegate<SpecialPromotionStatus>;
    using TextObserver = quill::engine::Callback<std::string, bool>;
    using NumbersObserver = quill::engine::Callback<std::vector<int32_t>, bool>;
    using StatusObserver = quill::engine::Callback<SpecialPromotionStatus>;

    CountDownConfig _countDownConfig;
    SpecialPromotionStatus _spStatus = SpecialPromotionStatus::None;  // None only before the first reply
    CBWithStringNBool _countDownCB;
    CBWithIntArrayNBool _countDownCBWithIntArry;
    CBWithPlayerSpecialPromotionStatus _statusUpdateCB;
    std::shared_ptr<Quillamor::API::SpecialPromotionReply::ResponseData> _specialPromotionlInfo;
    bool _isInitized = false;  // some data has arrived

    // Keeps the reply, anchors its countdown and tells the status observers whether a sale runs.
    void InitSpecialPromotionInfo(std::shared_ptr<Quillamor::API::SpecialPromotionReply::ResponseData> reply);

    void AddCountDownCB(const TextObserver& observer) { _countDownCB += observer; }
    void RemoveCountDownCB(const TextObserver& observer) { _countDownCB -= observer; }
    // The numbers are [days, hours within the day, minutes, seconds]; the end of the sale comes
    // with an empty array and false.
    void AddCountDownCBWithIntArray(const NumbersObserver& observer) { _countDownCBWithIntArry += observer; }
    void RemoveCountDownCBWithIntArray(const NumbersObserver& observer) { _countDownCBWithIntArry -= observer; }
    void AddUpdateSPStatusCB(const StatusObserver& observer) { _statusUpdateCB += observer; }
    void RemoveUpdateSPStatusCB(const StatusObserver& observer) { _statusUpdateCB -= observer; }

protected:
    // While a sale runs: its countdown, or its end once (the status turns Normal).
    void Update() override;

private:
    void StoreCurrentDateTime();
    void SetSpecialSaleStatus();
    void EndSpecialSale();
};

}  // namespace Quillamor::Mgrs
