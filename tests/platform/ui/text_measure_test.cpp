#include "platform/ui/text_measure.h"

#include <gtest/gtest.h>

namespace {

// Characters, not bytes, advance the measure, and markup counts as the characters it shows.
TEST(PreferredWidth, EachCharacterAdvancesItsShareOfTheFontSize) {
    struct Case {
        const char* text;
        int fontSize;
        int characters;
    };
    for (const Case& c : {Case{"", 40, 0}, Case{"Max", 40, 3}, Case{"Zoë Ärger", 20, 9}, Case{"名前", 30, 2}, Case{"<b>B</b>", 10, 8},
                          Case{"\xC3", 10, 1}}) {
        quill::ui::Text label;
        label.text = c.text;
        label.fontSize = c.fontSize;
        EXPECT_FLOAT_EQ(quill::ui::PreferredWidth(label), c.characters * c.fontSize * quill::ui::kHeadlessAdvancePerFontSize) << c.text;
    }
}

}  // namespace
