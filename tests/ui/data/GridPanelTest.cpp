/*
 * Checks how a grid shares out its width, draws its header and rows, and follows the store that
 * feeds it. Rows come from plain data in the config, or from a store whose answers the test hands
 * over by itself, which makes the time between request and answer visible. Within that time the
 * spinner shows; a delivery replaces the rows, and a failure leaves them. The later tests look
 * into single cells: text, HTML, icons, links and shrunken fonts.
 */
#include "ui/data/GridPanel.h"

#include <gtest/gtest.h>

#include <set>
#include "../scroll/ScrollFixture.h"
#include "platform/display/Shape.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"

namespace qv {
namespace {

// A store that loads only when told and answers when the test says.
class ManualStore : public Store {
 public:
  // Marks the store as asynchronous, so a load stays open until the test calls deliver or fail.
  ManualStore() { async_ = true; }
  // Counts the request and still runs the base class's load, so the grid sees an ordinary load
  // begin.
  void load(const Json& extra = Json()) override {
    ++loads;
    Store::load(extra);
  }
  void deliver(Json rows) { setData(std::move(rows)); }
  void fail() { onFailReceive(Json::array({"no"})); }
  int loads = 0;
};

class GridPanelTest : public test::ScrollFixture {
 protected:
  std::shared_ptr<GridPanel> grid(GridPanel::Config config) {
    // A width of 600 applies unless the test sets one. The column widths expected below are worked
    // out from it.
    config.width = config.width.given() ? config.width : Size(600);
    auto panel = GridPanel::create(config);
    panel->doLayoutTo(layer);
    return panel;
  }
  // Collects the texts row by row, from left to right. Cells that are not text fields, such as
  // icons, are left out, so the positions here can differ from those in gridChunks().
  static std::vector<std::string> texts(const GridPanel& panel) {
    std::vector<std::string> out;
    for (const auto& cell : panel.gridChunks())
      if (auto field = std::dynamic_pointer_cast<TextField>(cell)) out.push_back(field->text());
    return out;
  }
  static Json rows(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"name", "player" + std::to_string(i + 1)}, {"wins", i}});
    return list;
  }
};

TEST_F(GridPanelTest, SplitsColumnsFixedPercentThenAutomatic) {
  struct Case {
    const char* name;
    bool numbering;
    Json columns;
    std::vector<double> widths;
  };
  const Case cases[] = {
      {"numbering, two 17% and six automatic",
       true,
       Json::array({{{"width", "17%"}}, {{"width", "17%"}}, {}, {}, {}, {}, {}, {}}),
       {42, 102, 102, 59, 59, 59, 59, 59, 59}},
      {"21%, 100 and two automatic",
       false,
       Json::array({{{"width", "21%"}}, {{"width", 100}}, {}, {}}),
       {126, 100, 187, 187}},
      {"a dropped column takes no width",
       false,
       Json::array({{{"width", 100}}, {{"drop", true}}, {}}),
       {100, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GridPanel::Config config;
    config.numbering = c.numbering;
    config.data = Json::array();
    config.columns = c.columns;
    auto panel = grid(config);
    ASSERT_EQ(panel->columns().size(), c.widths.size());
    for (std::size_t i = 0; i < c.widths.size(); ++i)
      EXPECT_NEAR(panel->columns()[i]->width(), c.widths[i], 1e-9) << "column " << i;
  }
}

TEST_F(GridPanelTest, DrawsTheHeaderOnceAndReplacesRowsOnEveryDelivery) {
  auto store = std::make_shared<ManualStore>();
  GridPanel::Config config;
  config.store = store;
  config.numbering = true;
  config.gridColumns = {{.dataIndex = "name", .header = "Name"}};
  auto panel = grid(config);
  EXPECT_EQ(store->loads, 1) << "rendering loads a store without data";
  EXPECT_TRUE(panel->preloading());
  // The header is there before any row has arrived: one chunk for the numbering and one for the
  // name.
  EXPECT_EQ(panel->headerChunks().size(), 2u);

  store->deliver(rows(10));
  EXPECT_FALSE(panel->preloading());
  auto shown = texts(*panel);
  // Ten rows of two cells each. Row ten therefore holds the positions 18 and 19.
  ASSERT_EQ(shown.size(), 20u);
  EXPECT_EQ(shown[18], "10.");
  EXPECT_EQ(shown[19], "player10");

  store->deliver(rows(2));
  shown = texts(*panel);
  EXPECT_EQ(shown, (std::vector<std::string>{"1.", "player1", "2.", "player2"})) << "numbering starts again";
  EXPECT_EQ(panel->headerChunks().size(), 2u) << "the header is not drawn twice";

  // A new request has to be open before it can fail. The two rows delivered earlier stay on
  // screen, with four cells.
  store->load();
  store->fail();
  EXPECT_FALSE(panel->preloading()) << "an error hides the spinner";
  EXPECT_EQ(texts(*panel).size(), 4u) << "and leaves the rows";

  store->deliver(Json::array());
  EXPECT_TRUE(panel->gridChunks().empty()) << "an empty list draws the header only";
  EXPECT_EQ(panel->headerChunks().size(), 2u);
}

// A value wider than its column reads smaller, not cut, and so does the rest of its column; a
// column whose values fit keeps its size.
TEST_F(GridPanelTest, AColumnTooNarrowForAValueReadsAtOneSmallerSize) {
  GridPanel::Config config;
  config.width = Size(300);
  // The name column takes 200 of the 300, which leaves 100 for the race, too little for "Humanfolk
  // west" at full size.
  config.gridColumns = {{.width = Size(200), .dataIndex = "name", .header = "Name"},
                        {.dataIndex = "race", .header = "Race"}};
  config.data =
      Json::array({{{"name", "carol"}, {"race", "Orc"}}, {{"name", "bob"}, {"race", "Humanfolk west"}}});
  auto panel = grid(config);
  std::vector<std::shared_ptr<TextField>> cells;
  for (const auto& cell : panel->gridChunks())
    if (auto field = std::dynamic_pointer_cast<TextField>(cell)) cells.push_back(field);
  ASSERT_EQ(cells.size(), 4u);
  // An unset size reads as 0. The test would then fail, since no size could be smaller than that.
  auto size = [](const TextField& field) { return field.defaultTextFormat().size.value_or(0); };
  const double names = size(*cells[0]);
  EXPECT_EQ(size(*cells[2]), names) << "the name column fits";
  EXPECT_LT(size(*cells[3]), names) << "the long race is set smaller";
  EXPECT_LE(cells[3]->textWidth(), cells[3]->width()) << "and fits";
  // "Orc" would fit at full size, but it shares the size that the longest value of its column
  // needs.
  EXPECT_EQ(size(*cells[1]), size(*cells[3])) << "its column reads at one size";
}

TEST_F(GridPanelTest, TheSpinnerIsSeenOnEveryLoad) {
  auto store = std::make_shared<ManualStore>();
  GridPanel::Config config;
  config.store = store;
  config.gridColumns = {{.dataIndex = "name", .header = "Name"}};
  auto panel = grid(config);
  for (int load = 1; load <= 3; ++load) {
    SCOPED_TRACE(load);
    // The first load was already started by rendering the grid, so only the later rounds ask for
    // one.
    if (load > 1) store->load();
    // Time for the spinner to fade in completely; the same wait after the delivery covers the
    // fade-out and its removal from the display.
    loop().advance(std::chrono::milliseconds(600));
    auto spinner = panel->preloader()->graphic();
    EXPECT_TRUE(panel->preloading());
    EXPECT_NE(spinner->parent(), nullptr);
    EXPECT_DOUBLE_EQ(spinner->alpha(), 1);
    store->deliver(rows(2));
    loop().advance(std::chrono::milliseconds(600));
    EXPECT_EQ(spinner->parent(), nullptr) << "the hide fades it out and takes it away";
  }
}

TEST_F(GridPanelTest, WithoutAutoloadNothingHappensUntilSomeoneLoads) {
  auto store = std::make_shared<ManualStore>();
  GridPanel::Config config;
  config.store = store;
  // Turns off the load that rendering would otherwise start, so neither a request nor a spinner
  // appears.
  config.autoload = false;
  auto panel = grid(config);
  EXPECT_EQ(store->loads, 0);
  EXPECT_FALSE(panel->preloading());
  EXPECT_TRUE(panel->gridChunks().empty());

  GridPanel::Config fromData;
  fromData.data = rows(3);
  fromData.columns = Json::array({{{"dataIndex", "name"}}});
  auto plain = grid(fromData);
  EXPECT_EQ(plain->preloader(), nullptr) << "a grid over plain data has no spinner";
  EXPECT_EQ(texts(*plain).size(), 3u) << "its rows come with its first render";
  // Destroying the grid also lets go of its store, including one made from plain data.
  plain->destroy();
  EXPECT_EQ(plain->store(), nullptr);
}

TEST_F(GridPanelTest, CellsOfEveryKind) {
  int clicked = -1;
  GridPanel::Config config;
  // The second row lacks both name and bio, which brings out how the column kinds treat a missing
  // value.
  config.data = Json::array({{{"name", "Ardan"}, {"wins", 3}, {"bio", "<b>bold</b>"}}, {{"wins", 0}}});
  config.gridColumns = {
      {.dataIndex = "name"},
      {.dataIndex = "wins",
       .onPutValue =
           [](const Json& row, const Column&) {
             // Gets the whole row and not just the cell's value, and its answer is what the cell
             // shows: 3 becomes "3 wins" and 0 becomes "none".
             return row.value("wins", 0) == 0 ? std::string("none")
                                              : std::to_string(row.value("wins", 0)) + " wins";
           }},
      {.dataIndex = "bio", .html = true},
      {.dataIndex = "name",
       .icon = ColumnIcon{.symbol = [](const Json& row, const Column&) -> std::shared_ptr<DisplayObject> {
                            // Returning null means no icon for this row. Here that is the second
                            // one.
                            if (!row.contains("name")) return nullptr;
                            auto mark = Shape::create();
                            mark->graphics().beginFill(0xC08A2E);
                            mark->graphics().drawCircle(8, 8, 8);
                            return mark;
                          },
                          .callback = [&](const Json& row) { clicked = row.value("wins", -1); },
                          .tip = "tip_wins"}},
  };
  auto panel = grid(config);
  auto shown = texts(*panel);
  EXPECT_EQ(shown, (std::vector<std::string>{"Ardan", "3 wins", "bold", "", "none", ""}))
      << "a missing value leaves its cell empty";
  // The first row has four cells and the second three, since its icon is left out: 4 + 3 = 7, six
  // of them text fields.
  ASSERT_EQ(panel->gridChunks().size(), 7u) << "the icon function's empty answer leaves no cell";
  auto icon = panel->gridChunks()[3];
  // The header takes 30, half a row is 15 and half the 16-unit circle is 8, which gives 37.
  EXPECT_EQ(icon->y(), 30 + 15 - 8) << "centred in the first data row";
  EXPECT_EQ(context_.toolTips().size(), 1u);
}

TEST_F(GridPanelTest, LinkCellsShowServerValuesAsTextAndCarryTheExactEventText) {
  std::string picked;
  GridPanel::Config config;
  // Both values contain markup of their own. The name must appear letter for letter, and the
  // quotation mark in the id must not end the link's address early.
  config.data =
      Json::array({{{"name", "<font color=\"#ff0000\">Admin</font>"}, {"id", "7\"><a href=\"event:forged"}}});
  config.gridColumns = {
      {.dataIndex = "name",
       .link = ColumnLink{.param = "id", .callback = [&](const std::string& text) { picked = text; }}}};
  auto panel = grid(config);
  auto field = std::dynamic_pointer_cast<TextField>(panel->gridChunks().at(0));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), "<font color=\"#ff0000\">Admin</font>") << "a name cannot inject markup";
  std::set<std::string> links;
  // A link may be spread over several runs of text. Gathering them in a set leaves one entry per
  // distinct link, so a second link would show up.
  for (const auto& run : field->styledText().runs()) links.insert(run.link);
  EXPECT_EQ(links, (std::set<std::string>{"event:7\"><a href=\"event:forged"}))
      << "one link, not a forged one";
  // The event carries the text without the "event:" prefix that the run's link has, and the
  // callback must get the id exactly as the row held it.
  TextEvent link(TextEvent::kLink, "7\"><a href=\"event:forged");
  field->dispatchEvent(link);
  EXPECT_EQ(picked, "7\"><a href=\"event:forged");
}

}  // namespace
}  // namespace qv
