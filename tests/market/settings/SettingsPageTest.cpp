/*
 * Covers the settings page and three of its tabs, from a control being changed to the value that
 * is stored or sent. Display changes go straight into AppManager's settings and the storage;
 * notifications and personal data go to the server and wait for its answer. Tests reach a tab
 * either through open, which shows the whole page, or through build, which makes one tab alone for
 * a given user record. The settings, the storage manager and the data directory are shared by the
 * whole process, so the fixture replaces them for each test and puts them back.
 */
#include "market/settings/SettingsPage.h"

#include <gtest/gtest.h>

#include "../catalog/CatalogFixture.h"
#include "core/app/AppManager.h"
#include "core/storage/StorageManager.h"
#include "game/records/User.h"
#include "market/settings/DisplayTab.h"
#include "market/settings/NotificationsTab.h"
#include "market/settings/PersonalDataTab.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDir.h"
#include "ui/button/Button.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ControlEvent.h"
#include "ui/controls/IncrementField.h"
#include "ui/controls/TypeField.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {
namespace {

constexpr const char* kNotifications = "profile:updateNotifications";
constexpr const char* kUpdateUser = "profile:updateUser";

class SettingsPageTest : public test::CatalogTest {
 protected:
  SettingsPageTest() {
    // The directory must be set before the storage manager is made, so that the manager works in
    // the temporary one.
    DataDirectory::set(dir.path());
    storage = std::make_shared<StorageManager>(StorageManager::Config{.ns = "quarvyn"});
    AppManager::managers().set<StorageManager>(storage);
    saved = AppManager::settings();
    // A fixed tier gives each test the same start: the display test counts on the medium tier's
    // texture factor of 0.1 and on UI animations being off.
    AppManager::settings() = DisplaySettings::forTier(QualityTier::Medium);
  }
  ~SettingsPageTest() override {
    // A test fills content or page depending on whether it calls build or open, so either can be
    // null here.
    if (content) content->dispose();
    if (page) page->close();
    advanceMs(1000);
    // The shared state is put back only after the page has closed, so nothing on screen outlives
    // the settings and storage it uses.
    AppManager::settings() = saved;
    AppManager::managers().set<StorageManager>(nullptr);
    storage.reset();
    // The temporary directory is a member and is removed after this body, by which time nothing
    // may point to it.
    DataDirectory::set({});
  }
  void open(const Params& params = {}) {
    page = std::make_shared<SettingsPage>(BasePage::Config{.name = SettingsPage::kName, .params = params});
    page->displayPage();
    advanceMs(1000);
  }
  static void toggle(const std::shared_ptr<Control>& control) {
    // The control must be a CheckField; for another kind the cast gives null and the next line
    // would fail.
    auto tick = std::dynamic_pointer_cast<CheckField>(control);
    tick->setChecked(!tick->checked());
    ControlEvent event(ControlEvent::CHANGE, tick);
    tick->dispatchEvent(event);
  }
  // A tab built on its own, for the user it is given.
  template <class Tab>
  std::shared_ptr<Tab> build(const Json& user) {
    auto tab = std::make_shared<Tab>(std::make_shared<User>(user));
    // The destructor disposes of the last content only, so a test should build one tab.
    content = tab->build();
    content->setWidth(800);
    content->setHeight(400);
    content->doLayoutTo(uiLayer());
    advanceMs(100);
    // The fixture keeps the component, not the tab. The caller has to hold this pointer for as
    // long as it uses the tab, as the tests do with `shown`.
    return tab;
  }
  std::shared_ptr<Component> content;

  test::TempDir dir;
  std::shared_ptr<StorageManager> storage;
  DisplaySettings saved;
  std::shared_ptr<SettingsPage> page;
};

TEST_F(SettingsPageTest, OpensOnTheTabItsParameterNamesElseOnTheLanguage) {
  open();
  EXPECT_EQ(page->tabs()->selectedTab(), SettingsPage::kLanguageTab);
  // The first page is closed and given time to go before open replaces the pointer, since the
  // destructor closes only the page held last.
  page->close();
  advanceMs(1000);
  open(Params{{"tab", "personal"}});
  EXPECT_EQ(page->tabs()->selectedTab(), SettingsPage::kPersonalTab);
}

// Each change takes effect at once and is stored as the setting's own value (the quality steps
// as their factors), so a new start reads it whatever the tier would give.
TEST_F(SettingsPageTest, ADisplayChangeTakesEffectAtOnceAndIsReadAgainAtTheNextStart) {
  open(Params{{"tab", "display"}});
  auto& display = *page->display();
  toggle(display.control("allowUIAnimations"));
  EXPECT_TRUE(AppManager::settings().allowUIAnimations);
  auto texture = std::dynamic_pointer_cast<IncrementField>(display.control("textureDownscale"));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->value(), "1") << "the medium tier's 0.1 is the second step";
  // From step 1, three taps reach step 4, the last, and the other two must change nothing.
  for (int i = 0; i < 5; ++i) {
    MouseEvent tap(MouseEvent::kClick, true);
    texture->incrementButton()->dispatchEvent(tap);
  }
  EXPECT_EQ(texture->value(), "4") << "no step beyond the last";
  EXPECT_DOUBLE_EQ(AppManager::settings().textureDownscale, 1);
  // What is stored is the factor 1.0, not the step number 4.
  EXPECT_EQ(storage->getVar("textureDownscale"), Json(1.0));
  EXPECT_EQ(storage->getVar("allowUIAnimations"), Json(true));

  // A second manager with the same configuration, made while the first is still open, so the
  // values must have been stored without a shutdown.
  StorageManager reopened({.ns = "quarvyn"});
  // A different tier from the one the test began with: the two changed values must win over it,
  // while cardDownscale stays at the low tier's 0.7.
  DisplaySettings next = DisplaySettings::forTier(QualityTier::Low);
  next.applyStored(reopened);
  EXPECT_TRUE(next.allowUIAnimations);
  EXPECT_DOUBLE_EQ(next.textureDownscale, 1);
  EXPECT_DOUBLE_EQ(next.cardDownscale, 0.7) << "what was never changed keeps the tier's";
}

// The save waits for the server: a refusal warns, leaves the record as the server holds it and
// lets the player save again; a success puts the choices on the record.
TEST_F(SettingsPageTest, ANotificationsSaveWaitsForItsReply) {
  auto shown =
      build<NotificationsTab>({{"name", "alice"}, {"mail_notify_news", 1}, {"popup_notify_ranking", 1}});
  auto& tab = *shown;
  EXPECT_TRUE(tab.tick("news")->checked());
  EXPECT_FALSE(tab.tick("chat")->checked());
  EXPECT_TRUE(tab.saveButton()->disabled());
  toggle(tab.tick("news"));
  EXPECT_FALSE(tab.saveButton()->disabled());
  tab.save();
  EXPECT_TRUE(tab.saveButton()->disabled());
  ASSERT_EQ(sentOf(kNotifications).size(), 1u);
  // A save sends all five choices, not just the changed one. News is 0 after the toggle, ranking
  // is 1 from the record, and the three that the record lacks count as 0.
  EXPECT_EQ(sentOf(kNotifications)[0].data,
            (Json{{"news", 0}, {"chat", 0}, {"challenge", 0}, {"gifts", 0}, {"ranking", 1}}));
  reply(sentOf(kNotifications)[0], false);
  advanceMs(500);
  EXPECT_EQ(tab.user()->params()["mail_notify_news"], 1) << "the record keeps what the server holds";
  EXPECT_FALSE(tab.saveButton()->disabled()) << "the player can save again";
  EXPECT_FALSE(tab.tick("news")->checked()) << "the choice stays for the next try";
  tab.save();
  reply(sentOf(kNotifications)[1], true);
  EXPECT_EQ(tab.user()->params()["mail_notify_news"], 0);
  EXPECT_TRUE(tab.saveButton()->disabled()) << "until the next change";
}

TEST_F(SettingsPageTest, APasswordThatTheConfirmationDoesNotRepeatSendsNothing) {
  auto shown = build<PersonalDataTab>({{"name", "alice"}, {"mail", "a@example.test"}, {"guest", 0}});
  auto& tab = *shown;
  EXPECT_FALSE(tab.confirmationButton()->disabled());
  tab.field("pass")->setValue("new-pass");
  tab.field("confirmPass")->setValue("other");
  tab.save();
  advanceMs(500);
  EXPECT_TRUE(sentOf(kUpdateUser).empty());
  // Only the confirmation is typed again; the password field has kept its text through the
  // rejected save.
  tab.field("confirmPass")->setValue("new-pass");
  tab.save();
  advanceMs(1000);
  ASSERT_EQ(sentOf(kUpdateUser).size(), 1u) << "sent once the progress window is open";
  // The names missing from the record go out as empty texts, guest goes from 0 to false, and the
  // confirmation itself is not sent.
  EXPECT_EQ(sentOf(kUpdateUser)[0].data, (Json{{"userName", "alice"},
                                               {"mail", "a@example.test"},
                                               {"pass", "new-pass"},
                                               {"firstName", ""},
                                               {"lastName", ""},
                                               {"guest", false}}));
  reply(sentOf(kUpdateUser)[0], false);
  advanceMs(1000);
  EXPECT_FALSE(tab.saveButton()->disabled()) << "a refusal lets the player try again";
  EXPECT_EQ(tab.field("pass")->value(), "new-pass") << "the fields keep what was typed";
}

}  // namespace
}  // namespace qv
