/*
 * Checks that nested captures each collect what is logged while they exist: the inner one holds
 * two lines, the outer one all four.
 */
#include "platform/engine/console.h"

#include <gtest/gtest.h>

using quill::engine::Console;
using quill::engine::ConsoleCapture;
using quill::engine::ConsoleLevel;

TEST(Console, CaptureKeepsLevelsAndNests) {
    ConsoleCapture outer;
    Console::Info("one");
    {
        ConsoleCapture inner;
        Console::Warning("two");
        Console::Error("three");
        ASSERT_EQ(inner.Lines().size(), 2u);
        EXPECT_EQ(inner.Lines()[0].level, ConsoleLevel::Warning);
        EXPECT_EQ(inner.Lines()[1].level, ConsoleLevel::Error);
    }
    Console::Info("four");
    EXPECT_EQ(outer.Text(), "one\ntwo\nthree\nfour\n");
    // The lines one, two and four contain an "o".
    EXPECT_EQ(outer.Count("o"), 3u);
}
