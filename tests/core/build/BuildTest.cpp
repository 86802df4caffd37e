/*
 * Checks the server list and the promotion, login and invitation providers by what they hand to
 * the outside: URLs opened, warnings shown and frames sent. The provider tests replace the UI
 * hooks with recorders and talk through the fixture's fake connection, where a test reads the sent
 * frame and feeds back a reply of its own. Server settings are shared by the static calls, so a
 * test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include "../net/ConnectionFixture.h"
#include "core/build/AuthenticationProvider.h"
#include "core/build/ContentVersion.h"
#include "core/build/GooglePlayPromotionProvider.h"
#include "core/build/InvitationProvider.h"
#include "core/build/Servers.h"
#include "core/net/UiHooks.h"

namespace qv {
namespace {

using Strings = std::vector<std::string>;

TEST(ServersTest, BuiltInListIsACopyAndAGivenListWins) {
  EXPECT_STREQ(ContentVersion::VERSION, "3.4.8.382");
  Json builtIn = Servers::getAll();
  ASSERT_EQ(builtIn.size(), 2u);
  EXPECT_EQ(builtIn[0]["host"], Servers::settings().gameServers[0]);
  // An empty list counts as none given and falls back to the built-in one; a list with an entry is
  // returned as it is.
  EXPECT_EQ(Servers::getAll(Json::array()), builtIn);
  builtIn[0]["host"] = "changed";
  EXPECT_NE(Servers::getAll()[0]["host"], "changed");
  Json one = Json::array({{{"host", "only.example"}}});
  EXPECT_EQ(Servers::getAll(one), one);
  EXPECT_EQ(Servers::coordinatorServer(), Servers::settings().coordinatorHost + ":10180");
  EXPECT_EQ(Servers::cdnMaxConnections(), 12);
  // This replaces settings that other tests also read, hence the reset at the end. The checks in
  // between are EXPECTs, which carry on after a failure, so the reset is still reached.
  Servers::configure({.gameServers = {"127.0.0.1"}, .coordinatorHost = "127.0.0.1", .coordinatorPort = 4711});
  EXPECT_EQ(Servers::coordinatorServer(), "127.0.0.1:4711");
  Servers::resetForTesting();
}

// Records what the providers ask of the UI. The hooks capture the fixture itself, so a test can
// flip refuse halfway and the next openUrl call sees it.
class ProviderTest : public test::ConnectionFixture {
 protected:
  ProviderTest() {
    UiHooks::install({.warn = [this](const std::string& text) { warnings.push_back(text); },
                      .prompt = [this](const std::string&, const std::string&,
                                       std::function<void(const std::string&)> ok) { promptOk = ok; },
                      .openUrl = [this](const std::string& url) -> std::string {
                        // The hook returns an error text, with an empty string meaning that the
                        // URL was opened. The URL is recorded even when it is refused.
                        opened.push_back(url);
                        return refuse ? "refused" : "";
                      }});
  }
  Strings warnings, opened;
  std::function<void(const std::string&)> promptOk;
  bool refuse = false;
};

TEST_F(ProviderTest, PromotionOpensOnlyWhatItSupports) {
  PromotionProvider plain;
  plain.updateMe();
  plain.takeMe();
  GooglePlayPromotionProvider store;
  store.updateMe();
  // Three calls came before this but only two URLs are expected, so one of the plain provider's
  // calls opens nothing.
  EXPECT_EQ(opened, (Strings{plain.rateUrl(), GooglePlayPromotionProvider::kStorePage}));
  EXPECT_EQ(plain.promotionPlatformCode(), "android");
  refuse = true;
  store.takeMe();
  EXPECT_EQ(warnings, (Strings{"refused"}));
}

TEST_F(ProviderTest, GuestLoginRegistersWithAFreshPasswordEachTime) {
  auto& socket = open();
  AuthenticationProvider provider;
  provider.alternativeLogin();
  provider.alternativeLogin();
  auto frames = sentFrames(socket);
  ASSERT_EQ(frames.size(), 2u);
  for (const auto& frame : frames) {
    EXPECT_EQ(frame.body["command"], "register");
    EXPECT_EQ(frame.body["data"]["guest"], true);
    EXPECT_EQ(frame.body["data"]["pass"].get<std::string>().size(), 15u);
  }
  EXPECT_NE(frames[0].body["data"]["pass"], frames[1].body["data"]["pass"]);
}

TEST_F(ProviderTest, InvitationChecksTheAddressFirstAndWarnsFromTheReply) {
  auto& socket = open();
  InvitationProvider provider;
  // A malformed address is stopped before the network: the call returns false, one warning appears
  // and no frame goes out.
  EXPECT_FALSE(provider.inviteUser("ann@"));
  EXPECT_EQ(warnings, (Strings{"invitation_provider_specify_mail_warning"}));
  EXPECT_TRUE(sentFrames(socket).empty());

  provider.inviteDialog();
  ASSERT_TRUE(promptOk);
  // The prompt hook only stored the OK handler; calling it here plays the part of the user
  // confirming the dialog.
  promptOk("friend@example.org");
  auto frames = sentFrames(socket);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].body,
            Json({{"action", "feedback:inviteUser"}, {"data", {{"mail", "friend@example.org"}}}}));
  // The reply carries the rpcId of the sent frame, which ties it to that request. Success with a
  // user in the data means that the address already has an account.
  socket.feed(test::serverFrame({{"rpcId", frames[0].headers["rpcId"]}},
                                {{"success", true}, {"data", {{"user", 12}}}}));
  EXPECT_EQ(warnings.back(), "invitation_provider_user_already_exists");
}

// A refusal is told, in the server's words when it gives any.
TEST_F(ProviderTest, ARefusedInvitationIsToldToThePlayer) {
  auto& socket = open();
  InvitationProvider provider;
  const struct {
    Json reply;
    std::string warning;
  } cases[] = {
      {{{"success", false}, {"errors", Json::array()}}, "invitation_provider_invite_failed"},
      {{{"success", false}, {"errors", {"server_message_incorrect_data"}}}, "server_message_incorrect_data"},
  };
  for (const auto& c : cases) {
    warnings.clear();
    ASSERT_TRUE(provider.inviteUser("friend@example.org"));
    auto frames = sentFrames(socket);
    // One frame per pass shows that sentFrames returns what was sent since the last call, not the
    // whole history.
    ASSERT_EQ(frames.size(), 1u);
    socket.feed(test::serverFrame({{"rpcId", frames[0].headers["rpcId"]}}, c.reply));
    EXPECT_EQ(warnings, (Strings{c.warning}));
  }
  // An accepted one shows nothing.
  warnings.clear();
  ASSERT_TRUE(provider.inviteUser("friend@example.org"));
  auto frames = sentFrames(socket);
  socket.feed(test::serverFrame({{"rpcId", frames[0].headers["rpcId"]}},
                                {{"success", true}, {"data", Json::object()}}));
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace qv
