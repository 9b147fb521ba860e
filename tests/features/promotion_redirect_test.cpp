/*
 * Checks how a promotion's redirect code, which is text, becomes a popup type. The whole code,
 * apart from spaces around it, must be the number of a known type; a gap, a number out of range,
 * trailing characters, a word or an empty code gives None.
 */
#include <gtest/gtest.h>

#include "core/popups/pop_up_ui_type.h"
#include "features/offers/ui_popup_promotion.h"

using Quillamor::Mgrs::PopUpUIType;
using Quillamor::UIs::UIPopupPromotion;

TEST(PromotionRedirect, TheCodeNamesAPopupTypeOrNone) {
    struct Case {
        const char* redirectPageCode;
        PopUpUIType expected;
    } const cases[] = {
        {"8", PopUpUIType::Store},
        {" 8 ", PopUpUIType::Store},
        {"1", PopUpUIType::Profile_TabSetting},
        {"32", PopUpUIType::Promotion},
        {"33", PopUpUIType::FaceBookPromotion},
        {"36", PopUpUIType::facebookInvitePromotion},
        {"37", PopUpUIType::TournamentReward},
        {"", PopUpUIType::None},
        {"34", PopUpUIType::None},  // the one gap among the types
        {"0", PopUpUIType::None},
        {"38", PopUpUIType::None},
        {"-1", PopUpUIType::None},
        {"-2", PopUpUIType::None},
        {"8x", PopUpUIType::None},
        {"8.0", PopUpUIType::None},
        {"store", PopUpUIType::None},
        {"4294967304", PopUpUIType::None},  // 8 above 2^32: no wrapping round to the store
    };
    for (const Case& c : cases) {
        UIPopupPromotion::PromotionInfo info;
        info.redirectPageCode = c.redirectPageCode;
        // The quotes in the message make the empty code and the one padded with spaces visible
        // when a case fails.
        EXPECT_EQ(UIPopupPromotion::checkRedirectPageType(info), c.expected) << '"' << c.redirectPageCode << '"';
    }
}
