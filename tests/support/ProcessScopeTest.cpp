// The process-wide state: a scope leaves nothing behind for the next test,
// and in Debug builds a use with no scope stops the program naming it.
#include <gtest/gtest.h>

#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/Guid.h"
#include "platform/Resources.h"
#include "platform/WallClock.h"
#include "platform/software/SimulatedAudio.h"
#include "support/TestScope.h"

using namespace platform;

TEST(ProcessScope, WhatATestSetsEndsWithTheTest) {
    static SimulatedAudio audio;
    static std::string firstGuid;
    // Two runs of the same steps: the second sees none of the first's settings.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(AudioDevice::Current(), nullptr);
        EXPECT_EQ(Resources::AssetsRoot(), "");
        EXPECT_NE(WallClock::NowUtcSeconds(), 1000);
        pftest::Scope().Audio(&audio).AssetsRoot("/nowhere").ClockNow(1000).RandomSeed(7);
        EXPECT_EQ(AudioDevice::Current(), &audio);
        EXPECT_EQ(Resources::AssetsRoot(), "/nowhere");
        EXPECT_EQ(WallClock::NowUtcSeconds(), 1000);
        const std::string guid = Guid::NewGuid().ToString();
        if (run == 0) firstGuid = guid;
        EXPECT_EQ(guid, firstGuid) << "the seed repeats the GUIDs";
        pftest::LeaveScope();
        pftest::Scope();  // a fresh one, as the next test gets
    }
}

TEST(ProcessScopeDeathTest, AUseWithoutAScopeStopsTheProgramWithItsName) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check is in Debug builds";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            pftest::LeaveScope();
            AudioDevice::Current();
        },
        "\"AudioDevice::Current\" used with no ProcessScope installed");
    EXPECT_DEATH(
        {
            pftest::LeaveScope();
            Files::PersistentDataPath();
        },
        "\"Files::PersistentDataPath\"");
#endif
}
