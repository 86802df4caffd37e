/*
 * Checks the battle log's lines: which ones a stats update produces, in what order, and how names
 * and values are escaped in them. LogManager keeps its lines and its bus in static state, so the
 * fixture clears the log around each test and gives it a bus of its own. The texts come from an
 * installed test table, which is why whole marked-up lines can be compared. Every line is read
 * twice, once from logMessages() and once from the event announcing it.
 */
#include "game/log/LogManager.h"

#include <gtest/gtest.h>

#include "Texts.h"
#include "core/events/GameEvent.h"
#include "platform/event/EventDispatcher.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

class LogManagerTest : public ::testing::Test {
 protected:
  LogManagerTest() {
    TextSource::setCurrent(std::make_shared<test::JsonTexts>(test::battleTexts()));
    LogManager::clear();
    LogManager::setBus(bus);
    // The subscription is kept in a member so that it lasts as long as the test.
    listener = bus->on(GameEvent::ON_BATTLE_LOG_UPDATE, [this](GameEvent& e) { announced.push_back(e.log); });
  }
  ~LogManagerTest() override {
    LogManager::clear();
    TextSource::setCurrent(nullptr);
  }
  std::shared_ptr<EventDispatcher> bus = std::make_shared<EventDispatcher>();
  Subscription listener;
  Lines announced;
  // Name, then the maxima of hit points and energy known before the update. A line appears only
  // when the update brings a different maximum: energy 6 against 6 is silent, 6 against 7 logs "6
  // to 7".
  LogManager::Side hero{"Aldric", 30, 6};
  LogManager::Side opponent{"Grukk", 28, 5};
};

TEST_F(LogManagerTest, EffectLinesInTheirOrderAndColours) {
  struct Case {
    const char* name;
    // Either side, its effects or its maxima may be absent; what is absent makes no line.
    Json stats;
    Lines lines;
  };
  const Case cases[] = {
      {"nothing happened",
       {{"hero", {{"effects", Json::object()}, {"scaleMaxHp", 30}, {"scaleMaxEp", 6}}},
        {"opponent", {{"scaleMaxHp", 28}, {"scaleMaxEp", 5}}}},
       {}},
      {"the opponent absorbs",
       {{"opponent", {{"effects", {{"absorb", 5}}}}}},
       {R"(<font color="#9999cc">Grukk absorbs <font color="#3366ff"><b>5</b></font></font>)"}},
      {"damage carries the attack bare",
       {{"hero", {{"effects", {{"damage", 7}, {"attack", 9}}}}}},
       {R"(<font color="#996666">Aldric deals <font color="#FF0000"><b>7</b></font> damage (attack 9)</font>)"}},
      {"a new maximum of energy",
       {{"hero", {{"scaleMaxEp", 7}}}},
       {R"(<font color="#DFC081">Aldric: energy <font color="#cccc99"><b>6</b></font> to <font color="#cccc99"><b>7</b></font></font>)"}},
      {"the exchange pairs, then each side's own lines",
       {{"hero", {{"effects", {{"reduce_damage", 1}, {"absorb", 2}, {"heal", 3}}}}},
        {"opponent",
         {{"effects", {{"reduce_absorb", 4}, {"damage", 5}, {"attack", 6}, {"self_damage", 8}}}}}},
       {R"(<font color="#996666">Grukk loses <font color="#FF0000"><b>4</b></font> absorption</font>)",
        R"(<font color="#9999cc">Aldric reduces damage by <font color="#3366ff"><b>1</b></font></font>)",
        R"(<font color="#9999cc">Aldric absorbs <font color="#3366ff"><b>2</b></font></font>)",
        R"(<font color="#996666">Grukk deals <font color="#FF0000"><b>5</b></font> damage (attack 6)</font>)",
        R"(<font color="#669966">Aldric heals <font color="#00cc00"><b>3</b></font></font>)",
        R"(<font color="#DFC081">Grukk hurts itself for <font color="#cccc99"><b>8</b></font></font>)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogManager::clear();
    // Emptied together with the log, as both are compared with the lines of this case alone.
    announced.clear();
    LogManager::createEffectsLog(c.stats, hero, opponent);
    EXPECT_EQ(LogManager::logMessages(), c.lines);
    EXPECT_EQ(announced, c.lines) << "one announcement per line";
  }
}

TEST_F(LogManagerTest, HostileNamesAndValuesShowLiterally) {
  // Markup is put in the name and, below, in the value, since both come from outside the text
  // table. Only the tags of the table's own template may survive as tags.
  LogManager::Side hostile{"<b>x</b> <a href=\"event:leave\">go</a>", 30, 6};
  LogManager::createEffectsLog({{"hero", {{"effects", {{"heal", "<i>9</i>"}}}}}}, hostile, opponent);
  ASSERT_EQ(LogManager::length(), 1u);
  EXPECT_EQ(
      LogManager::logMessages()[0],
      "<font color=\"#669966\">&lt;b&gt;x&lt;/b&gt; &lt;a href=&quot;event:leave&quot;&gt;go&lt;/a&gt; heals "
      "<font color=\"#00cc00\"><b>&lt;i&gt;9&lt;/i&gt;</b></font></font>");
  // Maxima past an int make no line and are never cast.
  LogManager::clear();
  // Both values differ from the known 30 and 6, so an ordinary change would have made two lines.
  LogManager::createEffectsLog({{"hero", {{"scaleMaxHp", 1e300}, {"scaleMaxEp", -1e19}}}}, hero, opponent);
  EXPECT_EQ(LogManager::length(), 0u);
}

TEST_F(LogManagerTest, PlainLinesAndClearing) {
  // The caller escapes the name and text() inserts it as it is: "A&B" comes out escaped once, not
  // twice.
  LogManager::log(LogManager::text("game_manager_log_player_move", Json(), {LogManager::escape("A&B")}));
  EXPECT_EQ(LogManager::logMessages(), (Lines{R"(<font color="#DFC081">A&amp;B moves</font>)"}));
  LogManager::clear();
  EXPECT_EQ(LogManager::length(), 0u);
}

}  // namespace
}  // namespace qv
