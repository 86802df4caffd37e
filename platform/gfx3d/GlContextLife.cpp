/*
 * Numbers GL contexts from 1 upwards without reusing a number; end sets only the live one to 0.
 */
#include "platform/gfx3d/GlContextLife.h"

namespace qv {

namespace {
std::uint64_t lastGeneration = 0;
std::uint64_t liveGeneration = 0;
}  // namespace

std::uint64_t GlContextLife::current() {
  return liveGeneration;
}
void GlContextLife::begin() {
  liveGeneration = ++lastGeneration;
}
void GlContextLife::end() {
  liveGeneration = 0;
}

}  // namespace qv
