/*
 * Opens the campaign page in the lobby with scripted server replies and checks its map, enemy
 * bubbles, quest list and completion notice. enemy() and map() build the reply rows,
 * openCampaign() shows the page and answers the map call, and the tests then act through taps,
 * pans and tab changes. Results are read from the page's own objects or, for outgoing calls, from
 * sentOf(). Replies and window changes take effect over time, so settle() has to run before the
 * final state is checked.
 */
#include "core/net/ServerLink.h"
#include "play/campaign/CampaignPage.h"

#include <gtest/gtest.h>

#include "../PlayHubTest.h"
#include "assets/images/ImageLibrary.h"
#include "core/store/RpcStore.h"
#include "game/GameRegistration.h"
#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignEnemy.h"
#include "game/campaign/Quest.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"
#include "platform/display/BitmapData.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "play/campaign/CampaignHero.h"
#include "play/campaign/CampaignQuest.h"
#include "play/campaign/CampaignWindow.h"
#include "play/campaign/enemy/CampaignEnemyPopup.h"
#include "play/campaign/enemy/EnemyEntry.h"
#include "play/campaign/enemy/LandmarkPopup.h"
#include "play/campaign/enemy/RandomEnemyPopup.h"
#include "play/campaign/map/MapPin.h"
#include "play/campaign/map/TentPin.h"
#include "play/campaign/map/WorldMapPanel.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/effects/SmallPreloader.h"
#include "ui/paging/PagingPanel.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/windows/TabbedWindow.h"

namespace qv::test {
namespace {

// The map reply and the image library must use the same path, or the map would not find the
// picture held for it.
constexpr const char* kPicture = "/data/world/map/test.jpg";

// Keys in extra replace or extend the defaults, so {{"boss", 1}} turns the row into a boss and
// leaves the rest as it is.
Json enemy(int id, int x, int y, Json extra = Json::object()) {
  Json row = {{"id", id},
              {"code", "e" + std::to_string(id)},
              {"name", "Enemy " + std::to_string(id)},
              {"level", 2},
              {"reward_gold", 10},
              {"reward_exp", 0},
              {"boss", 0},
              {"environment_id", 3},
              {"x", x},
              {"y", y}};
  row.update(extra);
  return row;
}

// One landmark is in every map, so it adds a pin even when all three enemy lists are empty. The
// code "nowhere" matches no landmark here and must not produce a pin.
Json map(Json quests, Json sides = Json::array(), Json randoms = Json::array()) {
  return {{"code", "test"},
          {"name", "Test Map"},
          {"image", kPicture},
          {"questLandmarkCodes", {{"northern_march", 1}, {"nowhere", 0}}},
          {"landmarks", Json::array({{{"id", 1},
                                      {"code", "northern_march"},
                                      {"name", "Northern\nMarch"},
                                      {"description", "Farms"},
                                      {"x", 300},
                                      {"y", 250},
                                      {"label_size", 20},
                                      {"label_x", 210},
                                      {"label_y", 150}}})},
          {"questEnemies", quests},
          {"sideQuestEnemies", sides},
          {"randomEnemies", randoms}};
}

// The campaign page on the play hub's fixture, with a map picture of 1800 by 1200 already held.
class CampaignPageTest : public PlayHubTest {
 protected:
  CampaignPageTest() {
    // The client's own finders for the campaign battles.
    GameRegistration::install();
    // The picture is in the library before any page opens, so the map can load without a fetch.
    // Its size of 1800 by 1200 is also what the expected map width and the pan limits are worked
    // out from.
    library = ImageLibrary::create();
    library->put(kPicture, BitmapData::create(1800, 1200));
    AppManager::managers().set<ImageLibrary>(library);
  }
  std::shared_ptr<CampaignPage> page() { return std::dynamic_pointer_cast<CampaignPage>(section()->page()); }
  // A null world leaves the map call unanswered, so that a test can fail it or answer it late.
  // Keys in campaign override the default row. A failed ASSERT in here returns only from this
  // helper, and the calling test carries on.
  void openCampaign(const Json& world, Json campaign = Json::object()) {
    Json row = {{"id", 1},
                {"code", "border_wars"},
                {"name", "Border Wars"},
                {"description", "%s rides out."},
                {"complete_description", "%s came home."},
                {"campaign_instance_id", 7001}};
    row.update(campaign);
    openInLobby("CampaignPage", Params{{"campaign", std::make_shared<Campaign>(row)},
                                       {"hero", std::make_shared<Hero>(hero(7))}});
    ASSERT_TRUE(page());
    if (!world.is_null()) {
      ASSERT_TRUE(answer("campaign:getCampaignMap", true, world));
    }
    settle();
  }
  std::shared_ptr<WorldMap> worldMap() { return page()->worldMap()->map(); }
  // The click is dispatched on the pin's skin itself, so a tap works wherever the pin lies, in
  // view or not. A missing pin or skin fails the assertion before it can be dereferenced.
  static void tap(MapPin* pin) {
    ASSERT_TRUE(pin && pin->skin());
    MouseEvent click(MouseEvent::kClick, true);
    pin->skin()->dispatchEvent(click);
  }

  std::shared_ptr<ImageLibrary> library;
};

TEST_F(CampaignPageTest, TheMapStacksItsPinsByYAndPlacesTheTentNearTheFirstQuestEnemy) {
  // The rows are deliberately out of order by y: 500, 300, 900 and 100, with the landmark at 250.
  // A stack kept in reply order would fail the sorted check below.
  openCampaign(map(Json::array({enemy(101, 700, 500), enemy(102, 900, 300)}),
                   Json::array({enemy(301, 400, 900, {{"boss", 1}})}),
                   Json::array({{{"id", 401}, {"x", 1000}, {"y", 100}}})));
  EXPECT_EQ(sentOf("campaign:getCampaignMap").back().data, Json({{"campaignId", 1}, {"heroId", 7}}));
  auto shown = worldMap();
  ASSERT_TRUE(shown->loaded());
  EXPECT_FALSE(shown->progress());
  EXPECT_EQ(shown->width(), 1800);
  std::vector<int> ys;
  for (auto* pin : shown->stacked()) ys.push_back(pin->y());
  EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
  EXPECT_EQ(shown->stacked().size(), 6u)
      << "two quest, one side-quest, one random enemy, a landmark and the tent";
  ASSERT_TRUE(shown->tentPin());
  // The tent's exact place is left open: x may be 550 to 850 and y 350 to 650, around enemy 101 at
  // 700, 500.
  EXPECT_LE(std::abs(shown->tentPin()->x() - 700), 150);
  EXPECT_LE(std::abs(shown->tentPin()->y() - 500), 150);
  // Added in that order, each pin lies above those higher on the map.
  auto container = shown->graphic();
  for (std::size_t i = 1; i < shown->stacked().size(); ++i)
    EXPECT_LT(container->getChildIndex(*shown->stacked()[i - 1]->skin()),
              container->getChildIndex(*shown->stacked()[i]->skin()));
  // With two quest enemies, questPin() gives the first in the reply, 101, although 102 lies higher
  // on the map.
  EXPECT_EQ(shown->questPin()->skin()->name(), "questPin101");
}

// The first view goes to the first quest enemy, else side-quest, else random enemy; with none the
// view stays where it was. The tip is queued in every case.
TEST_F(CampaignPageTest, TheFirstViewGoesToTheFirstEnemyOfTheFirstKindThereIs) {
  // (quest, side, random) -> the pin brought to the middle
  const std::vector<std::tuple<Json, Json, Json, std::optional<Point>>> cases = {
      {Json::array({enemy(101, 1000, 700)}), Json::array({enemy(301, 300, 300)}), Json::array(),
       Point{1000, 700}},
      {Json::array(), Json::array({enemy(301, 1200, 800)}), Json::array({enemy(401, 300, 300)}),
       Point{1200, 800}},
      {Json::array(), Json::array(), Json::array({enemy(401, 100, 100)}), Point{100, 100}},
      {Json::array(), Json::array(), Json::array(), std::nullopt},
  };
  for (const auto& [quests, sides, randoms, target] : cases) {
    openCampaign(map(quests, sides, randoms));
    auto frame = page()->worldMap();
    ASSERT_TRUE(worldMap()->loaded());
    const double vw = frame->viewWidth(), vh = frame->viewHeight();
    // The holder's offset runs from view - size, where the far edge shows, up to 0, where the near
    // edge does. In a view 800 wide, a target at x 1000 gives 400 - 1000 = -600, which is kept,
    // while one at 100 gives 300 and is clamped to 0. The fraction is cut first, since half of an
    // odd view size is not whole. The view must not exceed the map, as std::clamp needs its lower
    // bound at or below the upper.
    auto clamp = [](double v, double view, double size) {
      return std::clamp(std::trunc(v), view - size, 0.0);
    };
    const Point expected =
        target ? Point{clamp(vw / 2 - target->x, vw, 1800), clamp(vh / 2 - target->y, vh, 1200)}
               : Point{0, 0};
    EXPECT_EQ(frame->holderX(), expected.x);
    EXPECT_EQ(frame->holderY(), expected.y);
    // The tent belongs to the quest enemies: side-quest or random enemies alone give none.
    EXPECT_EQ(worldMap()->tentPin() != nullptr, !quests.empty());
    // Leaving the page makes the next row start from a newly opened one, with no view position
    // carried over.
    SectionManager::moveToPage("HomePage");
    settle();
  }
}

// One bubble of the map's group at a time; a second tap on the same pin opens nothing; the bubble
// follows the map as it pans and closes once its pin is off the stage.
TEST_F(CampaignPageTest, PinBubblesCloseTheirSiblingsAndFollowThePan) {
  // The random enemy sits near the lower right corner, so the later pan to 100, 100 takes its pin
  // far out of view.
  openCampaign(map(Json::array({enemy(101, 900, 600)}), Json::array({enemy(301, 700, 500)}),
                   Json::array({enemy(401, 1700, 1100)})));
  auto shown = worldMap();
  tap(shown->questPin());
  auto first = std::dynamic_pointer_cast<CampaignEnemyPopup>(shown->lastPopup());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->enemy()->id, 101);
  tap(shown->questPin());
  EXPECT_EQ(shown->lastPopup(), first) << "no second bubble on the same pin";
  tap(shown->sideQuestPin());
  settle();
  // Once settled, the bubble may be merely closed or already destroyed; either counts as gone.
  EXPECT_TRUE(first->destroyed() || first->closed());
  // Rows 101 and 301 differ only in id and position, so the different bubble class comes from the
  // list each enemy arrived in.
  EXPECT_TRUE(std::dynamic_pointer_cast<RandomEnemyPopup>(shown->lastPopup()))
      << "a side-quest enemy without a portrait";
  tap(shown->randomEnemyPin());
  auto popup = shown->lastPopup();
  ASSERT_TRUE(popup);
  // The position is read before the pan, because the same bubble object is moved rather than
  // replaced.
  const double before = popup->x();
  page()->worldMap()->panTo({1000, 700});
  EXPECT_NE(popup->x(), before);
  page()->worldMap()->panTo({100, 100});
  settle();
  EXPECT_TRUE(popup->destroyed() || popup->closed()) << "its pin went off the stage";
}

TEST_F(CampaignPageTest, AttackFromAQuestEnemysBubbleAsksForTheQuestBattleOfThatEnemy) {
  openCampaign(map(Json::array({enemy(101, 900, 600)})));
  tap(worldMap()->questPin());
  auto popup = std::dynamic_pointer_cast<CampaignEnemyPopup>(worldMap()->lastPopup());
  ASSERT_TRUE(popup);
  MouseEvent click(MouseEvent::kClick, true);
  popup->skinChild("attack")->dispatchEvent(click);
  settle();
  auto asked = sentOf("findCampaignQuestGame");
  ASSERT_EQ(asked.size(), 1u);
  // The default of 0 makes a missing key fail the comparison instead of throwing. The 3 is the
  // environment_id that enemy() puts in each row.
  EXPECT_EQ(asked[0].data.value("campaignEnemyId", 0), 101);
  EXPECT_EQ(asked[0].data.value("campaignId", 0), 1);
  EXPECT_EQ(asked[0].data.value("environmentId", 0), 3);
  // The manager must hold the campaign as well, not just have sent its id.
  ASSERT_TRUE(manager()->campaign);
  EXPECT_EQ(manager()->campaign->id, 1);
}

TEST_F(CampaignPageTest, AFailedMapLeavesAnEmptyFrameAndALateReplyAfterThePageIsGoneDoesNothing) {
  // With no reply yet the map shows its progress; the failure has to remove that without marking
  // the map as loaded.
  openCampaign(Json());
  ASSERT_TRUE(worldMap()->progress());
  answer("campaign:getCampaignMap", false);
  settle();
  EXPECT_FALSE(worldMap()->progress());
  EXPECT_FALSE(worldMap()->loaded());
  // The second visit leaves its call pending, moves away and only then answers, so the reply
  // arrives for a page no longer shown.
  openCampaign(Json());
  SectionManager::moveToPage("HomePage");
  settle();
  answer("campaign:getCampaignMap", true, map(Json::array({enemy(101, 900, 600)})));
  settle();
  EXPECT_EQ(pageName(), "HomePage");
  for (const auto& window : WindowManager::windows())
    EXPECT_FALSE(std::dynamic_pointer_cast<ProgressWindow>(window));
}

// The new-quest mark shows the count and, tapped, clears the server's marks and opens the quest
// list, which asks for the run's quests once and pages the epilogue, the quests and the prologue.
TEST_F(CampaignPageTest, TheNewQuestMarkOpensTheQuestListOfTheRun) {
  // The campaign is marked completed so that the list gets an epilogue; the map has no enemies
  // because only the hero column and the tabs matter here.
  openCampaign(map(Json::array()), {{"completed", 1}});
  ASSERT_TRUE(answer("campaign:getNewQuestsCount", true, {{"questCount", 3}}));
  auto column = page()->heroColumn();
  ASSERT_TRUE(column->newQuestsShown());
  // The count alone must not fetch the quests; that call waits until the list is opened.
  EXPECT_TRUE(sentOf("campaign:getHeroQuests").empty());
  MouseEvent click(MouseEvent::kClick, true);
  SkinParts::findObject(column->skin(), "newQuests.btn")->dispatchEvent(click);
  settle();
  EXPECT_FALSE(column->newQuestsShown());
  EXPECT_EQ(sentOf("campaign:removeQuestsNewFlags").size(), 1u);
  EXPECT_EQ(page()->tabs()->selectedTab(), "quests");
  ASSERT_EQ(sentOf("campaign:getHeroQuests").size(), 1u);
  // The call carries the id of the run, 7001, and not the campaign's own id, 1.
  EXPECT_EQ(sentOf("campaign:getHeroQuests").back().data, Json({{"campaignInstanceId", 7001}}));
  const Json quest = {{"id", 11},
                      {"name", "Burning Farms"},
                      {"description", "Find the raiders."},
                      {"reward_gold", 0},
                      {"reward_exp", 20},
                      {"completed", 0},
                      {"enemies", Json::array({enemy(101, 0, 0)})},
                      {"lockedEnemies", Json::array({enemy(103, 0, 0, {{"boss", 1}})})}};
  answer("campaign:getHeroQuests", true, Json::array({quest}));
  settle();
  EXPECT_EQ(page()->questStore()->getData().size(), 3u) << "the epilogue, the quest, the prologue";
  // The epilogue comes first, built from complete_description, and the prologue last, from
  // description; in both, %s becomes the hero's name.
  EXPECT_EQ(page()->questStore()->getData()[0]["description"], "Hero 7 came home.");
  EXPECT_EQ(page()->questStore()->getData()[2]["description"], "Hero 7 rides out.");
  // Going to the map and back shows the quest list a second time, yet the number of calls must
  // stay at one.
  page()->tabs()->selectTab("map");
  page()->tabs()->selectTab("quests");
  EXPECT_EQ(sentOf("campaign:getHeroQuests").size(), 1u) << "asked once a visit";
}

TEST_F(CampaignPageTest, AQuestPageShowsItsRewardsAndOpenEnemiesBeforeLockedOnes) {
  openCampaign(map(Json::array()));
  const Json quest = {{"id", 11},
                      {"name", "Burning Farms"},
                      {"description", "Find the raiders."},
                      {"complete_description", "Done."},
                      {"reward_gold", 0},
                      {"reward_exp", 20},
                      {"completed", 1},
                      {"enemies", Json::array({enemy(101, 0, 0)})},
                      {"lockedEnemies", Json::array({enemy(103, 0, 0, {{"boss", 1}})})}};
  // The entry is built straight from a row, without the list around it, so the test itself has to
  // give it a width before the layout.
  auto entry = std::dynamic_pointer_cast<CampaignQuest>(page()->entry(quest));
  ASSERT_TRUE(entry);
  entry->setWidth(600);
  entry->doLayoutTo(Sprite::create());
  // A completed quest puts its closing text first, then a blank line, the objectives label and the
  // original description.
  EXPECT_EQ(
      CampaignQuest::textOf(*entry->quest()),
      "Done.\n\n" + ClipUtil::languageText("campaign_quest_list_objectives_label") + "\nFind the raiders.");
  // A reward of 0 hides its part: gold is 0 and hidden, exp is 20 and shown.
  EXPECT_FALSE(SkinParts::findObject(entry->graphic(), "gold")->visible());
  EXPECT_TRUE(SkinParts::findObject(entry->graphic(), "exp")->visible());
  EXPECT_EQ(entry->graphic()->alpha(), 0.5);
  ASSERT_EQ(entry->rows().size(), 2u);
  EXPECT_FALSE(entry->rows()[0]->locked());
  EXPECT_TRUE(entry->rows()[1]->locked());
  EXPECT_EQ(entry->rows()[1]->skin()->currentFrame(), 2) << "a boss row";
  EXPECT_LT(entry->rows()[0]->skin()->y(), entry->rows()[1]->skin()->y());
  // There may be no preloader, one never rendered, or one already cleaned up; only a rendered one
  // still standing fails.
  EXPECT_FALSE(entry->preloader() && entry->preloader()->rendered() && !entry->preloader()->cleaned())
      << "no reward card, no spinner";
  // The entry was never handed to the page's list, so the test ends its life itself.
  entry->destroy();
}

TEST_F(CampaignPageTest, TheCompletedCampaignPushOpensTheCompletedNotice) {
  // The push as the tests' own driver delivers it: a live link before its sign-in would drop it.
  ServerLink::setConnection(nullptr);
  // The handler is called directly rather than through the Router, and the map is held in a local
  // so that the handler stays alive during the call. An unknown name makes at() throw, which fails
  // the test.
  auto handlers = Play::handlers();
  handlers.at("completeCampaign")({{"id", 1},
                                   {"name", "Border Wars"},
                                   {"complete_description", "%s holds the border."},
                                   {"completed", 1}});
  settle();
  auto window = std::dynamic_pointer_cast<CampaignWindow>(WindowManager::topModalWindow());
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->completed());
  EXPECT_EQ(window->campaign()->name, "Border Wars");
  // The key event goes to the app instance, not to the window, so the app's own handling of the
  // back key is what gets tested.
  KeyboardEvent back(KeyboardEvent::kKeyDown, KeyCode::kBack);
  AppManager::instance().dispatchEvent(back);
  settle();
  EXPECT_EQ(WindowManager::topModalWindow(), window) << "the back key leaves it open";
}

}  // namespace
}  // namespace qv::test
