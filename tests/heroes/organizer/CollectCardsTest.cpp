/*
 * Checks that the card collecting page passes the player on to the page named by the game finder
 * when there is nothing to show. It runs on a bare lobby with plain pages under virtual time,
 * where the fixture resets the global registries and managers before and after the test.
 */
#include "heroes/organizer/CollectCards.h"

#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "core/section/BaseSection.h"
#include "core/section/NamedRegistry.h"
#include "core/section/SectionManager.h"
#include "game/finder/GameFinder.h"
#include "game/manager/GameManager.h"
#include "heroes/organizer/OrganizerRegistration.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using PageRegistry = NamedRegistry<BasePage, BasePage::Config>;
using SectionRegistry = NamedRegistry<BaseSection, BaseSection::Config>;

class Lobby : public BaseSection {
 public:
  explicit Lobby(const Config& config) : BaseSection(config) { setDefaultPage("HomePage"); }
  void displaySection(Callback callback, Args params) override {
    // The base class has to do its work first; the section then reports itself displayed at once,
    // as it has no loading or animation to wait for.
    BaseSection::displaySection(std::move(callback), std::move(params));
    sectionDisplayed();
  }
};

class CollectCardsTest : public test::VirtualLoopTest {
 protected:
  CollectCardsTest() {
    AppManager::resetForTesting();
    SectionManager::resetForTesting();
    // Plain pages suffice as targets, because the test reads just their name and parameters.
    for (const char* name : {"HomePage", "SinglePlayPage"})
      PageRegistry::add(std::string(BasePage::kClassPrefix) + name,
                        [](const BasePage::Config& c) { return std::make_shared<BasePage>(c); });
    SectionRegistry::add(std::string(BaseSection::kClassPrefix) + "GamePage",
                         [](const BaseSection::Config& c) { return std::make_shared<Lobby>(c); });
    OrganizerRegistration::install();
    AppManager::managers().set<GameManager>(manager);
  }
  // Registries and managers are global, so entries left behind would reach the tests that follow.
  ~CollectCardsTest() override {
    PageRegistry::resetForTesting();
    SectionRegistry::resetForTesting();
    SectionManager::resetForTesting();
    AppManager::resetForTesting();
  }

  // Initialised before the constructor body runs, which already registers it.
  std::shared_ptr<GameManager> manager = GameManager::create();
};

TEST_F(CollectCardsTest, AfterABattleItGoesOnToTheReturnPageWithItsParameters) {
  auto finder = std::make_shared<GameFinder>();
  finder->returnToPageName = "SinglePlayPage";
  manager->setFinder(finder);
  SectionManager::moveToSection("GamePage");
  // Moves run on the loop, so time must pass before the section can be read.
  loop().advance(100ms);
  auto lobby = SectionManager::section();
  ASSERT_NE(lobby, nullptr);
  lobby->moveToPage(CollectCards::kName, Params{{"tab", "training"}});
  loop().advance(100ms);
  ASSERT_NE(lobby->page(), nullptr);
  EXPECT_EQ(lobby->page()->name(), "SinglePlayPage");
  EXPECT_EQ(lobby->page()->params().getString("tab"), "training");
  // If the page stayed in the history, stepping back would enter it again and be sent forward once
  // more.
  for (const auto& entry : lobby->pagesHistory()) EXPECT_NE(entry.name, CollectCards::kName);
}

}  // namespace
}  // namespace qv
