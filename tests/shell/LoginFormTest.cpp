// The login form against the protocol test server: log-in, the denials and their tips, the
// account transfer, guest play, the forgotten password and every failure that ends a busy form.
#include <gtest/gtest.h>

#include "core/build/AuthenticationProvider.h"
#include "core/net/ConnectionEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "shell/LoginLiveFixture.h"
#include "shell/login/ForgottenPasswordButton.h"
#include "shell/login/LoginForm.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/boxes/PromptWindow.h"
#include "ui/controls/TypeFieldWithButton.h"

namespace qv {
namespace {

// Gives each test a fresh form on the live connection and records the data of denied sessions. The
// form is created directly and not by its section, so nothing closes it after a log-in and its
// state can still be inspected.
class LoginFormTest : public test::LoginLiveTest {
 protected:
  void SetUp() override {
    test::LoginLiveTest::SetUp();
    // A fatal failure in the base set-up only returns from that function, so without this check
    // the next line could use a connection that was never made.
    if (HasFatalFailure()) return;
    denials.push_back(connection->on(ConnectionEvent::ON_SESSION_DENIED,
                                     [this](ConnectionEvent& event) { denied.push_back(event.params); }));
    form = LoginForm::create();
    form->doLayout();
  }
  void TearDown() override {
    // The listener writes into this fixture, so it is dropped before the base tear-down destroys
    // the connection.
    denials.clear();
    // The check is needed because a test may have destroyed the form itself, and a failed set-up
    // leaves none at all.
    if (form && !form->destroyed()) form->destroy();
    test::LoginLiveTest::TearDown();
  }
  // Takes the user's path: both fields are typed, then the button is clicked. It returns before
  // the server has answered, so callers run the loop with waitFor to see the outcome.
  void logIn(const std::string& user, const std::string& pass) {
    form->user().setValue(user);
    form->pass().setValue(pass);
    click(form->part("login"));
  }
  // The buttons take clicks again and the spinner is gone.
  void expectIdle() {
    EXPECT_FALSE(form->busy());
    auto login = form->part<SimpleButton>("login");
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->mouseEnabled());
    EXPECT_DOUBLE_EQ(login->alpha(), 1);
    EXPECT_FALSE(form->part("preloader")->visible());
  }

  std::shared_ptr<LoginForm> form;
  // Grows by one entry for each denial and is emptied only by the tests, so those that look at a
  // size or an index clear it first.
  std::vector<Json> denied;
  std::vector<Subscription> denials;
};

TEST_F(LoginFormTest, LogsInWithTheFieldsAndStaysBusyUntilTheSessionOpens) {
  EXPECT_EQ(form->user().tabIndex(), 1);
  EXPECT_EQ(form->pass().tabIndex(), 2);
  EXPECT_EQ(form->pass().button(), form->forgottenPassword());
  EXPECT_TRUE(form->part("play_as_guest")) << "guests are allowed: the second frame";
  logIn("", "");
  EXPECT_FALSE(form->busy()) << "an empty name does nothing";
  logIn("alice", "alice-pass-1");
  EXPECT_TRUE(form->busy());
  EXPECT_DOUBLE_EQ(form->part("login")->alpha(), LoginForm::kBusyAlpha);
  EXPECT_TRUE(form->part("preloader")->visible());
  ASSERT_TRUE(waitFor([&] { return connection->signedIn(); }));
  EXPECT_TRUE(form->busy()) << "the section closes the form; it does not wake up";
  // Exactly one command also proves that the click with the empty name sent nothing.
  ASSERT_EQ(heard("auth:login").size(), 1u);
  EXPECT_EQ(heard("auth:login")[0].value("name", ""), "alice");
}

TEST_F(LoginFormTest, EachDenialLeavesTheFormUsableAndPinsItsTip) {
  struct Case {
    const char* user;
    const char* pass;
    const char* fault;  // a denial the server forces
    const char* code;
    const char* message;
    const char* tip;  // none: no tip
  };
  // The first two rows are refused for what is typed. The last two use alice's right password and
  // depend on the forced fault. For the banned row the expected message is the code itself, and no
  // tip is expected.
  const Case cases[] = {
      {"alice", "wrong", nullptr, "server_message_wrong_pass", "Wrong password.",
       "tutorial_forgotten_password"},
      {"nobody", "x", nullptr, "server_message_wrong_user_name", "There is no player of that name.",
       "tutorial_forgotten_user_name"},
      {"alice", "alice-pass-1", "server_message_incorrect_data", "server_message_incorrect_data",
       "Incorrect log-in data.", "tutorial_forgotten_password"},
      {"alice", "alice-pass-1", "server_message_banned", "server_message_banned", "server_message_banned",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    denied.clear();
    // Each case starts with an empty queue, so the tip of the previous denial is not counted. The
    // form, however, is shared by all cases: one that stayed busy would spoil the next log-in.
    useFreshTips();
    if (c.fault) server->control(std::string("/control/fault?name=deny-login&value=") + c.fault + "&count=1");
    logIn(c.user, c.pass);
    ASSERT_TRUE(waitFor([&] { return !denied.empty(); }));
    EXPECT_EQ(denied[0].value("code", ""), c.code);
    EXPECT_EQ(denied[0].value("message", ""), c.message);
    expectIdle();
    if (!c.tip) {
      EXPECT_TRUE(queuedTips().empty());
      continue;
    }
    ASSERT_EQ(queuedTips(), std::vector<std::string>{c.tip});
    const auto& target = tips->queue()[0].target.displayObject();
    // The wrong password and the incorrect data both point at the forgotten-password button, the
    // unknown name at the wrapper of the user field. Both branches are cast to the same pointer
    // type because the conditional needs a common one.
    EXPECT_EQ(target, std::string(c.tip) == "tutorial_forgotten_password"
                          ? std::static_pointer_cast<DisplayObject>(form->forgottenPassword()->skin())
                          : std::static_pointer_cast<DisplayObject>(form->user().wrapper()));
  }
}

TEST_F(LoginFormTest, AnAccountOnAnotherServerIsOfferedTheTransfer) {
  logIn("carol", "carol-pass-3");
  ASSERT_TRUE(waitFor([&] { return form->userImportWindow() != nullptr; }));
  auto question = topBox();
  ASSERT_EQ(question, form->userImportWindow());
  EXPECT_EQ(question->header(), "Move your account");
  EXPECT_EQ(question->message(),
            "Your account is kept on Second server (play2.example.test). Move it to this server?");
  expectIdle();
  click(question->cancelButton());
  // Cancelling drops the question without starting a transfer, which the count of transfers at the
  // end confirms.
  EXPECT_FALSE(form->userImportWindow());
  EXPECT_FALSE(form->transferProgressWindow());

  // A refused transfer closes the progress and asks again; the right password moves the account.
  denied.clear();
  logIn("carol", "carol-pass-3");
  ASSERT_TRUE(waitFor([&] { return form->userImportWindow() != nullptr; }));
  // The password is changed while the question is open, and the transfer is then refused for it.
  // The value that counts is therefore the one in the field when OK is clicked, not the one the
  // log-in was sent with.
  form->pass().setValue("not-carols");
  click(topBox()->okButton());
  ASSERT_TRUE(form->transferProgressWindow());
  // The list was cleared before this log-in, so entry 0 is the denial that led to the offer and
  // entry 1 the refusal of the transfer itself.
  ASSERT_TRUE(waitFor([&] { return denied.size() == 2; }));
  EXPECT_EQ(denied[1].value("code", ""), "server_message_wrong_pass");
  EXPECT_FALSE(form->transferProgressWindow());
  expectIdle();

  logIn("carol", "carol-pass-3");
  ASSERT_TRUE(waitFor([&] { return form->userImportWindow() != nullptr; }));
  click(topBox()->okButton());
  ASSERT_TRUE(waitFor([&] { return connection->signedIn(); }));
  auto transfers = heard("auth:transferAccountAndLogin");
  // Three offers were made but only two transfers sent: the refused one and the accepted one. The
  // cancelled offer sent none.
  ASSERT_EQ(transfers.size(), 2u);
  EXPECT_EQ(transfers[1].value("name", ""), "carol");
}

TEST_F(LoginFormTest, GuestPlayAsksFirstOnlyWhenANameIsTyped) {
  form->user().setValue("alice");
  click(form->part("play_as_guest"));
  auto question = topBox();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->message(), "Play as a guest instead of the player whose name you typed?");
  EXPECT_FALSE(form->busy());
  click(question->cancelButton());
  EXPECT_FALSE(form->busy());
  // The box has to be gone before the second half, whose check for no question would otherwise
  // find this one.
  ASSERT_TRUE(waitFor([&] { return !topBox(); }));

  form->user().setValue("");
  click(form->part("play_as_guest"));
  EXPECT_FALSE(topBox()) << "no question without a name";
  EXPECT_TRUE(form->busy());
  ASSERT_TRUE(waitFor([&] { return connection->signedIn(); }));
  auto registrations = heard("auth:register");
  // A single registration shows that the cancelled question sent nothing.
  ASSERT_EQ(registrations.size(), 1u);
  EXPECT_EQ(registrations[0].value("guest", false), true);
}

TEST_F(LoginFormTest, TheForgottenPasswordIsAskedForByName) {
  form->user().setValue("alice");
  click(form->forgottenPassword()->skin());
  auto prompt = std::dynamic_pointer_cast<PromptWindow>(WindowManager::topModalWindow());
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->header(), "Forgotten password");
  EXPECT_EQ(prompt->value(), "alice");
  prompt->setValue("");
  click(prompt->okButton());
  ASSERT_TRUE(topBox());
  EXPECT_EQ(topBox()->message(), "Please enter your user name.");
  topBox()->destroy();

  // The user field still holds alice, because emptying the first prompt did not touch it. The new
  // prompt is filled from the field again and can be accepted as it is.
  click(form->forgottenPassword()->skin());
  prompt = std::dynamic_pointer_cast<PromptWindow>(WindowManager::topModalWindow());
  ASSERT_TRUE(prompt);
  click(prompt->okButton());
  ASSERT_TRUE(topBox());
  // The confirmation is up as soon as OK is clicked, before the loop has run; the server's receipt
  // of the request is waited for afterwards.
  EXPECT_EQ(topBox()->message(), "A new password is on its way to your mail box.");
  ASSERT_TRUE(waitFor([&] { return !heard("auth:emailNewPassword").empty(); }));
  EXPECT_EQ(heard("auth:emailNewPassword"), (std::vector<Json>{Json{{"user", "alice"}}}));
}

// A log-in or a guest log-in that no session notification will answer never leaves the form busy.
TEST_F(LoginFormTest, EveryFailureMakesTheFormUsableAgain) {
  struct Case {
    const char* fault;
    bool guest;
  };
  for (const Case& c : {Case{"handleDbError", false}, Case{"handleServerError", false},
                        Case{"registrationFail", true}, Case{"handleDbError", true}}) {
    SCOPED_TRACE(std::string(c.fault) + (c.guest ? " as a guest" : ""));
    while (auto top = WindowManager::topModalWindow()) top->destroy();
    server->control(std::string("/control/fault?name=auth-error&value=") + c.fault);
    if (c.guest) {
      form->user().setValue("");
      click(form->part("play_as_guest"));
    } else {
      logIn("alice", "alice-pass-1");
    }
    // Checked before the loop runs, so the wait below cannot succeed on a form that never became
    // busy.
    ASSERT_TRUE(form->busy());
    ASSERT_TRUE(waitFor([&] { return !form->busy(); }));
    expectIdle();
  }
  // The provider's own "fail".
  logIn("alice", "alice-pass-1");
  // Fired right after the click with no turn of the loop between, so this callback alone must wake
  // the form. The log-in already sent goes on and still opens the session, as the wait below
  // shows.
  AppManager::managers().get<AuthenticationProvider>()->callbackManager().execute("fail");
  expectIdle();
  ASSERT_TRUE(waitFor([&] { return connection->signedIn(); }));

  // A connection lost while the log-in waits.
  connection->destroy();
  // The old connection is already signed in, so a log-in that can be left waiting needs a new one.
  // It is set on the link before the new form is created, so that the form starts out with it. The
  // denial listener stays behind on the old connection, so denied records nothing from here on.
  connection = Connection::create({.keepalive = 35, .ports = server->gamePorts()});
  ServerLink::setConnection(connection);
  form->destroy();
  form = LoginForm::create();
  form->doLayout();
  connection->connect();
  ASSERT_TRUE(waitFor([&] { return connection->connected(); }));
  server->control("/control/fault?name=auth-error&value=none");
  // The server's log still holds the log-ins from the cases above, so the wait is for one more
  // than this count and not for a first entry.
  const auto before = heard("auth:login").size();
  logIn("alice", "alice-pass-1");
  ASSERT_TRUE(waitFor([&] { return heard("auth:login").size() > before; }));
  // Dropped only after the server has heard the log-in, so the form is surely waiting for an
  // answer when the link goes.
  server->control("/control/drop");
  ASSERT_TRUE(waitFor([&] { return !form->busy(); }));
  expectIdle();
}

}  // namespace
}  // namespace qv
