/*
 * Opens the player profile page as a visitor and checks the buttons for befriending, challenging
 * and blocking, then the links that open profiles from text ids. openProfile() brings up the page
 * and answers its calls for public data, hero list and price, so a test starts from a loaded page.
 * Later steps act through the page's methods and read the result from button states, alert boxes,
 * chat commands and sent calls.
 */
#include <gtest/gtest.h>

#include "ProfileTest.h"
#include "game/hero/PurchaseHooks.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "heroes/profile/AddHeroButton.h"
#include "heroes/profile/PlayerProfile.h"
#include "heroes/profile/PlayerProfileHero.h"
#include "heroes/profile/ProfileLinks.h"
#include "ui/button/Button.h"

namespace qv::test {
namespace {

class PlayerProfileTest : public ProfileTest {
 protected:
  ~PlayerProfileTest() override { PurchaseHooks::hooks() = {}; }
  // The first call in a test has to open the GamePage section with the page and its parameters
  // nested inside; later calls just move to the page within it. The cast gives null if another
  // page ended up open, which is why callers assert the result.
  std::shared_ptr<PlayerProfile> openProfile(const Params& params, const Json& heroes) {
    if (SectionManager::sectionName() != "GamePage") {
      open("GamePage", Params{{"openPage", std::string(PlayerProfile::kName)},
                              {"openPageParams", std::make_shared<Params>(params)}});
    } else {
      SectionManager::moveToPage(PlayerProfile::kName, params);
      settle();
    }
    // The reply describes player 102 whatever userId was asked for, so tests that look at the user
    // should open 102.
    if (params.has("userId") && !sentOf("profile:getUserPublicData").empty())
      answer("profile:getUserPublicData", true,
             {{"id", 102},
              {"name", "bob"},
              {"first_name", "Bob"},
              {"last_name", ""},
              {"isFriend", friendly ? 1 : 0}});
    answer("profile:getHeroList", true, heroes);
    answer("market:getPrice", true, {{"price", 200}});
    settle();
    return std::dynamic_pointer_cast<PlayerProfile>(section()->page());
  }
  // Read while openProfile() answers, so it must be set before that call.
  bool friendly = false;
};

// Another player: the public data first, add friend only for a stranger, the challenge's call
// made once, a refusal warning and giving the button back, an offline player told so with the
// button left disabled; block asks first, unblock does not, and the label follows at once.
TEST_F(PlayerProfileTest, AnotherPlayersButtonsBefriendChallengeAndBlock) {
  useTexts({{"player_profile_block", "Block"},
            {"player_profile_unblock", "Unblock"},
            {"player_profile_challenge_user_offline", "Not online."},
            {"challenge_refused", "Refused."}});
  auto page = openProfile({{"userId", 102}}, Json::array({hero(7, {{"user_id", 102}})}));
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->own());
  EXPECT_EQ(sentOf("profile:getUserPublicData").back().data, Json({{"userId", 102}}));
  EXPECT_EQ(page->user()->name, "bob");
  EXPECT_FALSE(page->addHero());
  EXPECT_FALSE(page->tiles()[0]->canRemove());
  ASSERT_TRUE(page->button("addFriend"));
  page->addFriend();
  EXPECT_TRUE(page->button("addFriend")->disabled());
  EXPECT_EQ(chatCommands().back(), "addContact bob");

  auto challenge = page->button("challenge");
  ASSERT_TRUE(challenge && !challenge->disabled());
  page->challenge();
  EXPECT_TRUE(challenge->disabled());
  ASSERT_EQ(sentOf("chat:sendChallenge").size(), 1u);
  EXPECT_EQ(sentOf("chat:sendChallenge")[0].data, Json({{"userId", 102}, {"userName", "bob"}}));
  // A failed call gives the button back, while the successful reply below with isOnline false
  // leaves it disabled. Together they make the two sends counted at the end.
  answer("chat:sendChallenge", false, Json(), Json::array({"challenge_refused"}));
  EXPECT_EQ(topMessage(), "Refused.");
  EXPECT_FALSE(challenge->disabled()) << "a refused call challenged nobody";
  press(topBox()->okButton());
  page->challenge();
  answer("chat:sendChallenge", true, {{"isOnline", false}});
  EXPECT_EQ(topMessage(), "Not online.");
  EXPECT_TRUE(challenge->disabled());
  EXPECT_EQ(sentOf("chat:sendChallenge").size(), 2u);
  press(topBox()->okButton());
  settle();

  page->toggleBlock();
  ASSERT_TRUE(topBox());
  press(topBox()->okButton());
  EXPECT_TRUE(chat->isBlocked(102));
  // heading() is compared with the text key, not with the translated "Unblock". The label names
  // what the next press will do, so a blocked player shows the unblock key.
  EXPECT_EQ(page->button("block")->heading(), "player_profile_unblock");
  page->toggleBlock();
  EXPECT_FALSE(topBox()) << "unblocking asks nothing";
  EXPECT_FALSE(chat->isBlocked(102));
  EXPECT_EQ(page->button("block")->heading(), "player_profile_block");

  // A friend has no add-friend button; a running quick search disables the challenge at once.
  friendly = true;
  // Set before the page is opened, because the challenge button must already be disabled when the
  // page first shows.
  quickGame()->isSearching = true;
  page = openProfile({{"userId", 102}}, Json::array());
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->button("addFriend"));
  EXPECT_TRUE(page->button("challenge")->disabled());
  quickGame()->isSearching = false;
}

// A grid's link carries the row's id as text: only a whole number above 0 opens a profile.
TEST_F(PlayerProfileTest, GridLinksOpenOnlyForWholeIds) {
  ASSERT_TRUE(openProfile({{"userId", 102}}, Json::array()));
  const std::size_t asked = sentOf("profile:getUserPublicData").size();
  // Several of these begin with or contain a usable id, such as "102 or 1", so a parser that stops
  // at the first odd character would wrongly open 102. The last is a whole number too large for a
  // 32-bit int.
  for (const char* text : {"", "0", "-3", "7.5", "102 or 1", "<b>102</b>", "99999999999"}) {
    SCOPED_TRACE(text);
    ProfileLinks::openPlayer(text);
    ProfileLinks::openHero(text);
    settle();
    EXPECT_EQ(sentOf("profile:getUserPublicData").size(), asked);
    // openHero() sends no public data call that the count above would catch, so the unchanged page
    // name covers it.
    EXPECT_EQ(pageName(), PlayerProfile::kName);
  }
  // The accepted text is sent as the number 103, not as a string.
  ProfileLinks::openPlayer("103");
  settle();
  ASSERT_EQ(sentOf("profile:getUserPublicData").size(), asked + 1);
  EXPECT_EQ(sentOf("profile:getUserPublicData").back().data, Json({{"userId", 103}}));
}

}  // namespace
}  // namespace qv::test
