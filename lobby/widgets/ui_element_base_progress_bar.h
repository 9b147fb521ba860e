#pragma once

#include <string>

#include "platform/data/decimal.h"
#include "platform/ui/image.h"
#include "server/records/player_data.h"
#include "server/ties/player_progress_bar.h"

// A bar of the player's progress; the base does nothing, the level and VIP bars fill it in.
class UIElement_BaseProgressBar : public Quillamor::Mgrs::PlayerProgressBar {
public:
    void Init(const PlayerData&) override {}
    virtual void SetProgress(float /*fillAmount*/, int /*curLv*/) {}
    virtual void SetProgressText(const std::string& /*curAmtStr*/, const std::string& /*targetAmtStr*/) {}
    virtual void resetProgressBar() {}

protected:
    // Shows the fill image for a share above 0 and hides it otherwise; whether it shows. Nothing
    // (false) without an image.
    static bool ShowFill(quill::ui::Image* image, float fillAmount);
    // The share of the span gained, -1 when the span is 0 or less (the bar hides).
    static float FillOf(const std::string& amount, const std::string& levelStart, const std::string& levelEnd);
    // The amount gained within the level, and the level's span.
    static quill::data::Decimal Gained(const std::string& amount, const std::string& levelStart);
    static quill::data::Decimal Span(const std::string& levelStart, const std::string& levelEnd);
};
