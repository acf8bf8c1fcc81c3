// Every test runs inside a fresh ProcessScope: the test programs' main (in
// TestMain.cpp) installs one before each test's fixture is made and removes
// it after the fixture is gone, so whatever a test sets process-wide (sound
// output, fonts, links, folders, seed, clock, log sink, input) ends with it.
// A fixture sets what it needs through the current scope, in one line:
//   pftest::Scope().AssetsRoot(dir).DataPath(dir + "/data").Audio(&m_audio);
#pragma once

#include "platform/ProcessScope.h"

namespace pftest {

// The scope of the test that is running.
platform::ProcessScope& Scope();

// Ends the running test's scope early. Only for the test that checks what a
// use of process-wide state without a scope does.
void LeaveScope();

}  // namespace pftest
