#include <gtest/gtest.h>

#include "tests/platform/ui/ui_fixture.h"

#include "platform/render/text_markup.h"

namespace quill::render {
namespace {

const Color kWhite{1, 1, 1, 1};

struct RunCase {
    const char* name;
    const char* text;
    bool rich;
    std::vector<TextRun> runs;
};

TextRun Plain(std::string text) { return {std::move(text), kWhite, 20}; }
TextRun Coloured(std::string text, Color color) { return {std::move(text), color, 20}; }

class TextRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(TextRuns, ReadTheMarkupARichLabelReads) {
    const RunCase& c = GetParam();
    EXPECT_EQ(ParseTextRuns(c.text, c.rich, kWhite, 20), c.runs);
}

TextRun Bold(std::string text) {
    TextRun run = Plain(std::move(text));
    run.bold = true;
    return run;
}

TextRun Sized(std::string text, int32_t size) {
    TextRun run = Plain(std::move(text));
    run.size = size;
    return run;
}

TextRun Break() {
    TextRun run = Plain("");
    run.lineBreak = true;
    return run;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextRuns,
    ::testing::Values(
        RunCase{"plain", "Play now", true, {Plain("Play now")}},
        RunCase{"colour by hex", "Win <color=#FF0000>big</color>!", true, {Plain("Win "), Coloured("big", {1, 0, 0, 1}), Plain("!")}},
        RunCase{"colour with alpha", "<color=#00FF0080>x</color>", true, {Coloured("x", {0, 1, 0, 128 / 255.0f})}},
        RunCase{"colour by name", "<color=yellow>gold</color>", true, {Coloured("gold", {1, 1, 0, 1})}},
        RunCase{"bold and size nest", "<b>a<size=30>b</size></b>c", true, {Bold("a"), [] { TextRun r = Bold("b"); r.size = 30; return r; }(), Plain("c")}},
        RunCase{"unclosed runs to the end", "<size=8>small", true, {Sized("small", 8)}},
        RunCase{"unknown tag shows as typed", "<blink>x</blink>", true, {Plain("<blink>x</blink>")}},
        RunCase{"bad colour shows as typed", "<color=#12>x", true, {Plain("<color=#12>x")}},
        RunCase{"a stray closing tag shows as typed", "a</b>", true, {Plain("a</b>")}},
        RunCase{"noparse keeps a name as typed", "<noparse><</noparse>b>Bob", true, {Plain("<b>Bob")}},
        RunCase{"not rich: markup shows", "<b>Bob</b>", false, {Plain("<b>Bob</b>")}},
        RunCase{"newlines break lines", "one\ntwo", true, {Plain("one"), Break(), Plain("two")}},
        RunCase{"a lone opening bracket", "1 < 2", true, {Plain("1 < 2")}}),
    CaseName<::testing::TestParamInfo<RunCase>>);

}  // namespace
}  // namespace quill::render
