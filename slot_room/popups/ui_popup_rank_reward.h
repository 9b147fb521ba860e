#pragma once

#include <memory>
#include <string>

#include "core/popups/generic_ui_popup.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// Shows a rank on a reward popup: ranks 1 to 3 their own badge, any other rank (a text that is no
// number counts 0) the rank text as received over the badge for the rest.
struct RankBadge {
    quill::engine::Ref<quill::ui::Text> txt_rank;
    quill::engine::Ref<quill::ui::Image> img_rank;
    std::shared_ptr<quill::ui::Sprite> sp_1;
    std::shared_ptr<quill::ui::Sprite> sp_2;
    std::shared_ptr<quill::ui::Sprite> sp_3;
    std::shared_ptr<quill::ui::Sprite> sp_4_100;

    void Show(int32_t ranking, const std::string& rank) const;
    // The fields under the names the popups' templates give them.
    void Visit(quill::engine::FieldVisitor& v);
};

// The two ranking rewards (the room tournament's and the weekly jackpot's): the rank's badge and
// the coins won, and a first close that is deferred while the reward is redeemed (`redeemCoins`,
// which closes for real once it is done). A close asked for once the first has begun closes at once.
template <class T>
class UIPopupRankReward : public GenericUIPopup<T> {
    using Base = GenericUIPopup<T>;

public:
    quill::engine::Ref<quill::ui::Text> txt_coinAmount;
    RankBadge badge;
    bool isTimerWork = false;  // the first close is still to come

    void OnEnter(std::shared_ptr<T> data) override {
        Base::OnEnter(std::move(data));
        const auto& record = this->Data();
        if (record) badge.Show(record->Ranking(), record->rank);
        if (txt_coinAmount && record) txt_coinAmount->text = CoinText(*record);
        isTimerWork = true;
    }

    void OnExit() override {
        if (!isTimerWork) {
            Base::OnExit();
            return;
        }
        isTimerWork = false;
        redeemCoins();
    }

    void Fields(quill::engine::FieldVisitor& v) override {
        Base::Fields(v);
        v("txt_coinAmount", txt_coinAmount);
        badge.Visit(v);
    }

    virtual void redeemCoins() = 0;

protected:
    virtual std::string CoinText(const T& record) const = 0;
    // The close the first one deferred.
    void CloseNow() { Base::OnExit(); }
};

}  // namespace Quillamor::UIs
