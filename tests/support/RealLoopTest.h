#pragma once

#include <gtest/gtest.h>

#include "platform/loop/Loop.h"

namespace qv::test {

// A test that waits on real sockets or devices: its process-wide loop runs on the real clock,
// whatever loop an earlier test of the same program left behind.
class RealLoopTest : public ::testing::Test {
 protected:
  RealLoopTest() : loop_(Loop::startReal()) {}
  Loop& loop() { return loop_; }

 private:
  Loop& loop_;
};

}  // namespace qv::test
