#include "lobby/widgets/mega_jackpot_counter.h"

#include <string>

#include "platform/engine/world.h"
#include "platform/data/general_number_text.h"

namespace {

using quill::data::Decimal;

Decimal DecimalOf(float seconds) { return Decimal::Parse(quill::data::GeneralNumberText(seconds)).value_or(Decimal()); }

// The digit a character of the amount's text shows: 0 for one that is no digit (a point).
int DigitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

void MegaJackpotCounter::Fields(quill::engine::FieldVisitor& v) {
    v("countList", countList);
    v("duration", duration);
    v("timer", timer);
}

void MegaJackpotCounter::setValue(const Decimal& amount) {
    if (amount != currAmount) currAmount = amount;
}

void MegaJackpotCounter::Climb(float dt) {
    if (currAmount == displayAmount || currAmount.IsNegative()) return;
    displayAmount = NextAmount(dt);
    timer += dt;
    if (timer < kRefreshEvery) return;
    timer = 0;
    StopRoutine(_refresh);
    _refresh = StartRoutine(Refresh());
}

// ceiling(display + gap × dt / duration) while the gap is above 200, else the target. A step
// that cannot be worked out (no duration, an overflow) reaches the target too.
Decimal MegaJackpotCounter::NextAmount(float dt) const {
    auto gap = Decimal::Subtract(currAmount, displayAmount);
    if (!gap || *gap <= Decimal(kJumpGap)) return currAmount;
    auto share = Decimal::Multiply(*gap, DecimalOf(dt));
    auto part = share ? Decimal::Divide(*share, DecimalOf(duration)) : std::nullopt;
    auto next = part ? Decimal::Add(displayAmount, *part) : std::nullopt;
    return next ? next->Ceiling() : currAmount;
}

quill::engine::Routine MegaJackpotCounter::Refresh() {
    const std::string digits = displayAmount.ToString();
    const int length = static_cast<int>(digits.size());
    const int cells = totalLength();
    for (int i = cells - 1; i >= 0; --i) {
        const int at = i + length - cells;
        const int digit = at >= 0 ? DigitOf(digits[at]) : -1;
        co_await quill::engine::WaitForSeconds{kCellDelay};
        MegaJackpotCounterString* cell = i < totalLength() ? countList[i].Get() : nullptr;
        if (cell != nullptr) cell->setNum(digit);
    }
}

void MegaJackpotCounter::FixedUpdate() { Climb(world().clock().fixedDeltaTime); }
