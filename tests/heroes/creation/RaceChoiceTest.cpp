/*
 * Drives the race and character choice pages from a scripted server reply to the page that a click
 * on a panel opens, then tests the picture fading on its own. The page tests open a page in the
 * lobby, feed the answer to its request, call settle() and read the panels, the window and the
 * parameters handed on. The fixture replaces the static random hook of RecordChoicePage, so the
 * fade intervals come from a list that the test sets. Time moves through advanceMs, which lets the
 * tests check a change to the millisecond.
 */
#include <gtest/gtest.h>

#include "HeroCreationTest.h"
#include "core/section/BaseSection.h"
#include "game/reference/Race.h"
#include "game/starter/TutorialGameStarter.h"
#include "heroes/creation/ChooseCharacterPage.h"
#include "heroes/creation/ChooseRace.h"
#include "heroes/creation/EditHero.h"
#include "heroes/creation/RaceAvatar.h"
#include "heroes/creation/RaceSelectPanel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/lobby/WelcomePage.h"
#include "shell/lobby/WelcomeWindow.h"
#include "ui/layout/Region.h"
#include "ui/windows/FullScreenWindow.h"

namespace qv::test {
namespace {

// Builds a reply row that serves for races and characters alike. Picture "a" is the main image and
// the names in more become the further images, so race(3, "orc", {"c", "d"}) gives three pictures.
// The code doubles as the name, which lets a test tell a translated name from the one sent.
Json race(int id, const std::string& code, std::vector<std::string> more) {
  Json images = Json::array();
  for (const auto& name : more) images.push_back({{"image", picturePath(name)}});
  return {{"id", id},
          {"code", code},
          {"name", code},
          {"description", "About " + code},
          {"image", picturePath("a")},
          {"images", images}};
}

class RaceChoiceTest : public HeroCreationTest {
 protected:
  RaceChoiceTest() {
    // Hands out spreads in turn and starts again at the end: {500, 2000} gives 500, 2000, 500 and
    // so on. The empty check comes first because the modulo would otherwise divide by zero.
    RecordChoicePage::random() = [this] { return spreads.empty() ? 0 : spreads[next++ % spreads.size()]; };
    openInLobby("HomePage");
  }
  // The hook is static and its lambda holds this fixture's address, so it has to be cleared before
  // the fixture goes.
  ~RaceChoiceTest() override { RecordChoicePage::random() = {}; }
  // Each panel's frame as "x width", in logical units.
  static std::vector<std::pair<double, double>> frames(RecordChoicePage& page) {
    std::vector<std::pair<double, double>> out;
    for (const auto& panel : page.panels()) {
      // The width is that of the frame around the panel, not of the panel itself. A parent that is
      // no Panel gives -1, so the list keeps one entry for each panel and the width checks fail on
      // the odd one.
      auto frame = std::dynamic_pointer_cast<Panel>(panel->parent());
      out.push_back(frame ? std::make_pair(frame->globalX(), frame->width()) : std::make_pair(-1.0, -1.0));
    }
    return out;
  }
  // Milliseconds added to the fixed 2 s between two fades; an empty list means no addition.
  std::vector<int> spreads;
  std::size_t next = 0;
};

TEST_F(RaceChoiceTest, RacesLoadBehindTheProgressWindowAndLineUpWithTheLastInTheCentre) {
  openInLobby(ChooseRace::kName);
  auto choice = page<ChooseRace>();
  ASSERT_TRUE(choice);
  EXPECT_TRUE(choice->loadingShown());
  ASSERT_TRUE(answer("race:getActiveRaces", true,
                     Json::array({race(1, "elf", {"b"}), race(2, "human", {}), race(3, "orc", {"c", "d"})})));
  // The panels are built after the reply has been handled, so the queued work must run before they
  // are read.
  settle();
  EXPECT_FALSE(choice->loadingShown());
  ASSERT_TRUE(std::dynamic_pointer_cast<FullScreenWindow>(choice->window()));
  const double stage = choice->window()->item()->width();
  const auto placed = frames(*choice);
  ASSERT_EQ(placed.size(), 3u);
  // A third each side by side from the left in the reply's order (less the gap between regions),
  // the last race in the rest.
  EXPECT_NEAR(placed[0].second, stage * 0.334 - 10, 2);
  EXPECT_NEAR(placed[1].second, stage * 0.334 - 10, 2);
  EXPECT_LT(placed[0].first, placed[1].first);
  EXPECT_LT(placed[1].first, placed[2].first);
  // On a stage 1000 wide the first two frames measure 334 - 10 = 324 and this one 1000 - 668 =
  // 332.
  EXPECT_NEAR(placed[2].second, stage - 2 * stage * 0.334, 2) << "the last race takes the rest";
  EXPECT_EQ(choice->panels()[2]->race()->name, "Orcs") << "translated from the races table";
  EXPECT_EQ(choice->panels()[2]->avatar()->pictureCount(), 3u);
  EXPECT_EQ(choice->panels()[1]->avatar()->pictureCount(), 1u);
}

TEST_F(RaceChoiceTest, ARaceWithFurtherPicturesLeadsToItsCharactersAndOneWithoutStraightToTheEditor) {
  struct Case {
    const char* what;
    Params opened;
    // Index of the clicked panel. The rows are numbered from 1 in the same order, so the id
    // expected further down is chosen + 1.
    int chosen;
    const char* page;
    const char* redirect;
  };
  const Case cases[] = {
      {"no parameters, pictures", {}, 0, ChooseCharacterPage::kName, ""},
      {"redirect, pictures", Params{{"redirectOnHeroCreate", "PlayPage"}}, 0, ChooseCharacterPage::kName,
       "PlayPage"},
      {"redirect, no pictures", Params{{"redirectOnHeroCreate", "PlayPage"}}, 1, EditHero::kName, "PlayPage"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openInLobby(ChooseRace::kName, c.opened);
    answer("race:getActiveRaces", true, Json::array({race(1, "elf", {"b"}), race(2, "human", {})}));
    settle();
    auto choice = page<ChooseRace>();
    ASSERT_TRUE(choice && choice->panels().size() == 2);
    choice->panels()[c.chosen]->click();
    settle();
    EXPECT_EQ(pageName(), c.page);
    const Params& handed = section()->page()->params();
    EXPECT_EQ(handed.getString("redirectOnHeroCreate", "absent"), c.redirect);
    ASSERT_TRUE(handed.getObject<Race>("race"));
    EXPECT_EQ(handed.getObject<Race>("race")->id, c.chosen + 1);
    // The player has picked a race but no character, so the key must be missing altogether; the
    // editor gets it when it is reached through the character page.
    EXPECT_FALSE(handed.has("characterId"));
    // Leaves the page, so that the next case opens the race choice anew and sends its own request.
    openInLobby("HomePage");
  }
}

// A new player who has started the tutorial and owns no hero creates one from the welcome page.
TEST_F(RaceChoiceTest, TheWelcomePagesThirdStepOpensTheRaceChoiceForThePlayPage) {
  openInLobby("WelcomePage");
  auto page = this->page<WelcomePage>();
  ASSERT_TRUE(page);
  auto welcome = std::dynamic_pointer_cast<WelcomeWindow>(page->window());
  ASSERT_TRUE(welcome);
  // The flag is static and outlives the test. It must be set before the third step is taken and
  // put back once the page has changed, or later tests would start with a begun tutorial.
  TutorialGameStarter::tutorialStarted = true;
  welcome->go(3);
  settle();
  TutorialGameStarter::tutorialStarted = false;
  EXPECT_EQ(pageName(), ChooseRace::kName);
  EXPECT_EQ(section()->page()->params().getString("redirectOnHeroCreate"), "PlayPage");
}

TEST_F(RaceChoiceTest, AFailedLoadShowsTheHeaderWithoutPanels) {
  openInLobby(ChooseRace::kName);
  // Success is false here, yet the page must still build its window and take the progress display
  // away.
  ASSERT_TRUE(answer("race:getActiveRaces", false));
  settle();
  auto choice = page<ChooseRace>();
  ASSERT_TRUE(choice && choice->window());
  EXPECT_TRUE(choice->panels().empty());
  EXPECT_FALSE(choice->loadingShown());
}

TEST_F(RaceChoiceTest, TheCharactersShareTheWidthAndHandTheRaceAndTheRedirectOn) {
  auto elves = std::make_shared<Race>(race(1, "elf", {"b"}));
  openInLobby(ChooseCharacterPage::kName,
              Params{{"race", elves}, {"redirectOnHeroCreate", "SinglePlayPage"}});
  auto sent = sentOf("character:getCharacters");
  ASSERT_EQ(sent.size(), 1u);
  // The character request carries the id of the race object passed in the parameters.
  EXPECT_EQ(sent[0].data["raceId"], 1);
  answer("character:getCharacters", true,
         Json::array({race(1, "elf_archer", {}), race(2, "elf_keeper", {})}));
  settle();
  auto choice = page<ChooseCharacterPage>();
  ASSERT_TRUE(choice && choice->panels().size() == 2);
  EXPECT_EQ(choice->panels()[0]->race()->name, "Elf Archer") << "translated from the characters table";
  const auto placed = frames(*choice);
  const double stage = choice->window()->item()->width();
  // The tolerance of 12 still accepts a half that is narrowed by a gap of 10 between the regions.
  EXPECT_NEAR(placed[0].second, stage / 2, 12) << "each a half";
  EXPECT_NEAR(placed[1].second, stage / 2, 12);
  EXPECT_LT(placed[0].first, placed[1].first);
  choice->panels()[1]->click();
  settle();
  EXPECT_EQ(pageName(), EditHero::kName);
  const Params& handed = section()->page()->params();
  EXPECT_EQ(handed.getInt("characterId"), 2);
  // Compares pointers: the editor must receive the very object that was passed in, not an equal
  // copy.
  EXPECT_EQ(handed.getObject<Race>("race"), elves);
  EXPECT_EQ(handed.getString("redirectOnHeroCreate"), "SinglePlayPage");
}

// Two pictures alternate at 2 s plus the random spread, each cross-fade lasting 2 s.
TEST_F(RaceChoiceTest, PicturesCrossFadeAtRandomIntervalsOfTwoToFourSeconds) {
  context().setAllowUIAnimations(true);
  // The first fade is due at 2000 + 500 = 2500 ms and the second 2000 + 2000 = 4000 ms after it.
  spreads = {500, 2000};
  auto holder = Sprite::create();
  RaceAvatar avatar(holder, std::make_shared<Race>(race(1, "elf", {"b"})), RecordChoicePage::random());
  avatar.doSize(200, 300);
  ASSERT_EQ(avatar.pictureCount(), 2u);
  const auto& pictures = avatar.pictures();
  EXPECT_TRUE(pictures[0]->visible());
  EXPECT_FALSE(pictures[1]->visible());
  EXPECT_GE(pictures[0]->width(), 200) << "each picture covers the box";
  EXPECT_GE(pictures[0]->height(), 300);
  // Stops one millisecond short of the first fade, so the next step of 1 ms proves the exact
  // moment.
  advanceMs(2499);
  EXPECT_EQ(avatar.shownIndex(), 0);
  advanceMs(1);
  EXPECT_EQ(avatar.shownIndex(), 1);
  EXPECT_TRUE(pictures[0]->visible() && pictures[1]->visible()) << "both show during the fade";
  advanceMs(1000);
  // Half of the 2 s fade has run. The bounds are loose, so the test does not depend on the easing
  // curve.
  EXPECT_GT(pictures[1]->alpha(), 0.1);
  EXPECT_LT(pictures[0]->alpha(), 0.9);
  advanceMs(1100);
  EXPECT_FALSE(pictures[0]->visible()) << "the outgoing picture is hidden after its 2 s";
  // The second interval is 2000 + 2000 ms from the first tick.
  advanceMs(4000 - 2100 - 1);
  EXPECT_EQ(avatar.shownIndex(), 1);
  advanceMs(1);
  EXPECT_EQ(avatar.shownIndex(), 0) << "from the last back to the first";
  avatar.destroy();
  // With the spreads repeating, a timer still alive would tick after 2500, 6500 and 9000 ms. Three
  // ticks would leave index 1 on show, so the 0 below does prove that it stopped.
  advanceMs(10000);
  EXPECT_EQ(avatar.shownIndex(), 0) << "destroyed: no more fades";
}

TEST_F(RaceChoiceTest, ARecordWithOnePictureHasNoTimerAndNamesItselfOnTheStripe) {
  auto holder = Sprite::create();
  RaceAvatar avatar(holder, std::make_shared<Race>(race(2, "human", {})), [] { return 0; });
  avatar.doSize(300, 400);
  // At a spread of 0 two pictures would have changed every 2 s, so this wait covers ten intervals.
  advanceMs(20000);
  EXPECT_EQ(avatar.shownIndex(), 0);
  EXPECT_EQ(avatar.nameField()->text(), "Humans");
  EXPECT_EQ(avatar.descriptionField()->text(), "Stubborn folk of keeps and harbours.");
  // The box is 400 high, so the description must leave at least 9.5 below it. The name has to end
  // above the description, with half a unit allowed for rounding.
  EXPECT_LE(avatar.descriptionField()->y() + avatar.descriptionField()->height(), 390.5);
  EXPECT_LE(avatar.nameField()->y() + avatar.nameField()->height(), avatar.descriptionField()->y() + 0.5);
}

}  // namespace
}  // namespace qv::test
