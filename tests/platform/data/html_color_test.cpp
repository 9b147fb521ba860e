#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/data/html_color.h"

namespace quill::data {
namespace {

TEST(HtmlColorTest, ReadsEveryFormAndRefusesTheRest) {
    struct Case {
        std::string text;
        std::optional<HtmlColor> colour;
    };
    const Case cases[] = {
        {"#FF0000", HtmlColor{1, 0, 0, 1}},
        {"#00ff0080", HtmlColor{0, 1, 0, 128 / 255.0f}},
        {"#00F", HtmlColor{0, 0, 1, 1}},
        {"#F008", HtmlColor{1, 0, 0, 136 / 255.0f}},
        {"#000000", HtmlColor{0, 0, 0, 1}},
        {"#XYZ", std::nullopt},
        {"#FF000", std::nullopt},    // five digits
        {"#FF00000", std::nullopt},  // seven digits, as an unset colour with its default "0000000" gives
        {"FF0000", std::nullopt},    // no "#"
        {"#", std::nullopt},
        {"", std::nullopt},
        {"#FF 000", std::nullopt},
        {"#+F0000", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryParseHtmlColor(c.text), c.colour);
        EXPECT_EQ(HtmlColorOrBlack(c.text), c.colour.value_or(HtmlColor{0, 0, 0, 1}));
    }
}

}  // namespace
}  // namespace quill::data
