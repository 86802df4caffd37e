/*
 * Checks how driver texts are turned into a verdict on GL support and software rendering. The live
 * query runs against whatever driver the headless window gets, so it compares the answer's parts
 * with one another, while describe() is fed fixed texts and needs no window.
 */
#include "platform/gfx3d/GpuInfo.h"

#include <gtest/gtest.h>

#include "support/HeadlessGl.h"

namespace qv {
namespace {

TEST(GpuInfoTest, TheDriverDescribesItselfAndASoftwareOneSaysSo) {
  auto window = test::makeHeadlessWindow(16, 16);
  ASSERT_TRUE(window);
  auto info = GpuInfo::query();
  EXPECT_TRUE(info.supported);
  EXPECT_FALSE(info.renderer.empty());
  auto description = info.description();
  EXPECT_NE(description.find(info.version), std::string::npos);
  EXPECT_NE(description.find(info.renderer), std::string::npos);
  // Both sides are booleans: the word must appear for a software driver and be absent for a
  // hardware one.
  EXPECT_EQ(description.find("software") != std::string::npos, info.software) << description;
  if (info.renderer.find("llvmpipe") != std::string::npos) {
    EXPECT_TRUE(info.software);
  }
}

TEST(GpuInfoTest, SoftwareRenderersAreRecognisedByName) {
  for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "SWRAST"})
    EXPECT_TRUE(GpuInfo::isSoftwareRenderer(name)) << name;
  for (const char* name : {"Mali-G78", "AMD Radeon RX 6600", "Mesa Intel(R) UHD Graphics 620"})
    EXPECT_FALSE(GpuInfo::isSoftwareRenderer(name)) << name;
}

TEST(GpuInfoTest, SupportIsJudgedByTheDriversOwnVersionText) {
  struct Case {
    const char* version;
    const char* renderer;
    bool supported;
    bool software;
  };
  // The first number in the text decides, not a later one: "2.1 Metal - 76.3" is refused. ES
  // passes here from 3.0, while desktop GL passes at 3.3 and fails at 3.1. Support and software
  // are judged apart, so softpipe with ES 1.1 is software yet unsupported.
  const Case cases[] = {
      {"OpenGL ES 3.2 Mesa 22.3.6", "llvmpipe (LLVM 15.0.6, 256 bits)", true, true},
      {"OpenGL ES 3.0 V@415.0 (GIT@663be55, I724753c5e3) (Date:04/07/20)", "Adreno (TM) 610", true, false},
      {"OpenGL ES 2.0 build 1.13@4743613", "PowerVR SGX 544MP", false, false},
      {"OpenGL ES-CM 1.1 Mesa 22.3.6", "softpipe", false, true},
      {"4.6.0 NVIDIA 535.54.03", "NVIDIA GeForce RTX 3060/PCIe/SSE2", true, false},
      {"3.3 (Core Profile) Mesa 22.3.6", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true, false},
      {"3.1 Mesa 21.0.3", "Mesa DRI Intel(R) HD Graphics 3000", false, false},
      {"2.1 Metal - 76.3", "Apple M1", false, false},
      {"", "", false, false},
      {"garbage", "Mali-G78", false, false},
  };
  for (const auto& c : cases) {
    // describe() takes the renderer before the version, the reverse of the order in Case; swapped
    // strings would still compile.
    auto info = GpuInfo::describe("Vendor", c.renderer, c.version);
    EXPECT_EQ(info.supported, c.supported) << c.version;
    EXPECT_EQ(info.software, c.software) << c.renderer;
    EXPECT_EQ(info.vendor, "Vendor");
  }
}

TEST(GpuInfoTest, WithoutAContextThereIsNoSupport) {
  // This test makes no window, so no context may be left current by an earlier one.
  auto info = GpuInfo::query();
  EXPECT_FALSE(info.supported);
  EXPECT_EQ(info.description(), "no GL context");
}

}  // namespace
}  // namespace qv
