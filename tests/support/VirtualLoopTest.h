#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "platform/loop/Loop.h"

namespace qv::test {

using namespace std::chrono_literals;

// A test whose process-wide loop runs on a virtual clock: time moves only by loop().advance().
class VirtualLoopTest : public ::testing::Test {
 protected:
  VirtualLoopTest() : loop_(Loop::resetForTesting()) {}
  Loop& loop() { return loop_; }

 private:
  Loop& loop_;
};

}  // namespace qv::test
