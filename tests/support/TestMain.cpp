// main() of every test program: GoogleTest with a ProcessScope around each test.
#include <gtest/gtest.h>

#include <memory>

#include "support/TestScope.h"

namespace pftest {

namespace {

std::unique_ptr<platform::ProcessScope>& Current() {
    static std::unique_ptr<platform::ProcessScope> scope;
    return scope;
}

class ScopePerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Current() = std::make_unique<platform::ProcessScope>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { Current().reset(); }
};

}  // namespace

platform::ProcessScope& Scope() {
    if (!Current()) Current() = std::make_unique<platform::ProcessScope>();  // a suite's set-up, before its first test
    return *Current();
}

void LeaveScope() { Current().reset(); }

}  // namespace pftest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new pftest::ScopePerTest);
    return RUN_ALL_TESTS();
}
