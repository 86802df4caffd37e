#include "hud/closeup/CardCloseup.h"

#include <gtest/gtest.h>

#include "core/section/NamedRegistry.h"
#include "core/section/SectionManager.h"
#include "game/card/Card.h"
#include "hud/HudRegistration.h"
#include "ui/UiTestFixture.h"

namespace qv {
namespace {

class StillSection : public BaseSection {
 public:
  using BaseSection::BaseSection;
  void displaySection(Callback callback, Args params) override {
    BaseSection::displaySection(std::move(callback), std::move(params));
    sectionDisplayed();
  }
};

class CardCloseupTest : public test::UiTest {
 protected:
  CardCloseupTest() {
    SectionManager::resetForTesting();
    NamedRegistry<BaseSection, BaseSection::Config>::add(
        "quarvyn.section.Any",
        [](const BaseSection::Config& c) { return std::make_shared<StillSection>(c); });
  }
  ~CardCloseupTest() override {
    SectionManager::resetForTesting();
    NamedRegistry<BaseSection, BaseSection::Config>::resetForTesting();
  }
};

TEST_F(CardCloseupTest, ASectionChangeClosesEveryCloseUpOldestFirst) {
  HudRegistration::install();
  HudRegistration::install();  // once, however often it runs
  SectionManager::moveToSection("Any");
  advanceMs(100);
  std::vector<std::string> closed;
  auto first = CardCloseup::open({.card = std::make_shared<Card>(Json{{"name", "Fireball"}})});
  auto second = CardCloseup::open({.card = std::make_shared<Card>(Json{{"name", "Frost"}})});
  first->callbackManager().bind("onStartClose", Callback([&] { closed.push_back("Fireball"); }));
  second->callbackManager().bind("onStartClose", Callback([&] { closed.push_back("Frost"); }));
  EXPECT_EQ(CardCloseup::openCount(), 2u);
  SectionManager::moveToSection("Any");
  EXPECT_EQ(closed, (std::vector<std::string>{"Fireball", "Frost"}));
  EXPECT_EQ(CardCloseup::openCount(), 0u);
  advanceMs(1000);
  EXPECT_TRUE(first->destroyed());
}

}  // namespace
}  // namespace qv
