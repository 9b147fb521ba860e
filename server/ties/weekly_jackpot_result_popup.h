#pragma once

class WeeklyJackpotResult;

namespace Quillamor::Mgrs {

// Provided (Frameworks::Provide) by what can open the weekly-jackpot result popup: asks for it with
// the result, to open as soon as no other popup shows.
class IWeeklyJackpotResultPopup {
public:
    virtual ~IWeeklyJackpotResultPopup() = default;
    virtual void OpenWeeklyJackpotResult(const WeeklyJackpotResult& result) = 0;
};

}  // namespace Quillamor::Mgrs
