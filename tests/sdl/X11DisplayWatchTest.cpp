// A display lost under the window, with the X handlers' calls faked (there is
// no X server here; SDL's offscreen driver stands in for the window): an X
// error ends the run at the next frame with one line, and a broken
// connection runs the end of the run with its saves and exits with status 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/X11DisplayWatch.h"
#include "support/TempDir.h"

namespace {

using platform::X11DisplayWatch;

class X11DisplayWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::BackendOptions options;
        options.assetsRoot = PF_ASSETS_DIR;
        ASSERT_TRUE(m_backend.Start(options));
        ASSERT_TRUE(m_backend.BeginFrame(m_runtime));
    }
    void TearDown() override { X11DisplayWatch::Reset(); }

    platform::Runtime m_runtime;
    platform::SdlBackend m_backend;
};

TEST_F(X11DisplayWatchTest, AnXErrorEndsTheRunAtTheNextFrameWithOneLine) {
    platform::LogCapture log;
    for (int i = 0; i < 3; ++i) X11DisplayWatch::OnProtocolError(3);  // BadWindow, on every later call too
    EXPECT_FALSE(m_backend.BeginFrame(m_runtime));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("X error 3"));
}

TEST_F(X11DisplayWatchTest, ABrokenConnectionRunsTheEndOfTheRunAndExitsWithZero) {
    // Forked where it stands, so the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    pftest::TempDir dir("pf-x11");
    const std::string saved = dir / "saved.txt";
    m_runtime.aboutToEnd.AddListener([&] { std::ofstream(saved) << "saved"; });
    EXPECT_EXIT(X11DisplayWatch::OnConnectionLost(), ::testing::ExitedWithCode(0), "the connection to the display is lost");
    EXPECT_TRUE(std::filesystem::exists(saved)) << "the quit save ran before the exit";
}

}  // namespace
