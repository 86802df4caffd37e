#include "platform/sound/MixerLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/sound/AudioMixer.h"

namespace qv {
namespace {

// Read before main, whatever tests run first in the process: the program does not link it.
const bool kLoadedAtStart = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD) != nullptr;

TEST(MixerLibraryTest, TheSoundLibraryIsOpenedWithTheDeviceWithEveryFunction) {
  EXPECT_FALSE(kLoadedAtStart) << "not linked at the start";
  ASSERT_TRUE(AudioMixer::instance().device().isOpen());
  const MixerLibrary& mixer = MixerLibrary::instance();
  ASSERT_TRUE(mixer.loaded()) << mixer.error();
  EXPECT_GE(mixer.allocateChannels(-1), AudioDevice::kMixerChannels);
}

}  // namespace
}  // namespace qv
