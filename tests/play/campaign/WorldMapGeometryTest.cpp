/*
 * Checks placement, ordering and text helpers of the campaign map and the daily quest panel by
 * calling their static functions, or a filter, directly, with no page or server. Most tests walk a
 * table of inputs and expected results. The tent search is made repeatable by a replayed list of
 * random values, whose counter also shows how many draws the search made.
 */
#include <gtest/gtest.h>

#include "play/campaign/QuestListStoreFilter.h"
#include "play/campaign/enemy/LandmarkPopup.h"
#include "play/campaign/map/MapPin.h"
#include "play/campaign/map/TentSpot.h"
#include "play/single/DailyQuestPanel.h"

namespace qv::test {
namespace {

// A random source that replays a list, then repeats its last value; it counts what it gave.
struct Replay {
  std::vector<double> values;
  int given = 0;
  TentSpot::Random source() {
    return [this] {
      // The index stops at the last value, so a one-value list such as {0.25} feeds an endless
      // search. The list must not be empty, since size() - 1 would wrap round. The lambda holds
      // this, so the Replay has to outlive its source.
      const double value = values[std::min<std::size_t>(given, values.size() - 1)];
      ++given;
      return value;
    };
  }
};

// (what the overlay accepts, the other pins, the random values) -> the spot and the draws made.
struct TentCase {
  const char* name;
  std::function<bool(Point)> onProvince;
  std::vector<Point> pins;
  std::vector<double> random;
  Point spot;
  int draws;
};

TEST(TentSpotTest, TheTentStandsOnAProvinceNearTheQuestAndTheSearchEndsAfter102Draws) {
  const Point quest{500, 400};
  // Each value v moves a coordinate by v * 300 - 150 from the quest and the fraction is dropped:
  // 0.999 gives y = 400 + 149.7, so 549. In the third case x is 380, then 410, both refused by x >
  // 560, then 620. In the fourth the first draw lands on the pin itself and the second stands 147
  // off on both axes.
  const std::vector<TentCase> cases = {
      {"the first spot on a province", [](Point) { return true; }, {}, {0.5, 0.5}, {500, 400}, 1},
      {"corners of the square", [](Point) { return true; }, {}, {0.0, 0.999}, {350, 549}, 1},
      {"off the land twice",
       [](Point p) { return p.x > 560; },
       {},
       {0.1, 0.1, 0.2, 0.2, 0.9, 0.5},
       {620, 400},
       3},
      {"near another pin, then clear",
       [](Point) { return true; },
       {{500, 400}},
       {0.5, 0.5, 0.99, 0.99},
       {647, 547},
       2},
      {"never on land: the 102nd draw, untested", [](Point) { return false; }, {}, {0.25}, {425, 325}, 102},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Replay replay{each.random};
    const Point spot = TentSpot::find(quest, each.pins, replay.source(), each.onProvince);
    EXPECT_EQ(spot.x, each.spot.x);
    EXPECT_EQ(spot.y, each.spot.y);
    // One draw takes two random values, x and then y, so 102 draws read 204.
    EXPECT_EQ(replay.given, 2 * each.draws);
    EXPECT_LE(std::abs(spot.x - quest.x), 150);
    EXPECT_LE(std::abs(spot.y - quest.y), 150);
  }
}

TEST(MapPinTest, APositionOf0LeavesTheOneBeforeIt) {
  // (configured, row, key) -> position
  const std::vector<std::tuple<int, Json, int>> cases = {
      {0, Json{{"x", 120}}, 120}, {40, Json{{"x", 0}}, 40},   {40, Json::object(), 40},
      {0, Json{{"x", 0}}, 0},     {0, Json{{"x", 77.9}}, 77}, {10, Json{{"x", "12"}}, 10},
      {0, Json(nullptr), 0},      {0, Json{{"x", 0.4}}, 0},
  };
  // A number other than 0 in the row is cut to a whole one, 77.9 to 77. A zero, a missing key, a
  // string such as "12" or a null row keeps the configured value.
  for (const auto& [configured, row, expected] : cases)
    EXPECT_EQ(MapPin::placed(configured, row, "x"), expected) << row;
}

TEST(QuestListStoreFilterTest, TheEpilogueComesFirstAndThePrologueLast) {
  const Json prelude = QuestListStoreFilter::textRow("Prologue", "It begins");
  const Json epilogue = QuestListStoreFilter::textRow("Epilogue", "It ends");
  const Json quests = Json::array({{{"id", 1}}, {{"id", 2}}});
  // Text rows are told from quests by their "textPanel" key and listed by name, quests by id, so
  // one list of strings checks both content and order.
  auto names = [](const Json& list) {
    std::vector<std::string> out;
    for (const auto& row : list)
      out.push_back(row.contains("textPanel") ? row["name"].get<std::string>()
                                              : std::to_string(row["id"].get<int>()));
    return out;
  };
  // (epilogue, reply) -> the list
  const std::vector<std::tuple<Json, Json, std::vector<std::string>>> cases = {
      {Json(), quests, {"1", "2", "Prologue"}}, {epilogue, quests, {"Epilogue", "1", "2", "Prologue"}},
      {Json(), Json::array(), {"Prologue"}},    {epilogue, Json::array(), {"Epilogue", "Prologue"}},
      {Json(), Json(nullptr), {"Prologue"}},
  };
  for (const auto& [end, reply, expected] : cases) {
    // A null epilogue adds no row, while the prologue closes the list even when the reply is empty
    // or null. The result is read straight after apply, so the callback has to run before apply
    // returns.
    QuestListStoreFilter filter(prelude, end);
    Json out;
    filter.apply(reply, [&out](Json data) { out = std::move(data); });
    EXPECT_EQ(names(out), expected) << reply;
  }
}

TEST(LandmarkPopupTest, ALandmarkNameOnTwoLinesShowsOnOneWithSingleBlanks) {
  EXPECT_EQ(LandmarkPopup::oneLine("Northern\nMarch"), "Northern March");
  EXPECT_EQ(LandmarkPopup::oneLine("Lich \n\t Tower"), "Lich Tower");
  EXPECT_EQ(LandmarkPopup::oneLine("Old Crypt"), "Old Crypt");
}

TEST(DailyQuestPanelTest, TheStartButtonStandsAsFarDownAsInUnlessThatIsTenOrLess) {
  // Half the difference of the two arguments, with 10 as the floor: (200 - 120) / 2 is 40, (140 -
  // 119) / 2 keeps its half at 10.5, and (100 - 120) / 2 is negative, so 10.
  EXPECT_EQ(DailyQuestPanel::buttonTop(200, 120), 40);
  EXPECT_EQ(DailyQuestPanel::buttonTop(140, 120), 10);
  EXPECT_EQ(DailyQuestPanel::buttonTop(140, 119), 10.5);
  EXPECT_EQ(DailyQuestPanel::buttonTop(100, 120), 10);
}

}  // namespace
}  // namespace qv::test
