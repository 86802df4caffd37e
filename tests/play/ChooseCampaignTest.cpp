/*
 * Checks the page where a hero picks a campaign: the list it loads, and what the server's answer
 * to a start leads to. openWithCampaigns() opens the page for hero 7 and feeds it rows; a test
 * then taps a tile or calls choose() with a campaign from pick(), and answers the start call. The
 * campaign's instance id links the steps, as it tells a run under way from a new one and takes the
 * id of a run just started.
 */
#include "play/campaign/ChooseCampaign.h"

#include <gtest/gtest.h>

#include "PlayHubTest.h"
#include "game/campaign/Campaign.h"
#include "game/records/Hero.h"
#include "platform/display/SimpleButton.h"
#include "play/campaign/CampaignWindow.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/interaction/InteractivePanel.h"
#include "ui/layout/MatrixLayout.h"

namespace qv::test {
namespace {

class ChooseCampaignTest : public PlayHubTest {
 protected:
  std::shared_ptr<ChooseCampaign> page() {
    return std::dynamic_pointer_cast<ChooseCampaign>(section()->page());
  }
  void openWithCampaigns(const Json& rows) {
    auto chosen = std::make_shared<Hero>(hero(7));
    openInLobby("ChooseCampaign", Params{{"hero", chosen}});
    ASSERT_TRUE(answer("campaign:getHeroCampaigns", true, rows));
    settle();
    ASSERT_TRUE(page());
  }
  // Campaign 1 has instance id 0, meaning no run yet; campaign 2 is already under way as run 4.
  static Json campaigns() {
    return Json::array({{{"id", 1}, {"name", "Border Wars"}, {"campaign_instance_id", 0}},
                        {{"id", 2}, {"name", "Shadow of the Crypt"}, {"campaign_instance_id", 4}}});
  }
  // The test keeps the very object it passes to choose(), so it can read the instance id after the
  // reply. The index must lie within the loaded rows.
  std::shared_ptr<Campaign> pick(int index) {
    return std::make_shared<Campaign>(page()->campaignRows()[index]);
  }
};

TEST_F(ChooseCampaignTest, ListsTheHerosCampaignsAndAnEmptyOrFailedListShowsAnEmptyGrid) {
  openWithCampaigns(campaigns());
  EXPECT_EQ(sentOf("campaign:getHeroCampaigns").back().data, Json({{"heroId", 7}}));
  EXPECT_EQ(page()->grid()->length(), 2);
  SectionManager::moveToPage("HomePage");
  settle();
  auto chosen = std::make_shared<Hero>(hero(7));
  openInLobby("ChooseCampaign", Params{{"hero", chosen}});
  // The call is refused, yet the page must still build its grid, with length 0, instead of leaving
  // it null.
  answer("campaign:getHeroCampaigns", false);
  settle();
  ASSERT_TRUE(page() && page()->grid());
  EXPECT_EQ(page()->grid()->length(), 0);
}

// A run under way opens the campaign page at once; a new run is announced first and opens it on
// OK; a refused start leaves the player on the choice.
TEST_F(ChooseCampaignTest, TheStartReplyDecidesWhatOpens) {
  openWithCampaigns(campaigns());
  ASSERT_EQ(page()->grid()->length(), 2);
  auto tile = std::dynamic_pointer_cast<InteractivePanel>(page()->grid()->items().front());
  ASSERT_TRUE(tile);
  // The click goes to the tile's interaction clip, so this first start covers the path from tile
  // to server call; the later ones enter at choose().
  MouseEvent press(MouseEvent::kClick, true);
  tile->interactionClip()->dispatchEvent(press);
  ASSERT_FALSE(sentOf("campaign:startCampaign").empty());
  EXPECT_EQ(sentOf("campaign:startCampaign").back().data, Json({{"heroId", 7}, {"campaignId", 1}}));
  answer("campaign:startCampaign", false);
  settle();
  EXPECT_EQ(pageName(), "ChooseCampaign");

  auto fresh = pick(0);
  page()->choose(fresh);
  // The reply's 7001 is written into the chosen campaign at once, but the page stays until OK is
  // pressed in the announcement.
  answer("campaign:startCampaign", true, {{"started", 7001}});
  settle();
  EXPECT_EQ(fresh->campaign_instance_id, 7001);
  EXPECT_EQ(pageName(), "ChooseCampaign");
  auto box = page()->announcement();
  ASSERT_TRUE(box);
  MouseEvent click(MouseEvent::kClick, true);
  box->part("ok")->dispatchEvent(click);
  settle();
  EXPECT_EQ(pageName(), "CampaignPage");

  // The campaign page has taken over by now, so the choice is opened again and its new list
  // request answered before pick() can read rows.
  SectionManager::moveToPage("ChooseCampaign", Params{{"hero", std::make_shared<Hero>(hero(7))}});
  settle();
  ASSERT_TRUE(answer("campaign:getHeroCampaigns", true, campaigns()));
  settle();
  auto underWay = pick(1);
  page()->choose(underWay);
  // A started value of 0 brings no new run: the campaign keeps instance id 4 and its page opens
  // without an announcement.
  answer("campaign:startCampaign", true, {{"started", 0}});
  settle();
  EXPECT_EQ(pageName(), "CampaignPage");
  EXPECT_EQ(underWay->campaign_instance_id, 4);
}

}  // namespace
}  // namespace qv::test
