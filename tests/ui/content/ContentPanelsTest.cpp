/*
 * Lays content panels out on the fixture's layer and reads back the positions, sizes, texts and
 * visibility they settle on. Time passes only where a test advances the fixture's loop, so fades
 * and page moves finish at a known point instead of on a real clock. Back-button tests take their
 * history either from a small counting fake or from the global SectionManager. Some of the state
 * is static and outlives a panel, so the test that installs an image source also removes it.
 */
#include <gtest/gtest.h>

#include "../scroll/ScrollFixture.h"
#include "core/section/SectionManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/TestSections.h"
#include "ui/content/BitmapPanel.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/LabeledPanel.h"
#include "ui/content/LoadingPanel.h"
#include "ui/content/PageHistory.h"
#include "ui/content/TextPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {
namespace {

class ContentPanelsTest : public test::ScrollFixture {};

TEST_F(ContentPanelsTest, LabeledPanelPutsItsItemBelowTheCaptionBand) {
  auto item = block(10, 10);
  LabeledPanel::Config config;
  config.width = 300;
  config.height = 200;
  config.label = "Rewards";
  config.item = item;
  auto panel = LabeledPanel::create(config);
  panel->doLayoutTo(layer);
  // The caption band takes 25 from the top, which leaves the item 200 - 25 = 175 in height. Its
  // own size of 10 by 10 is overridden: the item is stretched over the full 300.
  EXPECT_EQ(item->y(), 25);
  EXPECT_EQ(item->height(), 175);
  EXPECT_EQ(item->width(), 300);
  EXPECT_EQ(panel->caption()->text(), "Rewards");
}

TEST_F(ContentPanelsTest, TextPanelHeightFollowsItsText) {
  TextPanel::Config plain;
  plain.width = 240;
  // With no "name" entry there is no header to reserve room for, so the panel is exactly as high
  // as its description.
  plain.data = {{"description", "A short line."}};
  auto noHeader = TextPanel::create(plain);
  noHeader->doLayoutTo(layer);
  EXPECT_EQ(noHeader->descriptionField()->y(), 0) << "without a header the description starts at the top";
  EXPECT_DOUBLE_EQ(noHeader->height(), noHeader->descriptionField()->height());

  // Only the data is replaced; the width of 240 set above still holds for the second panel. The
  // "name" entry becomes the header, and the description starts right where the header ends,
  // without a gap.
  plain.data = {{"name", "Fireball"},
                {"description", "Deals fire damage to the enemy hero and every card in play."}};
  auto withHeader = TextPanel::create(plain);
  withHeader->doLayoutTo(layer);
  EXPECT_GT(withHeader->descriptionField()->y(), 0);
  EXPECT_DOUBLE_EQ(withHeader->descriptionField()->y(), withHeader->headerField()->height());
  EXPECT_DOUBLE_EQ(withHeader->height(),
                   withHeader->descriptionField()->y() + withHeader->descriptionField()->height());
}

// A scroll layout learns about a new content height only when its item announces it. setText does
// so, appendText does not, so code that appends inside a scroll layout can't count on the bar
// following.
TEST_F(ContentPanelsTest, SettingTheTextRefreshesAScrollRangeAndAppendingDoesNot) {
  TextPanel::Config textConfig;
  textConfig.data = {{"description", "One line."}};
  auto text = TextPanel::create(textConfig);
  ScrollableLayout::Config scroll;
  scroll.width = 260;
  scroll.height = 100;
  scroll.item = text;
  auto layout = ScrollableLayout::create(scroll);
  layout->doLayoutTo(layer);
  EXPECT_FALSE(layout->scrollBar()->skin()->visible());
  std::string longText;
  // Thirty sentences wrapped at this width are far taller than the 100 high view, so a hidden bar
  // after the append can't be explained by text that still fits.
  for (int i = 0; i < 30; ++i) longText += "A line of the battle log that wraps across the panel. ";
  text->appendText(longText);
  EXPECT_FALSE(layout->scrollBar()->skin()->visible()) << "appending announces nothing";
  text->setText(longText);
  EXPECT_TRUE(layout->scrollBar()->skin()->visible());
}

TEST_F(ContentPanelsTest, LoadingPanelShowsItsSpinnerUntilTheContentArrives) {
  LoadingPanel::Config config;
  config.width = 200;
  config.height = 100;
  config.autoStart = false;
  auto panel = LoadingPanel::create(config);
  panel->doLayoutTo(layer);
  EXPECT_FALSE(panel->preloading()) << "without autoStart nothing shows";
  panel->start();
  // The second start is deliberate: a repeated start must not stack up, and the single readyItem
  // below must still end the preloading.
  panel->start();
  EXPECT_TRUE(panel->preloading());
  auto content = block(50, 50);
  panel->readyItem(content);
  EXPECT_FALSE(panel->preloading());
  EXPECT_TRUE(content->rendered());
  EXPECT_EQ(panel->graphic()->alpha(), 0) << "the content fades in";
  // The fade is driven by the loop. Alpha is 0 right after readyItem and has reached 1 once 600 ms
  // have passed.
  loop().advance(std::chrono::milliseconds(600));
  EXPECT_EQ(panel->graphic()->alpha(), 1);

  // Here the content arrives before the first layout. Nothing was on screen to fade from, so alpha
  // is 1 at once, without advancing the loop.
  auto early = LoadingPanel::create({});
  auto later = block(20, 20);
  early->readyItem(later);
  early->doLayoutTo(layer);
  EXPECT_TRUE(later->rendered()) << "content handed over before rendering shows with the panel";
  EXPECT_EQ(early->graphic()->alpha(), 1);
}

TEST_F(ContentPanelsTest, BitmapPanelCentresAndClipsItsImage) {
  // The source is static and serves every BitmapPanel. It knows one path, for which it makes an
  // image of 100 by 60, and answers null for any other.
  BitmapPanel::setImageSource([](const std::string& path) {
    return path == "/data/card/art/fireball.jpg" ? BitmapData::create(100, 60, false, 0xFFC04020) : nullptr;
  });
  BitmapPanel::Config config;
  config.width = 60;
  config.height = 40;
  config.image = "/data/card/art/fireball.jpg";
  auto panel = BitmapPanel::create(config);
  panel->doLayoutTo(layer);
  ASSERT_TRUE(panel->bitmap());
  // Centring an image larger than the panel gives negative offsets: (60 - 100) / 2 = -20 across
  // and (40 - 60) / 2 = -10 down. The mask cuts off what hangs over the edges.
  EXPECT_EQ(panel->bitmap()->x(), -20);
  EXPECT_EQ(panel->bitmap()->y(), -10);
  EXPECT_TRUE(panel->bitmap()->mask());
  // This reference is taken before destroy, so that the pixel data can still be asked whether it
  // was disposed.
  auto pixels = panel->bitmap()->bitmapData();
  panel->destroy();
  EXPECT_TRUE(pixels->disposed()) << "the panel frees its own copy";
  // Without this the lambda would stay installed for whichever test makes a BitmapPanel next.
  BitmapPanel::setImageSource(nullptr);
}

// A history of plain counters: a page count above one means there is somewhere to go back to, and
// backs records how often the header really asked for it.
class History : public PageHistory {
 public:
  bool hasHistory() const override { return pages > 1; }
  void goBack() override {
    --pages;
    ++backs;
  }
  int pages = 1;
  int backs = 0;
};

TEST_F(ContentPanelsTest, WindowHeaderOffersBackOnlyWithHistoryAndOnce) {
  auto history = std::make_shared<History>();
  WindowHeader::Config config;
  config.width = 600;
  config.height = 44;
  config.header = "Market";
  // Both headers share this one object, so raising pages later changes what the second header
  // finds when it is made.
  config.section = history;
  auto first = WindowHeader::create(config);
  first->doLayoutTo(layer);
  ASSERT_TRUE(first->backButton());
  // With a single page the button exists but is hidden, and the title doesn't leave room for it.
  EXPECT_FALSE(first->backButton()->visible());
  EXPECT_EQ(first->headerField()->x(), 0) << "the title stands at the left inner margin";

  history->pages = 3;
  auto later = WindowHeader::create(config);
  later->doLayoutTo(layer);
  EXPECT_TRUE(later->backButton()->visible());
  EXPECT_GT(later->headerField()->x(), later->backButton()->x() + later->backButton()->width());
  MouseEvent click(MouseEvent::kClick, true);
  later->backButton()->dispatchEvent(click);
  later->backButton()->dispatchEvent(click);
  // One step back takes pages from 3 to 2, which still counts as history. The second click is
  // therefore ignored by the button itself, not because there was nothing left to go back to.
  EXPECT_EQ(history->backs, 1) << "the back button works once";
  EXPECT_EQ(context_.clickSounds(), 1);
}

// No section is put in the config here, so the header has to fall back on the section that
// SectionManager currently shows.
TEST_F(ContentPanelsTest, WindowHeaderReadsTheCurrentSectionsHistory) {
  test::TestSections sections{"GamePage"};
  // Each navigation is followed by 100 ms of loop time before its outcome is read.
  auto frames = [this] { loop().advance(std::chrono::milliseconds(100)); };
  SectionManager::moveToSection("GamePage");
  frames();
  SectionManager::moveToPage("Second");
  frames();
  // The rest of the test depends on this: without a second page in the history the back button
  // would be hidden.
  ASSERT_TRUE(SectionManager::section()->hasHistory());

  WindowHeader::Config config;
  config.width = 600;
  config.height = 44;
  auto header = WindowHeader::create(config);
  header->doLayoutTo(layer);
  ASSERT_TRUE(header->backButton());
  EXPECT_TRUE(header->backButton()->visible());
  MouseEvent click(MouseEvent::kClick, true);
  header->backButton()->dispatchEvent(click);
  frames();
  EXPECT_EQ(SectionManager::section()->page()->name(), "First");

  header->destroy();
}

TEST_F(ContentPanelsTest, ElasticRegionsStretchTheirFrameAndInsetTheItem) {
  auto item = block(10, 10);
  Panel::Config config;
  config.width = 300;
  config.height = 120;
  config.item = item;
  config.padding = 2.0;
  auto crude = ElasticCrudeRegion::create(config);
  crude->doLayoutTo(layer);
  // The item is inset by 15 on every side, more than the configured padding of 2: 300 - 2 * 15 =
  // 270 wide and 120 - 2 * 15 = 90 high. The frame itself keeps the full 300.
  EXPECT_EQ(item->x(), 15);
  EXPECT_EQ(item->width(), 270);
  EXPECT_EQ(item->height(), 90);
  ASSERT_TRUE(crude->skin());
  EXPECT_NEAR(crude->skin()->width(), 300, 1e-6);
}

}  // namespace
}  // namespace qv
