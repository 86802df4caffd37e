/*
 * Walks the market page tab by tab at three stage sizes, answering the calls each tab sends, then
 * checks its texts for cuts and renders a picture. The window's frame and tab buttons are measured
 * once after the last tab, and the credits window is opened on top and looked at the same way.
 * Layout faults are reported without stopping the walk, so one run lists them all and still writes
 * the pictures.
 */
#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "market/purchase/PurchaseWindow.h"
#include "market/store/MarketPage.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/WorldTexts.h"
#include "support/ScreenFit.h"
#include "support/net/FakeHttpClient.h"
#include "support/render/RenderToPng.h"
#include "ui/button/Button.h"
#include "ui/layout/CardLayout.h"
#include "ui/panel/BorderPanel.h"
#include "ui/window/LargeWindow.h"
#include "ui/window/WindowManager.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {
namespace {

// One stage size in display units; the name ends up in both the picture's file name and the test's
// name.
struct Screen {
  const char* name;
  double width, height;
};

constexpr const char* kTabs[] = {MarketPage::kPacksTab, MarketPage::kCardsTab, MarketPage::kTrainingTab,
                                 MarketPage::kOutfitTab, MarketPage::kGambleTab};

// The market's tabs and the credits window in the test world's English on a phone, a laptop and a
// large tablet: no one-line text is cut, the window's tab buttons stand apart, and the window ends
// above the lobby's bottom bar. The screens go to build/screens/market/ to be looked at.
class MarketLayoutWalkTest : public test::MarketTest, public ::testing::WithParamInterface<Screen> {
 protected:
  // The base class has already installed its small text table; this replaces it with the full
  // texts, whose real lengths are what the cut check needs. The callback lets the loading move the
  // clock, and the stage is sized before any page is built.
  MarketLayoutWalkTest() {
    http = std::make_shared<test::FakeHttpClient>();
    auto lang = test::useWorldTexts(context(), http, [this] { advanceMs(50); });
    TextSource::setCurrent(lang);
    context().setStage(GetParam().width, GetParam().height);
  }
  ~MarketLayoutWalkTest() override {
    while (auto top = WindowManager::topModalWindow()) top->dispose();
    if (page) page->close();
    advanceMs(1000);
  }

  // Runs once per tab. The log keeps calls that were already answered, so those of earlier tabs
  // are replied to again with the same rows. A call that was not sent is simply passed over.
  void answerAll() {
    for (const char* call : {"profile:getHeroList"})
      for (const auto& sent : sentOf(call))
        reply(sent, true, Json::array({heroRow(1001, "Aelinor", 1050), heroRow(1002, "Bram", 750)}));
    for (const auto& sent : sentOf("market:getCardPacks"))
      reply(sent, true,
            Json::array({{{"id", 1}, {"code", "pack_common"}, {"price", 100}, {"size", 3}, {"quality", 1}},
                         {{"id", 2}, {"code", "pack_rare"}, {"price", 300}, {"size", 5}, {"quality", 2}}}));
    for (const char* call : {"market.card:getCards", "market.card:getCardsForSale"})
      for (const auto& sent : sentOf(call)) reply(sent, true, Json::array({cardRow(7), cardRow(8)}));
    advanceMs(1500);
  }

  // The wait lets animations and loads settle before measuring. A picture's name joins screen and
  // stage, as in market/walk-credits-800x480.png.
  void look(const std::string& screen) {
    advanceMs(1500);
    for (const auto& cut : test::ScreenFit::cutTexts(*uiLayer())) ADD_FAILURE() << screen << ": " << cut;
    const Screen& stage = GetParam();
    test::renderToScreens(*uiLayer(), "market/walk-" + screen + "-" + stage.name + ".png",
                          {.width = int(stage.width), .height = int(stage.height), .background = 0xFF101010});
  }

  // Button bounds are taken in the UI layer's coordinates so that they can be compared with one
  // another; a tab without a trigger is left out.
  void expectTheWindowFits() {
    std::vector<test::ScreenFit::Named> buttons;
    for (const char* tab : kTabs)
      if (auto trigger = page->tabs()->cards()->getTrigger(tab))
        buttons.emplace_back(tab, trigger->graphic()->getBounds(*uiLayer()));
    for (const auto& overlap : test::ScreenFit::overlapping(buttons)) ADD_FAILURE() << overlap;
    const auto& window = page->tabs();
    // The lowest edge of the frame's cover, in stage units. On a stage 480 high it may reach 480
    // minus kLobbyBarRoom, with half a unit allowed for rounding.
    const double bottom = window->y() + window->border()->coverY() + window->border()->coverHeight();
    EXPECT_LE(bottom, GetParam().height - LargeWindow::kLobbyBarRoom + 0.5)
        << "the window runs under the bar";
  }

  std::shared_ptr<test::FakeHttpClient> http;
  std::shared_ptr<MarketPage> page;
};

TEST_P(MarketLayoutWalkTest, EveryTabAndTheCreditsWindowReadAndFit) {
  // Chosen before the page is built, so the tabs that depend on a hero have one to show.
  manager->setBattleHero(hero(1001));
  page = std::make_shared<MarketPage>(BasePage::Config{.name = MarketPage::kName});
  page->displayPage();
  advanceMs(1000);
  for (const char* tab : kTabs) {
    page->tabs()->selectTab(tab);
    advanceMs(500);
    answerAll();
    look(tab);
  }
  // Has to come before the credits window opens, while the market window is what the layer shows.
  expectTheWindowFits();

  PurchaseWindow::Config credits;
  auto window = PurchaseWindow::create(credits);
  window->render();
  advanceMs(100);
  // These calls go out only once the window is rendered, so they are answered here and not in
  // answerAll.
  for (const auto& sent : sentOf("market:getCreditPackets"))
    reply(
        sent, true,
        {{"packets",
          Json::array({{{"id", 1}, {"code", "pouch"}, {"credits", 100}, {"price", 1.99}, {"promo", "+0%"}},
                       {{"id", 2}, {"code", "purse"}, {"credits", 250}, {"price", 4.99}, {"promo", "+5%"}}})},
         {"starter_pack",
          {{"id", 50}, {"code", "starter"}, {"credits", 300}, {"price", 1.99}, {"promo", "+200%"}}}});
  for (const auto& sent : sentOf("market:getCurrencies"))
    reply(sent, true, Json::array({{{"code", "EUR"}, {"symbol", "\u20ac"}, {"rate", 0.92}}}));
  // Checked first, so that the look below measures a window that is really up.
  EXPECT_TRUE(window->shownUp());
  look("credits");
}

// Each size runs as a test of its own with a fresh fixture. The generator's names may hold only
// letters, digits and underscores, which "800x480" does.
INSTANTIATE_TEST_SUITE_P(Screens, MarketLayoutWalkTest,
                         ::testing::Values(Screen{"800x480", 800, 480}, Screen{"1280x720", 1280, 720},
                                           Screen{"2560x1600", 2560, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
