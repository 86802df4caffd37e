#include <gtest/gtest.h>

#include "platform/skin/SkinLibrary.h"

namespace qv {
namespace {

std::string joined(const std::vector<std::string>& errors) {
  std::string text;
  for (const auto& error : errors) text += error + "\n";
  return text;
}

// Every packaged skin loads, passes its contract and refers only to skins and theme entries that exist.
TEST(SkinDataTest, EveryPackagedSkinLoads) {
  auto result = SkinLibrary::loadDirectory(std::string(QUARVYN_SOURCE_DIR) + "/data/skins");
  ASSERT_TRUE(result.library) << joined(result.errors);
  EXPECT_GT(result.library->names().size(), 40u);
}

}  // namespace
}  // namespace qv
