/*
 * Checks that a mixer reset while the environment names an unusable SDL driver falls back to the
 * dummy one and still plays.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "SoundFixtures.h"
#include "platform/sound/AudioMixer.h"
#include "platform/sound/SoundChannel.h"

namespace qv::test {
namespace {

TEST(AudioDeviceTest, FallsBackToTheSilentDriverWhenTheChosenOneCannotOpen) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied, because setenv may invalidate the pointer from getenv.
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto& mixer = AudioMixer::resetForTesting();
  // Restored before the assertions, since a failing ASSERT returns early.
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(mixer.device().isOpen());
  EXPECT_EQ(mixer.device().driver(), "dummy");
  auto channel = tone(100)->play();
  ASSERT_TRUE(channel);
  EXPECT_TRUE(channel->playing());
}

}  // namespace
}  // namespace qv::test
