// The registration window against the protocol test server: the client's checks, a new account,
// a refused one, the guest upgrade the server asks for, and the terms and privacy texts.
#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/net/ConnectionEvent.h"
#include "core/router/AppHost.h"
#include "core/router/Auth.h"
#include "game/GameRegistration.h"
#include "game/RecordingWindowOwner.h"
#include "game/records/User.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "shell/LoginLiveFixture.h"
#include "shell/login/RegistrationWindow.h"
#include "shell/login/TermsDocument.h"
#include "ui/content/TextPanel.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/TypeField.h"
#include "ui/windows/TextForm.h"

namespace qv {
namespace {

// Runs the window by itself on the live connection, without the login page behind it. The tests
// use it in two shapes: the full form with six fields, and the fast one for guests, which asks
// only for the mail and the user name.
class RegistrationWindowTest : public test::LoginLiveTest {
 protected:
  void TearDown() override {
    if (window && !window->destroyed()) window->destroy();
    test::LoginLiveTest::TearDown();
  }
  // The handle is simply overwritten, and tear-down destroys only the window it holds last. A test
  // that opens several has to destroy each before the next. Without a user the window gets no
  // record to update.
  void open(bool fast, std::shared_ptr<DataMapper> user = nullptr) {
    RegistrationWindow::Config config;
    config.fast = fast;
    config.user = std::move(user);
    window = RegistrationWindow::create(config);
    window->render();
  }
  void fill(const std::map<std::string, std::string>& values, bool agree) {
    // Clearing first makes a field that is missing from values an empty one. The reverse is not
    // allowed: field gives null for a name the window lacks, such as pass in the fast form, so
    // values may name only fields of the open window.
    window->clearFields();
    for (const auto& [name, value] : values) window->field(name)->setValue(value);
    window->agreeCheck()->setChecked(agree);
  }
  // The busy flag, the button's mouse state and its alpha must change together, so they are
  // checked as one.
  void expectUsable(bool usable) {
    EXPECT_EQ(window->busy(), !usable);
    EXPECT_EQ(window->part<SimpleButton>("ok")->mouseEnabled(), usable);
    EXPECT_DOUBLE_EQ(window->part("ok")->alpha(), usable ? 1 : RegistrationWindow::kBusyAlpha);
  }
  // The guest the server registers, signed in on the test connection.
  std::string signInAsGuest() {
    Auth::registerUser({{"guest", true}, {"pass", "guest-pass-0001"}});
    EXPECT_TRUE(waitFor([&] { return connection->signedIn(); }));
    // The server picks the guest's name, so it is read from the server's list of sessions. The
    // first entry is the right one because a test has just this one session. An empty result means
    // that nobody is signed in, and the caller has to check for it.
    auto sessions = server->control("/control/state").value("sessions", Json::array());
    return sessions.empty() ? std::string() : sessions[0].value("user", "");
  }

  std::shared_ptr<RegistrationWindow> window;
};

// Valid as it stands. The user name deliberately mixes a capital, a digit, a hyphen, a dot and a
// blank, all of which the checks accept.
const std::map<std::string, std::string> kDora = {
    {"firstName", "Dora"},     {"lastName", "Dunn"},    {"mail", "dora@example.org"},
    {"userName", "Dora-1. x"}, {"pass", "dora-pass-1"}, {"confirmPass", "dora-pass-1"}};

// Copies the valid entries and lays the changes over them, so that a case names only what differs:
// with confirmPass set to other, the two passwords differ and the remaining five fields stay
// valid.
std::map<std::string, std::string> dora(std::map<std::string, std::string> changes) {
  auto values = kDora;
  for (auto& [name, value] : changes) values[name] = value;
  return values;
}

TEST_F(RegistrationWindowTest, TheChecksNameEveryProblemInOneWarning) {
  struct Case {
    const char* what;
    bool fast;
    std::map<std::string, std::string> values;
    bool agree;
    std::string warning;
  };
  const std::string terms = "Please agree to the terms of use.";
  // The rows also fix how the sentences combine. An empty mail is reported twice, as missing and
  // as not valid. An unticked box is not mentioned while fields are missing, but comes first when
  // the other problem is a forbidden character. Fields are listed in the form's order, last name
  // before user name. An apostrophe in the mail makes the address invalid instead of counting as a
  // forbidden character. A domain end of one letter or of five is refused, while org passes.
  const Case cases[] = {
      {"all empty",
       false,
       {},
       false,
       "Please fill in: first name, last name, e-mail, user name, password, repeated password. The e-mail "
       "address is not valid."},
      {"valid and agreed", false, kDora, true, ""},
      {"not agreed", false, kDora, false, terms},
      {"an at sign in the name, not agreed", false, dora({{"userName", "do@ra"}}), false,
       terms + " Only letters, digits and - _ , ; . may be used in: user name."},
      {"an apostrophe in the names", false, dora({{"userName", "d'ora"}, {"lastName", "O'Dunn"}}), true,
       "Only letters, digits and - _ , ; . may be used in: last name, user name."},
      {"the passwords and the mail are free", false,
       dora({{"pass", "p@ss'word"}, {"confirmPass", "p@ss'word"}, {"mail", "o'dora@example.org"}}), true,
       "The e-mail address is not valid."},
      {"the passwords differ", false, dora({{"confirmPass", "other"}}), true, "The passwords differ."},
      {"a one-letter domain end", false, dora({{"mail", "dora@example.c"}}), true,
       "The e-mail address is not valid."},
      {"a five-letter domain end", false, dora({{"mail", "dora@example.abcde"}}), true,
       "The e-mail address is not valid."},
      {"a guest with nothing",
       true,
       {},
       false,
       "Please fill in: e-mail, user name. The e-mail address is not valid."},
      {"a guest, valid", true, {{"mail", "g@example.org"}, {"userName", "ghost"}}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.fast);
    fill(c.values, c.agree);
    // Asking for the problems neither opens a box nor sends anything, so the cases can run one
    // after another.
    EXPECT_EQ(window->problems(), c.warning);
    window->destroy();
  }
  open(false);
  window->submit();
  ASSERT_TRUE(topBox());
  // A newly opened window is empty and not agreed to, which is the first case, so the box must
  // show that same text.
  EXPECT_EQ(topBox()->message(), cases[0].warning);
  expectUsable(true);
  // The entries are checked in the client, and a form with problems must never reach the server.
  EXPECT_TRUE(heard("auth:register").empty());
}

TEST_F(RegistrationWindowTest, ANewAccountIsRegisteredAndARefusalLeavesTheWindowUsable) {
  open(false);
  EXPECT_EQ(window->fields(),
            (std::vector<std::string>{"firstName", "lastName", "mail", "userName", "pass", "confirmPass"}));
  // The name alice belongs to an existing account, so the entries pass the client's checks and
  // only the server can refuse them.
  fill(dora({{"userName", "alice"}}), true);
  click(window->part("ok"));
  expectUsable(false);
  ASSERT_TRUE(waitFor([&] { return !window->busy(); })) << "the refusal ends the wait";
  expectUsable(true);
  EXPECT_EQ(window->field("userName")->value(), "alice") << "the entries stay";

  // Only the name is corrected. The second attempt has to work with the other entries, the
  // passwords included, as the refusal left them.
  window->field("userName")->setValue("dora");
  click(window->part("ok"));
  ASSERT_TRUE(waitFor([&] { return connection->signedIn(); }));
  auto sent = heard("auth:register");
  // One entry for the refused attempt and one for the accepted. In the loop below, a key
  // containing the letters ass, that is pass or confirmPass, is expected as asterisks and every
  // other key as it was typed.
  ASSERT_EQ(sent.size(), 2u);
  // The server's log blanks the passwords.
  for (const auto& [name, value] : dora({{"userName", "dora"}}))
    EXPECT_EQ(sent[1].value(name, ""), name.find("ass") == std::string::npos ? value : "***") << name;
  // The language is no field of the form; the window or its call adds it to what was typed.
  EXPECT_TRUE(sent[1].contains("lang"));
}

// A registration that will never be answered does not leave the window busy for good: the
// server's error push, the link's drop, error or time-out each end the wait.
TEST_F(RegistrationWindowTest, AServerErrorOrALostLinkEndsTheWait) {
  // Each entry raises by hand the event that ends the wait. The server's error goes through the
  // host's events, the three link events through the connection, so the window has to listen in
  // both places.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"server error",
       [] {
         GameEvent event(GameEvent::ON_SERVER_ERROR.name());
         AppHost::current()->events().dispatchEvent(event);
       }},
      {"link dropped",
       [this] {
         ConnectionEvent event(ConnectionEvent::ON_DISCONNECT.name(), Json::object(), false, false);
         connection->dispatchEvent(event);
       }},
      {"link error",
       [this] {
         ConnectionEvent event(ConnectionEvent::ON_ERROR.name(), Json::object(), false, false);
         connection->dispatchEvent(event);
       }},
      {"time-out",
       [this] {
         ConnectionEvent event(ConnectionEvent::ON_TIMEOUT.name(), Json::object(), false, false);
         connection->dispatchEvent(event);
       }},
  };
  for (const auto& [what, end] : cases) {
    SCOPED_TRACE(what);
    open(false);
    // With a taken name even the real answer is a refusal, so no pass can sign the connection in
    // and disturb the next one.
    fill(dora({{"userName", "alice"}}), true);
    click(window->part("ok"));
    expectUsable(false);
    // The loop does not run between the click and this call, so the server's own refusal cannot
    // end the wait first. The window must become usable during the event itself.
    end();
    expectUsable(true);
    window->destroy();
  }
}

TEST_F(RegistrationWindowTest, TheServersReminderOpensTheGuestUpgrade) {
  GameRegistration::install();
  // The reminder opened as the client's window owner opens it.
  struct ReminderOwner : test::RecordingWindowOwner {
    void openFastRegistration() override { RegistrationWindow::openReminder(); }
  };
  // Has to be in place before the push below, because the reminder reaches the registration window
  // through this owner.
  AppManager::managers().set<BattleWindowOwner>(std::make_shared<ReminderOwner>());
  std::string guest = signInAsGuest();
  ASSERT_FALSE(guest.empty());
  // The push is addressed by user name, which is why the guest's name had to be found out first.
  server->control("/control/push?user=" + guest + "&command=remindToRegister");
  ASSERT_TRUE(waitFor([&] {
    return std::dynamic_pointer_cast<RegistrationWindow>(WindowManager::topModalWindow()) != nullptr;
  }));
  auto reminded = std::dynamic_pointer_cast<RegistrationWindow>(WindowManager::topModalWindow());
  EXPECT_TRUE(reminded->fast());
  EXPECT_EQ(reminded->fields(), (std::vector<std::string>{"mail", "userName"}));
  EXPECT_FALSE(reminded->field("pass"));
  reminded->destroy();
  test::RecordingWindowOwner::uninstall();

  // The test keeps its own pointer to the record given to the window. That lets it see that a
  // refusal leaves the name alone and that success writes the new one.
  auto user = std::make_shared<User>(Json{{"name", guest}, {"guest", 1}});
  open(true, user);
  // A name already taken: the first error's text, the record untouched.
  fill({{"mail", "ghost@example.org"}, {"userName", "alice"}}, true);
  click(window->part("ok"));
  expectUsable(false);
  ASSERT_TRUE(waitFor([&] { return !window->busy(); }));
  ASSERT_TRUE(topBox());
  EXPECT_EQ(topBox()->message(), "That user name is taken.");
  EXPECT_EQ(user->name, guest);
  topBox()->destroy();

  window->field("userName")->setValue("ghost");
  click(window->part("ok"));
  // Either state counts as finished, since a closed window need not be destroyed yet when the loop
  // looks.
  ASSERT_TRUE(waitFor([&] { return window->destroyed() || window->closed(); }));
  EXPECT_EQ(user->name, "ghost");
  auto calls = heard("profile:updateUser");
  ASSERT_EQ(calls.size(), 2u);
  // The whole object is compared, so this also proves that a guest's upgrade sends no password or
  // other extra field. The fast mark is added to the two entries.
  EXPECT_EQ(calls[1], (Json{{"mail", "ghost@example.org"}, {"userName", "ghost"}, {"fast", 1}}));
}

TEST_F(RegistrationWindowTest, TheGuestUpgradesCancelAsksAndOnlyTheBoxsCancelCloses) {
  open(true);
  click(window->part("cancel"));
  ASSERT_TRUE(topBox());
  EXPECT_EQ(topBox()->header(), "Stop registering?");
  // OK on the question means going on with the registration, so the window stays; the box's own
  // cancel, clicked on the second try, is what closes it.
  click(topBox()->okButton());
  EXPECT_FALSE(window->closed());
  click(window->part("cancel"));
  click(topBox()->cancelButton());
  EXPECT_TRUE(window->closed() || window->destroyed());
}

TEST_F(RegistrationWindowTest, TheTermsAndPrivacyLinksFetchTheirTextsOnly) {
  open(false);
  ASSERT_TRUE(window->agreeCheck()->labelField());
  for (const char* link : {"event:terms", "event:privacy"}) {
    SCOPED_TRACE(link);
    // Runs the callback of a clicked link directly, with the check field and the link's text as
    // its arguments.
    window->agreeCheck()->callbackManager().execute("htmlLink",
                                                    {Value(window->agreeCheck()), Value(std::string(link))});
    auto form = std::dynamic_pointer_cast<TextForm>(WindowManager::topModalWindow());
    ASSERT_TRUE(form);
    const auto region = form->skin()->getChildByName("region");
    ASSERT_TRUE(region && form->item());
    EXPECT_NEAR(form->item()->width(), region->width(), 1) << "the text fills the skin's place for it";
    // The form opens at once but its text is fetched from the server, so the panel or its text may
    // still be missing at first.
    ASSERT_TRUE(waitFor([&] { return form->textPanel() && !form->textPanel()->text().empty(); }));
    EXPECT_NE(form->textPanel()->text().find(std::string(link) == "event:terms" ? "Terms of Use"
                                                                                : "Privacy policy"),
              std::string::npos);
    form->destroy();
  }
  window->openDocument("event:../users.json");
  EXPECT_FALSE(std::dynamic_pointer_cast<TextForm>(WindowManager::topModalWindow())) << "no other document";

  // A path needs both a known document and an offered language: terms with fr fails on the
  // language, rules with en on the document.
  const Json offered = Json::array({{{"code", "en"}}, {{"code", "pt-BR"}}});
  EXPECT_EQ(TermsDocument::path("terms", "pt-BR", offered), "/terms/pt-BR?txt=1");
  EXPECT_EQ(TermsDocument::path("privacy", "en", offered), "/privacy/en?txt=1");
  EXPECT_EQ(TermsDocument::path("terms", "fr", offered), std::nullopt) << "not offered";
  EXPECT_EQ(TermsDocument::path("rules", "en", offered), std::nullopt);
  // An offered code is escaped before it enters the path: the blank becomes %20 and the slash %2F,
  // so the code stays a single path segment, and the dots are kept.
  EXPECT_EQ(TermsDocument::path("terms", "e n/..", Json::array({{{"code", "e n/.."}}})),
            "/terms/e%20n%2F..?txt=1");
  EXPECT_EQ(TermsDocument::path("terms", "e n", Json::array()), std::nullopt)
      << "an empty list offers plain codes";
}

}  // namespace
}  // namespace qv
