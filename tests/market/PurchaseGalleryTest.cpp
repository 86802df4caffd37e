// The purchase windows over the dimmed lobby on the three screens the client is tried on, as
// screenshots under build/screens/market/ to look at.
#include <gtest/gtest.h>

#include "game/records/Hero.h"
#include "market/PurchaseTestFixture.h"
#include "market/provider/PopupBlockHelperWindow.h"
#include "market/purchase/PurchaseWindow.h"
#include "market/purchase/PurchaseWindowSmall.h"
#include "market/purchase/PurchaseWindowWarning.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/skin/SkinLibrary.h"
#include "support/render/RenderToPng.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/TypeFieldWithButton.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {
namespace {

// One device to try. The name ends up in the picture's file name and in the test's name, so it
// must be unique and made of letters, digits or underscores, as GoogleTest requires.
struct Screen {
  int width, height, dpi;
  const char* name;
};

// Runs every test once per Screen, on a device set up as an Android one of that size and density.
// The server's answers are given by hand, in the order the tests need them.
class PurchaseGalleryTest : public test::PurchaseTest, public ::testing::WithParamInterface<Screen> {
 protected:
  PurchaseGalleryTest() {
    // The parameter can be read here because GoogleTest sets it before it constructs the fixture.
    const Screen& screen = GetParam();
    auto& device = context().mutableDevice();
    device.setDesktop(false);
    device.measure({double(screen.width), double(screen.height), double(screen.dpi), "Android"});
    // The stage takes its size and scale from the device, so the device has to be measured first;
    // the backdrop below relies on the same size.
    context().setStage(device.stageWidth(), device.stageHeight(), device.scaleCoef());
    Json texts = test::PurchaseTest::texts();
    // Extends the fixture's own texts; a key that is in both takes the value given here.
    texts.update(
        Json{{"purchase_window_header", "Purchase"},
             {"purchase_window_gold_available", "Gold available"},
             {"purchase_window_get_more_gold", "Get gold"},
             {"message_cancel_button", "Cancel"},
             {"purchase_window_credits_available", "Credits available"},
             {"purchase_window_convert_credit_label", "Credits"},
             {"purchase_window_convert_gold_label", "Gold"},
             {"purchase_window_convert_btn", "Convert"},
             {"purchase_window_credit_packet_purchase_hint", "Buy credits with one of the packets below:"},
             {"purchase_credit_promo_code_label", "Voucher code"},
             {"purchase_window_buy_credit_pack_promo", "Bonus %s"},
             {"purchase_window_packet", {{"starter", "Starter pack"}}},
             {"purchase_window_epay_label", "Card payment"},
             {"purchase_window_credit_packet_purchase_params_ready",
              "The payment page opens in a new window. If nothing opens, allow popups for this game."}});
    context().setTextSource(std::make_shared<test::TableTexts>(texts));
    auto backdrop = Shape::create();
    // Falls back to 0, which is black, if the theme has no such colour.
    backdrop->graphics().beginFill(UiSkins::library()->theme().color("charcoal").value_or(0), 1);
    backdrop->graphics().drawRect(0, 0, device.stageWidth(), device.stageHeight());
    backdrop->graphics().endFill();
    // Index 0 keeps the backdrop beneath the windows that are added to the layer later.
    uiLayer()->addChildAt(backdrop, 0);
    signIn(userRow(101, 120));
    // The 40 gold matter: they are less than the price of 150 in the first test, which is what
    // brings up the warning.
    hero = std::make_shared<Hero>(
        Json{{"id", 1001}, {"name", "Aelinor"}, {"characterName", "Elf Archer"}, {"gold", 40}});
  }
  void shoot(const std::string& name) {
    // Gives the windows three seconds of test time, so that the picture does not catch them
    // halfway through opening.
    advanceMs(3000);
    const Screen& screen = GetParam();
    // The layer is laid out in stage units, so the device's scale is passed along to fill a
    // picture measured in pixels.
    test::renderToScreens(
        *uiLayer(), "market/" + name + "-" + screen.name + ".png",
        {.width = screen.width, .height = screen.height, .scale = context().device().scaleCoef()});
  }
  // Answers what a window asks for when it opens. The conversion, reached from the gold purchase,
  // also waits for the exchange rate; the tests that open the credits window directly pass false.
  void openingAnswered(bool withRate) {
    answer("market.getCreditPackets", true,
           {{"packets",
             Json::array(
                 {{{"id", 1}, {"code", "pouch"}, {"credits", 100}, {"price", 1.99}, {"promo", "+0%"}},
                  {{"id", 2}, {"code", "purse"}, {"credits", 250}, {"price", 4.99}, {"promo", "+5%"}},
                  {{"id", 3}, {"code", "chest"}, {"credits", 550}, {"price", 9.99}, {"promo", "+10%"}},
                  {{"id", 6}, {"code", "welcome"}, {"credits", 500}, {"price", 2.99}, {"promo", "once"}}})},
            {"starter_pack",
             {{"id", 50}, {"code", "starter"}, {"credits", 300}, {"price", 1.99}, {"promo", "+200%"}}},
            {"big_sms", {{"credits", 50}, {"price", 2.4}}}});
    answer("market.getCurrencies", true,
           Json::array({{{"code", "EUR"}, {"symbol", "\u20ac"}, {"rate", 0.92}}}));
    if (withRate) answer("market.getConvertionRate", true, {{"rate", 0.5}});
  }

  std::shared_ptr<Hero> hero;
};

TEST_P(PurchaseGalleryTest, TheGoldPurchaseItsWarningAndTheConversion) {
  PurchaseWindowSmall::Config config;
  config.hero = hero;
  config.purchase = {{"service", "bribe_enemy"}, {"translationCode", "bribe_enemy"}, {"code", "ogre_chief"}};
  auto small = PurchaseWindowSmall::create(config);
  small->render();
  // The price arrives after the window has been rendered, so the answer has to come before the
  // picture and before OK is pressed.
  answer("market.getPrice", true, {{"price", 150}});
  shoot("gold-purchase");
  small->pressOk();
  shoot("not-enough-gold");
  // The warning is the top modal window at this point; it is closed before the way to more gold is
  // taken from the window below.
  std::dynamic_pointer_cast<PurchaseWindowWarning>(WindowManager::topModalWindow())->close();
  small->pressGetMore();
  openingAnswered(true);
  shoot("conversion");
}

TEST_P(PurchaseGalleryTest, TheCreditsWindowAndThePopupHint) {
  PurchaseWindow::Config config;
  config.params = Json{{"service", "hero_slot"}, {"code", "hero_slot"}};
  auto window = PurchaseWindow::create(config);
  window->render();
  openingAnswered(false);
  answer("market.getPrice", true, {{"price", 200}});
  shoot("credits");
  // Closed first, so that the hint is photographed without the credits window behind it.
  window->close();
  PopupBlockHelperWindow::create({})->render();
  shoot("popup-hint");
}

// The currency choice, the card payment and the voucher field take their touch size on every
// screen: each stays inside its region, apart from the others and the voucher's label, and within
// the window.
TEST_P(PurchaseGalleryTest, TheChoicesFitTheirRegionsApartInsideTheWindow) {
  // Without a service or code in the parameters there is no price to answer, so the opening
  // answers are enough here.
  PurchaseWindow::Config config;
  auto window = PurchaseWindow::create(config);
  window->render();
  openingAnswered(false);
  advanceMs(1000);
  // Bounds are measured only once the window is fully shown, as a box taken during the opening
  // could differ from its final place.
  ASSERT_TRUE(window->shownUp());
  const auto& skin = window->skin();
  const Rect frame = skin->getBounds(*skin);
  // Every box is measured in the skin's own coordinates; the comparisons below would mean nothing
  // across different spaces.
  auto boxOf = [&](const std::shared_ptr<DisplayObject>& object) { return object->getBounds(*skin); };
  auto region = [&](const char* name) { return boxOf(SkinParts::findObject(skin, name)); };
  auto within = [](const Rect& box, const Rect& outer) {
    return box.left() >= outer.left() && box.top() >= outer.top() && box.right() <= outer.right() &&
           box.bottom() <= outer.bottom();
  };
  // The label has no entry among the regions below, so it is checked just against the window and
  // the other controls.
  const std::vector<std::pair<std::string, Rect>> controls = {
      {"currency", boxOf(window->currencies()->wrapper())},
      {"card payment", boxOf(window->cardPayment()->wrapper())},
      {"voucher label", boxOf(SkinParts::findObject(skin, "promoCodeLabel"))},
      {"voucher", boxOf(window->voucher()->wrapper())}};
  const std::pair<const char*, const char*> regions[] = {
      {"currency", "regionCurrency"}, {"card payment", "regionEpay"}, {"voucher", "regionVaucher"}};
  for (const auto& [control, name] : regions) {
    // The margin of 1.5 on each side lets a stroke pass the region's edge without failing, while a
    // control that is really too big still does.
    const Rect inside = region(name).inflated(1.5, 1.5);  // the frames' strokes bleed out
    for (const auto& [which, box] : controls)
      if (which == control) {
        EXPECT_TRUE(within(box, inside)) << control << " " << box.x << "," << box.y << " " << box.width << "x"
                                         << box.height << " outside " << name;
      }
  }
  // Half of the gap is added to each side of both boxes, so two boxes intersect as soon as they
  // are less than 2 units apart on both axes.
  constexpr double kGap = 2;
  for (std::size_t a = 0; a < controls.size(); ++a) {
    EXPECT_TRUE(within(controls[a].second, frame)) << controls[a].first << " runs out of the window";
    // Starting after a compares each pair once and no box with itself: four controls make six
    // pairs.
    for (std::size_t b = a + 1; b < controls.size(); ++b)
      EXPECT_FALSE(controls[a]
                       .second.inflated(kGap / 2, kGap / 2)
                       .intersects(controls[b].second.inflated(kGap / 2, kGap / 2)))
          << controls[a].first << " touches " << controls[b].first;
  }
  // Taken last, so a failed ASSERT above leaves no picture, while a failed EXPECT still does.
  shoot("credits-choices");
}

// The second and third screens share a density of 320 but differ in size, while the first is both
// smaller and less dense. The lambda turns each screen's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Screens, PurchaseGalleryTest,
                         ::testing::Values(Screen{800, 480, 240, "800x480"},
                                           Screen{1280, 720, 320, "1280x720"},
                                           Screen{2560, 1600, 320, "2560x1600"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
