#pragma once

#include <gtest/gtest.h>

#include "core/net/ServerLink.h"
#include "platform/loop/Loop.h"

namespace qv::test {

// A test that talks to a live test server runs on the real clock, whichever test ran before it in
// the process. The link's HTTP client of an earlier test is bound to the loop being replaced, so it
// goes first.
inline Loop& startRealLoopForServer() {
  ServerLink::resetForTesting();
  return Loop::startReal();
}

// The same as a base, so the fixture's own members are made on the real loop.
class LiveServerTest : public ::testing::Test {
 protected:
  LiveServerTest() { startRealLoopForServer(); }
};

}  // namespace qv::test
