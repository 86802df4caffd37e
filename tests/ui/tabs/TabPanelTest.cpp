/*
 * Checks a tab panel's selection, its drawing of contents on demand, its tab strip and its
 * finished look. Most tests build the same three tabs, one of them without content, and switch by
 * id or by click. They then compare the selected id, the active trigger and which content is on
 * show. Selection works before layout as well as after, but contents are told of it only once the
 * panel is rendered.
 */
#include "ui/tabs/TabPanel.h"

#include <gtest/gtest.h>

#include "../scroll/ScrollFixture.h"
#include "support/render/RenderToPng.h"
#include "ui/button/Button.h"
#include "ui/data/GridPanel.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/ListLayout.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {
namespace {

class TabPanelTest : public test::ScrollFixture {
 protected:
  std::shared_ptr<TabPanel> make(const std::string& defaultTab = "heroes") {
    heroes = block(300, 100, 0x553322);
    cards = block(300, 100, 0x225533);
    TabPanel::Config config;
    config.width = 600;
    config.height = 300;
    config.defaultTab = defaultTab;
    // The decks tab has no content on purpose: it can be selected and its trigger lights up, but
    // there is nothing to show.
    config.tabs = {{"heroes", "Heroes", heroes}, {"cards", "Cards", cards}, {"decks", "Decks", nullptr}};
    selected.clear();
    // Bound to the cards content alone, so selected records the notices that this one panel
    // receives.
    cards->callbackManager().bind("selectTab", Callback([this] { selected.push_back("cards"); }));
    return TabPanel::create(config);
  }
  // A content can be rendered and still be hidden, cleaned or off the stage, so being shown needs
  // all of these at once.
  bool shown(const std::shared_ptr<Panel>& content) const {
    return content->rendered() && !content->cleaned() && content->graphic()->visible() &&
           content->graphic()->onStage();
  }
  std::shared_ptr<Panel> heroes, cards;
  std::vector<std::string> selected;
};

TEST_F(TabPanelTest, DrawsTheDefaultTabAndSwitchesOnSelection) {
  auto panel = make();
  panel->doLayoutTo(layer);
  EXPECT_TRUE(shown(heroes));
  EXPECT_FALSE(cards->rendered()) << "other contents are drawn when first selected";
  EXPECT_TRUE(panel->getTrigger("heroes")->active());
  EXPECT_NEAR(panel->cardLayout()->y(), TabPanel::kStripHeight, 1e-9) << "the contents sit under the strip";

  panel->setSelectedTab("cards");
  EXPECT_TRUE(shown(cards));
  EXPECT_FALSE(heroes->graphic()->visible());
  EXPECT_TRUE(panel->getTrigger("cards")->active());
  EXPECT_FALSE(panel->getTrigger("heroes")->active());
  // One switch gives exactly one notice.
  EXPECT_EQ(selected, std::vector<std::string>{"cards"});

  panel->setSelectedTab("");
  EXPECT_EQ(panel->selectedTab(), "cards") << "an empty id changes nothing";

  panel->setSelectedTab("decks");
  EXPECT_FALSE(cards->graphic()->visible()) << "an id without content hides every content";
  EXPECT_FALSE(heroes->graphic()->visible());
  EXPECT_TRUE(panel->getTrigger("decks")->active());
}

TEST_F(TabPanelTest, ASelectionBeforeRenderingDecidesWhatIsDrawn) {
  auto panel = make();
  panel->setSelectedTab("cards");
  panel->doLayoutTo(layer);
  EXPECT_TRUE(shown(cards));
  EXPECT_FALSE(heroes->rendered());
  // The choice replaces the default without drawing it first, so heroes is not rendered even
  // briefly.
  EXPECT_TRUE(selected.empty()) << "no notice before rendering";
}

TEST_F(TabPanelTest, ClickingATabSelectsIt) {
  auto panel = make();
  panel->doLayoutTo(layer);
  auto trigger = panel->getTrigger("cards");
  // A point just inside the button's corner, turned into stage coordinates because the pointer
  // calls work on the stage.
  auto centre = trigger->graphic()->localToGlobal({10, 10});
  stage->pointerMove(centre.x, centre.y);
  stage->pointerDown(centre.x, centre.y);
  stage->pointerUp(centre.x, centre.y);
  // No frame passes after the release: the selection and the drawing are done within the pointer
  // calls.
  EXPECT_EQ(panel->selectedTab(), "cards");
  EXPECT_TRUE(shown(cards));
}

// The strip's scroll bar shows only when the tab buttons run past the strip.
TEST_F(TabPanelTest, TheStripsScrollBarShowsOnlyWhenTheTabsDoNotFit) {
  struct Case {
    double width;
    int tabs;
    bool bar;
  };
  // The same three tabs fit at 420 and overflow at 300, and nine overflow at 600, so both the
  // width and the number of tabs are tried on either side of the limit.
  const Case cases[] = {{600, 1, false},  {600, 3, false}, {420, 3, false}, {2000, 3, false},
                        {1100, 3, false}, {300, 3, true},  {600, 9, true},  {180, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, " + std::to_string(c.tabs) + " tabs");
    TabPanel::Config config;
    config.width = c.width;
    config.height = 300;
    // The fourth value marks the first tab as the default, in place of defaultTab in the config.
    for (int i = 0; i < c.tabs; ++i)
      config.tabs.push_back({"tab" + std::to_string(i), "Tab " + std::to_string(i), block(100, 100), i == 0});
    auto panel = TabPanel::create(config);
    panel->doLayoutTo(layer);
    frame();
    const auto& strip = panel->triggerScroll();
    const double buttons = panel->triggerLayout()->width();
    EXPECT_EQ(strip->scrollBar()->skin()->visible(), c.bar)
        << "buttons " << buttons << " in " << strip->scrollArea()->width << ", bar "
        << strip->scrollBar()->barSize() << " of " << strip->scrollBar()->trackSize();
    // Guards the table itself: if button widths change so that a case no longer fits or overflows
    // as listed, this fails and shows that the case needs a new width.
    EXPECT_EQ(c.bar, buttons > strip->scrollArea()->width) << "the case stands as meant";
    // The panels share one layer, so this one goes before the next is laid out.
    panel->destroy();
  }
}

TEST_F(TabPanelTest, GoldenTabPanel) {
  auto root = framedScene();

  Json rows = Json::array();
  const char* names[] = {"Fireball",    "Frost Ward",   "Stone Skin",
                         "Arcane Bolt", "Healing Rain", "Shadow Step"};
  const char* kinds[] = {"attack", "defence", "defence", "attack", "healing", "skill"};
  // Costs run 2, 3, 4, 5, 2, 3, fixed so that the picture is the same on each run.
  for (int i = 0; i < 6; ++i) rows.push_back({{"name", names[i]}, {"kind", kinds[i]}, {"cost", 2 + i % 4}});
  GridPanel::Config gridConfig;
  gridConfig.data = rows;
  gridConfig.columns =
      Json::array({{{"dataIndex", "name"}, {"header", "Card"}},
                   {{"dataIndex", "kind"}, {"header", "Kind"}, {"width", 140}, {"align", "center"}},
                   {{"dataIndex", "cost"}, {"header", "Energy"}, {"width", 90}, {"align", "center"}}});
  ScrollableLayout::Config scroll;
  // The tab's content is a grid inside a scrollable layout, so the picture covers the nesting of
  // all three.
  scroll.item = GridPanel::create(gridConfig);
  scroll.margin = {6.0, 8.0, 8.0, 8.0};
  TabPanel::Config config;
  config.x = 28;
  config.y = 26;
  config.width = 584;
  config.height = 308;
  config.tabs = {{"cards", "Cards", ScrollableLayout::create(scroll), true},
                 {"heroes", "Heroes", block(100, 100)},
                 {"decks", "Decks", block(100, 100)}};
  auto panel = TabPanel::create(config);
  // Laid out on the framed scene rather than the stage's layer, as the picture is rendered from
  // that root.
  panel->doLayoutTo(root);

  EXPECT_TRUE(matchesScene(*root, "ui/tabs/golden", "tabs"));
}

}  // namespace
}  // namespace qv
