#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayHubTest.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "game/manager/GameManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "ui/window/Window.h"
#include "ui/window/WindowPage.h"
#include "ui/window/WindowStack.h"

namespace qv::test {
namespace {

// Every object of the tree that answers a click, in display order, with the path of its names.
void collectTappable(const std::shared_ptr<DisplayObject>& object, const std::string& path,
                     std::vector<std::pair<std::string, std::shared_ptr<DisplayObject>>>& found) {
  if (!object || !object->visible()) return;
  auto interactive = std::dynamic_pointer_cast<InteractiveObject>(object);
  if (interactive && !interactive->mouseEnabled()) return;
  const std::string here = path + "/" + (object->name().empty() ? "?" : object->name());
  if (object->hasEventListener(MouseEvent::kClick.name())) found.emplace_back(here, object);
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object);
  if (!container || !container->mouseChildren()) return;
  for (int i = 0; i < container->numChildren(); ++i) collectTappable(container->getChildAt(i), here, found);
}

// Each page of the play hub, opened afresh for every button on it: a tap plays one click sound
// (or none, for a control that makes no sound), never two.
class ClickSoundsTest : public PlayHubTest {
 protected:
  std::vector<std::pair<std::string, std::shared_ptr<DisplayObject>>> openAndCollect(
      const std::string& page) {
    SectionManager::moveToPage(PageNames::kHomePage);
    settle();
    openInLobby(page);
    if (answer("profile:getHeroList", true, Json::array({hero(7), hero(8)}))) settle();
    sent();  // what opening sent is no tap's
    std::vector<std::pair<std::string, std::shared_ptr<DisplayObject>>> found;
    auto shown = std::dynamic_pointer_cast<WindowPage>(section() ? section()->page() : nullptr);
    if (shown && shown->window()) collectTappable(shown->window()->visual(), page, found);
    return found;
  }
  // What a tap opened (a message, a popup, a dialog) closes before the next tap.
  void closeOpenedWindows() {
    auto shown = std::dynamic_pointer_cast<WindowPage>(section() ? section()->page() : nullptr);
    for (const auto& window : WindowStack::current().openWindowsOf<Window>())
      if (!window->closed() && (!shown || window != shown->window())) window->close();
    settle();
  }
};

class ClickSoundsOnPageTest : public ClickSoundsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClickSoundsOnPageTest, EveryButtonClicksOncePerTap) {
  context().setStage(853, 480);
  manager()->updateHeroList(Json::array({hero(7), hero(8)}), true);
  const char* page = GetParam();
  const std::size_t count = openAndCollect(page).size();
  EXPECT_GT(count, 0u) << "the page shows something to tap";
  int sounding = 0;
  for (std::size_t i = 0; i < count; ++i) {
    manager()->setBattleHero(manager()->getHeroById(7));
    auto found = openAndCollect(page);
    if (i >= found.size()) break;
    const int before = context().clickSounds();
    MouseEvent click(MouseEvent::kClick, true);
    found[i].second->dispatchEvent(click);
    const int sounds = context().clickSounds() - before;
    EXPECT_LE(sounds, 1) << found[i].first;
    if (sounds == 1) ++sounding;
    // Every call the tap made is refused, so nothing waits on an answer that never comes.
    for (const auto& call : sent())
      if (call.rpcId != 0) reply(call, false);
    settle();
    if (auto quick = quickGame(); quick && quick->isSearching) quick->stopQuickGameSearch();
    closeOpenedWindows();
  }
  EXPECT_GT(sounding, 0) << "the walk reached the page's buttons";
}

INSTANTIATE_TEST_SUITE_P(PlayHub, ClickSoundsOnPageTest,
                         ::testing::Values(PageNames::kPlayPage, PageNames::kSinglePlayPage,
                                           PageNames::kQuickGamePage, PageNames::kChallengeGamePage,
                                           PageNames::kSlayTheBeastPage, PageNames::kTournamentPage),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace qv::test
