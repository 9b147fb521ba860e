#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapeRichText, EveryTagOpeningIsShownAsTyped) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    for (const Case& c : {Case{"Max", "Max"}, Case{"", ""}, Case{"a > b", "a > b"},
                          Case{"<b>Max</b>", "<noparse><</noparse>b>Max<noparse><</noparse>/b>"},
                          Case{"</noparse><color=red>", "<noparse><</noparse>/noparse><noparse><</noparse>color=red>"},
                          Case{"Zoë<", "Zoë<noparse><</noparse>"}}) {
        EXPECT_EQ(quill::ui::EscapeRichText(c.text), c.escaped) << c.text;
    }
}

}  // namespace
