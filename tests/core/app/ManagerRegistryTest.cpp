#include "core/app/ManagerRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(ManagerRegistry, CreatesInStartOrderAndKeepsInstalledInstances) {
  ManagerRegistry registry;
  std::vector<std::string> order;
  auto record = [&order](const char* name) {
    return [&order, name] {
      order.push_back(name);
      return nullptr;
    };
  };
  registry.tutorialManager.factory = record("tutorialManager");
  registry.gameManager.factory = record("gameManager");
  registry.quickGameFinder.factory = record("quickGameFinder");
  registry.gameLoader.factory = record("gameLoader");
  registry.soundManager.factory = record("soundManager");
  registry.gambleManager.factory = record("gambleManager");
  registry.createInStartOrder();
  EXPECT_EQ(order, (std::vector<std::string>{"gameManager", "gameLoader", "quickGameFinder",
                                             "tutorialManager", "soundManager", "gambleManager"}));
  EXPECT_FALSE(registry.dataRepository) << "a slot without a factory stays empty";
}

}  // namespace
}  // namespace qv
