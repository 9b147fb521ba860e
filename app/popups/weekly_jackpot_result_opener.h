#pragma once

#include "platform/engine/component.h"
#include "server/ties/weekly_jackpot_result_popup.h"

namespace Quillamor::App {

// Opens the weekly-jackpot result popup for the realtime channel once no other popup shows.
// Registers itself as the provider of `IWeeklyJackpotResultPopup` when created.
class WeeklyJackpotResultOpener : public quill::engine::Component, public Quillamor::Mgrs::IWeeklyJackpotResultPopup {
    QUILL_COMPONENT(WeeklyJackpotResultOpener)
public:
    void OpenWeeklyJackpotResult(const WeeklyJackpotResult& result) override;

protected:
    void Awake() override;
};

}  // namespace Quillamor::App
