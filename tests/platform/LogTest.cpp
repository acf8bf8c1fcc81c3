/*
 * Checks log capture: while a LogCapture lives it keeps lines from the sink set before it, and its
 * destruction gives that sink back.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Log, CaptureSeesLinesAndRestoresPreviousSink) {
    std::vector<std::string> outer;
    auto prev = Log::SetSink([&](LogLevel, const std::string& t) { outer.push_back(t); });
    {
        LogCapture cap;
        Log::Info("hello");
        Log::Error("bad thing");
        EXPECT_TRUE(cap.Contains("bad"));
        EXPECT_EQ(cap.ErrorCount(), 1);
        ASSERT_EQ(cap.Lines().size(), 2u);
    }
    Log::Info("after");
    Log::SetSink(std::move(prev));
    // Just "after" arrived; neither captured line leaked through.
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0], "after");
}
