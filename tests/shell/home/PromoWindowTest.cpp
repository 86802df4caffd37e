/*
 * Tests the promotion window in its place above the login page and on its own. The fixture records
 * each address that would be opened. Picture lists and failures are handed straight to the window,
 * so no server is needed.
 */
#include <gtest/gtest.h>

#include "core/app/DeviceProfile.h"
#include "core/net/UiHooks.h"
#include "shell/ShellTestFixture.h"
#include "shell/login/LoginPage.h"
#include "shell/promo/PromoImage.h"
#include "shell/promo/PromoWindow.h"

namespace qv {
namespace {

class PromoWindowTest : public test::ShellTest {
 protected:
  PromoWindowTest() {
    UiHooks::install({.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return std::string();
    }});
  }
  ~PromoWindowTest() override { UiHooks::resetForTesting(); }
  // Gives null when another page is open, so callers check it before use.
  std::shared_ptr<LoginPage> loginPage() { return std::dynamic_pointer_cast<LoginPage>(section()->page()); }
  std::vector<std::string> opened;
};

TEST_F(PromoWindowTest, OnlyADesktopBuildShowsThePromotionAboveTheLogin) {
  open("GameLogin");
  ASSERT_NE(loginPage(), nullptr);
  EXPECT_EQ(loginPage()->promoWindow(), nullptr) << "the phone build shows none";
  context().mutableDevice().setDesktop(true);
  // Going to the registration page and back opens the login page anew, now that the desktop flag
  // is set.
  open("GameLogin", Params{{"openPage", "RegistrationPage"}});
  open("GameLogin", Params{{"openPage", "LoginPage"}});
  auto promo = loginPage() ? loginPage()->promoWindow() : nullptr;
  ASSERT_NE(promo, nullptr);
  EXPECT_DOUBLE_EQ(promo->y(), PromoWindow::kTop);
  // Three of the six entries become pictures, but only two of those open an address, so being kept
  // in the strip does not make an entry a web link.
  promo->imagesArrived({{"images", Json::array({"https://a.example/season", "event:buy", 5, "javascript:x()",
                                                "httpx:/not-a-web-address", "http://b.example/"})}});
  ASSERT_EQ(promo->pictures().size(), 3u) << "paths and addresses only, in the server's order";
  EXPECT_TRUE(promo->pictures()[0]->external());
  for (const auto& picture : promo->pictures()) picture->open();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://a.example/season", "http://b.example/"}))
      << "only web addresses open";
  // The test still holds the window through promo, so its closed state can be read after the page
  // has gone.
  open("GameLogin", Params{{"openPage", "RegistrationPage"}});
  EXPECT_TRUE(promo->closed()) << "leaving the page closes the window";
}

TEST_F(PromoWindowTest, AFailedListSaysWhyAndAnEmptyOneShowsAnEmptyStrip) {
  auto promo = PromoWindow::create({.takenWholeScreen = true});
  promo->doLayout();
  promo->failed("The pictures could not be loaded.");
  EXPECT_EQ(promo->status(), "The pictures could not be loaded.");
  // An object without "images" counts as an empty list. Its arrival also clears the failure text
  // left in the status.
  promo->imagesArrived(Json::object());
  EXPECT_TRUE(promo->pictures().empty());
  EXPECT_EQ(promo->status(), "");
  promo->close();
  settle();
}

}  // namespace
}  // namespace qv
