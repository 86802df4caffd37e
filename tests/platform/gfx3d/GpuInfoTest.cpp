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

TEST(GpuInfoTest, WithoutAContextThereIsNoSupport) {
  auto info = GpuInfo::query();
  EXPECT_FALSE(info.supported);
  EXPECT_EQ(info.description(), "no GL context");
}

}  // namespace
}  // namespace qv
