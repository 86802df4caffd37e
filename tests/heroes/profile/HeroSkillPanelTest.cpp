/*
 * Takes one skill row through a training: counting down, asking the server whether it has ended,
 * being refused, confirmed or destroyed, and being paid for in gold or credits. row() builds the
 * panel over a fresh hero, the inherited answer() plays the server, and minute() moves the virtual
 * clock by one tick. Results are read from the row's texts and flags, from hero_ and from the
 * changes counter. Purchases are completed by lambdas placed in PurchaseHooks, not by a scripted
 * reply.
 */
#include <gtest/gtest.h>

#include "ProfileTest.h"
#include "game/hero/PurchaseHooks.h"
#include "game/records/Hero.h"
#include "game/reference/HeroSkill.h"
#include "heroes/profile/HeroSkillPanel.h"

namespace qv::test {
namespace {

class HeroSkillPanelTest : public ProfileTest {
 protected:
  HeroSkillPanelTest() {
    // The templates nest: 3 minutes first become "3 min" and then "left: 3 min", so an expected
    // string proves both the unit chosen and the line around it.
    useTexts({{"hero_profile_hero_skill_remain", "left: %s"},
              {"hero_profile_hero_skill_remain_hour", "%d h"},
              {"hero_profile_hero_skill_remain_min", "%d min"},
              {"hero_profile_hero_skill_level_requirement_note", "needs level %d"}});
  }
  // The hooks outlive the test object, and the purchase test stores lambdas that refer to its own
  // locals. Emptying them here keeps a later test from calling into a dead stack frame.
  ~HeroSkillPanelTest() override { PurchaseHooks::hooks() = {}; }
  // The fields in skill replace the defaults key by key, so a case names just what it changes.
  // Each call also makes a new hero and points hero_ at it, so hero_ belongs to the row built
  // last.
  std::shared_ptr<HeroSkillPanel> row(Json skill, bool readonly = false, int heroLevel = 5) {
    Json data = {{"id", 4},           {"code", "thick_hide"}, {"name", "Thick Hide"},
                 {"level", 2},        {"next_level", 3},      {"gold_price", 80},
                 {"time_minutes", 3}, {"remain_minutes", 3},  {"level_requirement", 1},
                 {"training", 0}};
    if (skill.is_object()) data.update(skill);
    HeroSkillPanel::Config config;
    config.skillData = data;
    config.hero = hero_ = std::make_shared<Hero>(hero(7, {{"level", heroLevel}}));
    config.readonly = readonly;
    config.width = 600;
    config.onSkillTrainStateChange = [this] { ++changes; };
    auto made = HeroSkillPanel::create(config);
    made->doLayout();
    return made;
  }
  // Counts the checks sent since the fixture was built, not those of one row, so the tests compare
  // it with a number taken earlier.
  std::size_t checks() { return sentOf("hero:checkHeroSkillCompleted").size(); }
  void minute() { advanceMs(HeroSkillPanel::kTickMs); }

  std::shared_ptr<Hero> hero_;
  int changes = 0;
};

// The countdown on the virtual clock: the time left shows at once, each tick shows and then
// counts a minute down, and once none is left the server is asked once a minute until it says
// the training ended (a refusal changes nothing); a read-only row asks once and never again.
TEST_F(HeroSkillPanelTest, TheCountdownShowsTheMinutesAndAsksTheServerOnceAMinuteUntilItConfirms) {
  // checksBeforeConfirm is the first check plus one for each refusal: three refusals make 1 + 3 =
  // 4.
  const struct {
    const char* name;
    int remain;
    bool readonly;
    int refusals;
    std::vector<std::string> shown;  // at once, then after each minute
    std::size_t checksBeforeConfirm;
  } cases[] = {
      {"running", 2, false, 0, {"left: 2 min", "left: 2 min", "left: 1 min", "left: 0 min"}, 1},
      {"zero", 0, false, 0, {"left: 0 min"}, 1},
      {"refused three times", 0, false, 3, {"left: 0 min"}, 4},
      {"read-only", 0, true, 0, {"left: 0 min"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = checks();
    changes = 0;
    auto made = row({{"training", 1}, {"remain_minutes", c.remain}}, c.readonly);
    EXPECT_EQ(made->text("remain"), c.shown[0]);
    // The first tick repeats the opening text because the row shows before it subtracts. With 2
    // minutes left the ticks show 2, 1 and 0, and the check goes out with the tick that shows 0.
    // For cases with a single text the loop is skipped, since the row has already asked on
    // creation.
    for (std::size_t i = 1; i < c.shown.size(); ++i) {
      EXPECT_EQ(checks(), before) << "no check while minutes are left";
      minute();
      EXPECT_EQ(made->text("remain"), c.shown[i]);
    }
    EXPECT_EQ(checks(), before + 1);
    EXPECT_EQ(sentOf("hero:checkHeroSkillCompleted").back().data, Json({{"heroId", 7}, {"skillId", 4}}));
    EXPECT_DOUBLE_EQ(made->progressShown(), 1);
    if (c.readonly) {
      minute();
      minute();
      EXPECT_EQ(checks(), before + 1) << "a read-only row never ticks";
      EXPECT_FALSE(made->ticking());
      continue;
    }
    // A refusal leaves the row training, and the next check waits for the next tick. answer()
    // takes the last call sent, so each turn refuses the check made by the minute before it.
    for (int i = 0; i < c.refusals; ++i) {
      answer("hero:checkHeroSkillCompleted", false);
      EXPECT_TRUE(made->training());
      minute();
    }
    EXPECT_EQ(checks(), before + c.checksBeforeConfirm);
    answer("hero:checkHeroSkillCompleted", true,
           {{"skill", {{"level", 3}, {"next_level", 4}, {"training", 0}}}, {"hero", {{"hpTotal", 55}}}});
    EXPECT_FALSE(made->training());
    EXPECT_FALSE(made->ticking());
    EXPECT_EQ(made->text("skillIcon.level"), "3");
    EXPECT_EQ(hero_->hpTotal, 55) << "the hero takes the server's data";
    // The reply's next_level is 4, so there is another level to buy and the price and button
    // return in place of the countdown.
    EXPECT_TRUE(made->shows("actionBtn") && made->shows("gold") && !made->shows("remain"));
    // Counted from the reset at the top of the case, so this also proves that the refusals
    // reported no change.
    EXPECT_EQ(changes, 1);
    minute();
    EXPECT_EQ(checks(), before + c.checksBeforeConfirm) << "no check after the end";
  }
}

// Hours above an hour; a row gone before the reply changes nothing and its timer stops.
TEST_F(HeroSkillPanelTest, ShowsHoursAndARowGoneStopsItsChecks) {
  // 125 minutes are 2 hours and 5 minutes, and just the whole hours are shown.
  auto made = row({{"training", 1}, {"time_minutes", 200}, {"remain_minutes", 125}});
  EXPECT_EQ(made->text("remain"), "left: 2 h");
  // This row starts with nothing left and asks on creation, so that call is already part of sent.
  // The first row still has over two hours to go and would not ask during the two minutes below.
  made = row({{"training", 1}, {"remain_minutes", 0}});
  const std::size_t sent = checks();
  made->destroy();
  // The reply arrives after the row is destroyed and says that training ended; a live row would
  // report a change here.
  answer("hero:checkHeroSkillCompleted", true, {{"skill", {{"training", 0}}}});
  minute();
  minute();
  EXPECT_EQ(checks(), sent);
  EXPECT_EQ(changes, 0);
}

// The level requirement dims the train button and shows its note; a skill at its last level
// shows no price, button or note; the train button buys for gold and starts the countdown.
TEST_F(HeroSkillPanelTest, TrainingIsBoughtForGoldAndCompletedForCredits) {
  auto short_ = row({{"level_requirement", 9}}, false, 5);
  EXPECT_FALSE(short_->actionEnabled());
  EXPECT_EQ(short_->text("levelReq"), "needs level 9");
  EXPECT_TRUE(short_->shows("levelReq"));
  auto last = row({{"next_level", 0}});
  for (const char* part : {"actionBtn", "gold", "goldIcon", "levelReq", "progress"})
    EXPECT_FALSE(last->shows(part)) << part;

  Json bought, buying;
  PurchaseHooks::hooks().buyInGold = [&](const std::shared_ptr<Hero>& owner, const Json& params,
                                         PurchaseHooks::Complete complete) {
    EXPECT_EQ(owner, hero_);
    bought = params;
    // Completes inside pressAction(), so the checks after the press need no clock step. The reply
    // has no code field, yet the later credits purchase still sends "thick_hide": the new fields
    // are merged into the row's data.
    complete({{"skill", {{"training", 1}, {"time_minutes", 3}, {"remain_minutes", 3}}}});
  };
  PurchaseHooks::hooks().buyInCredits = [&](const Json& params, PurchaseHooks::Complete complete) {
    buying = params;
    complete({{"skill", {{"level", 3}, {"training", 0}}}, {"hero", {{"mightTotal", 9}}}});
  };
  auto made = row(Json::object());
  ASSERT_TRUE(made->actionEnabled());
  made->pressAction();
  EXPECT_EQ(bought,
            Json({{"service", "train_skill"}, {"translationCode", "train_skill"}, {"code", "thick_hide"}}));
  EXPECT_TRUE(made->training() && made->ticking());
  EXPECT_EQ(made->text("remain"), "left: 3 min");
  EXPECT_EQ(changes, 1);
  // The same button now buys completion, because what it does depends on whether the row is
  // training. heroId travels in the parameters since this hook, unlike the gold one, is not handed
  // the hero.
  made->pressAction();
  EXPECT_EQ(buying, Json({{"service", "complete_skill"}, {"code", "thick_hide"}, {"heroId", 7}}));
  EXPECT_FALSE(made->training() || made->ticking());
  EXPECT_EQ(hero_->mightTotal, 9);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace qv::test
