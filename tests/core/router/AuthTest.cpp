/*
 * Checks the commands that sign-in, registration and account transfer write to the socket, and
 * what happens when the server answers with user data or an error. The host, the texts and the
 * warning hook are replaced by recording ones: a command is compared with the last frame sent, an
 * error with the warning shown and the event fired on the host. These replacements are shared by
 * the whole process, so the fixture installs them before a test and resets the host and the texts
 * after it.
 */
#include "core/router/Auth.h"

#include <gtest/gtest.h>

#include "../net/ConnectionFixture.h"
#include "core/build/Controllers.h"
#include "core/events/GameEvent.h"
#include "core/lang/TextSource.h"
#include "core/net/UiHooks.h"
#include "core/router/AppHost.h"
#include "core/router/Router.h"

namespace qv {
namespace {

using Strings = std::vector<std::string>;

class TestHost : public AppHost {
 public:
  std::string languageCode() const override { return "de"; }
  std::string productId() override { return "0123ABCD-0000-0000-0000-000000000000"; }
  void setUserData(const Json& data) override { users.push_back(data); }
  std::vector<Json> users;
};

class Texts : public TextSource {
 public:
  // The database text is given only for selector 0, so a lookup with another selector finds
  // nothing. The registration text ignores its selector.
  std::string text(const std::string& key, const Json& selector) const override {
    if (key == "reg_taken") return "Name taken";
    if (key == "db_busy" && selector == 0) return "Database %s busy for %d s";
    return {};
  }
};

class AuthTest : public test::ConnectionFixture {
 protected:
  AuthTest() {
    AppHost::install(host);
    TextSource::setCurrent(std::make_shared<Texts>());
    UiHooks::install({.warn = [this](const std::string& text) { warnings.push_back(text); }});
    for (EventType<GameEvent> type :
         {GameEvent::ON_FAILED_REGISTRATION, GameEvent::ON_DATABASE_ERROR, GameEvent::ON_SERVER_ERROR})
      listeners.push_back(host->events().on(type, [this](GameEvent& e) { appEvents.push_back(e.type()); }));
    // The host name comes back as referUrl in the registration command.
    connection->setHost("game.example");
  }
  ~AuthTest() override {
    AppHost::resetForTesting();
    TextSource::setCurrent(nullptr);
  }
  // Takes the newest frame, so it must be called after a command has been sent and before the next
  // one.
  Json lastCommand(test::ScriptedSocket& socket) { return sentFrames(socket).back().body; }

  std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
  Strings warnings, appEvents;
  std::vector<Subscription> listeners;
};

TEST_F(AuthTest, CommandsCarryTheirExactPayloads) {
  auto& socket = open();
  // The server tells the client its analyticId here, and the commands below must send the same 42
  // back.
  socket.feed(test::serverFrame({{"type", "serverInfo"}}, {{"version", "3.4.8"}, {"analyticId", 42}}));
  Json account = {
      {"lang", "de"}, {"analyticId", 42}, {"productId", host->productId()}, {"platformCode", "android"}};

  Auth::login("ann", "secret");
  Json login = account;
  login.update({{"name", "ann"}, {"pass", "secret"}, {"accessToken", ""}});
  EXPECT_EQ(lastCommand(socket), Json({{"type", "auth"}, {"command", "login"}, {"data", login}}));

  Auth::logout();
  EXPECT_EQ(lastCommand(socket), Json({{"type", "auth"}, {"command", "logout"}}));

  // The caller passes lang "en" and platformCode "web", but the client's own "de" and "android"
  // are sent: account fields overwrite those in the form, while mail and userName pass through.
  Auth::registerUser({{"mail", "a@b.cd"}, {"userName", "ann"}, {"lang", "en"}, {"platformCode", "web"}});
  Json registration = account;
  registration.update({{"mail", "a@b.cd"}, {"userName", "ann"}, {"referUrl", "game.example"}});
  EXPECT_EQ(lastCommand(socket), Json({{"type", "auth"}, {"command", "register"}, {"data", registration}}));

  Auth::transferAccount("ann", "secret");
  Json transfer = account;
  transfer.update({{"name", "ann"}, {"pass", "secret"}});
  EXPECT_EQ(lastCommand(socket),
            Json({{"type", "auth"}, {"command", "transferAccountAndLogin"}, {"data", transfer}}));
}

TEST_F(AuthTest, UserDataPushReachesTheApplication) {
  auto& socket = open();
  // The push travels through the real router: type and command name the Auth handler, which hands
  // the host the data part without the envelope around it.
  connection->setRouter(std::make_shared<Router>(Controllers::createRegistry()));
  socket.feed(
      test::serverFrame({}, {{"type", "auth"}, {"command", "receiveUserData"}, {"data", {{"id", 7}}}}));
  ASSERT_EQ(host->users.size(), 1u);
  EXPECT_EQ(host->users[0]["id"], 7);
}

TEST_F(AuthTest, RegistrationFailureTexts) {
  struct Case {
    Json data;
    std::string shown;
  };
  // The order of choice is the text for the code, then the text for a code in errors, then the
  // server's message. So unknown_code, which has no text, shows "The server says no".
  const Case cases[] = {
      {{{"code", "reg_taken"}, {"message", "taken"}}, "Name taken"},
      {{{"code", ""}, {"errors", {"reg_taken"}}, {"message", "m"}}, "Name taken"},
      {{{"code", "unknown_code"}, {"message", "The server says no"}}, "The server says no"},
      {{{"message", "Only a message"}}, "Only a message"},
  };
  for (const auto& c : cases) Auth::registrationFail(c.data);
  Strings expected;
  for (const auto& c : cases) expected.push_back(c.shown);
  EXPECT_EQ(warnings, expected);
  // The event is fired once for each of the four failures, whichever source the text came from.
  EXPECT_EQ(appEvents, Strings(4, GameEvent::ON_FAILED_REGISTRATION));
}

TEST_F(AuthTest, DatabaseAndServerErrorsFormatTheCodesText) {
  // A list as message supplies the values for the placeholders, so "users" and 5 fill %s and %d.
  // The plain text in the next call fills nothing and the pattern is shown as it is.
  Auth::handleDbError({{"code", "db_busy"}, {"message", {"users", 5}}});
  Auth::handleServerError({{"code", "db_busy"}, {"message", "plain text"}});
  // A code without a text still fires its event.
  Auth::handleServerError({{"code", "no_text"}});
  EXPECT_EQ(warnings, (Strings{"Database users busy for 5 s", "Database %s busy for %d s", ""}));
  EXPECT_EQ(appEvents,
            (Strings{GameEvent::ON_DATABASE_ERROR, GameEvent::ON_SERVER_ERROR, GameEvent::ON_SERVER_ERROR}));
}

}  // namespace
}  // namespace qv
