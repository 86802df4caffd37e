/*
 * Runs the client's start against a test server process, over real connections and real time. Each
 * test puts a host and credentials in storage if it wants them, starts the client with stub
 * screens that record what they are asked to show, and runs the main loop until a section opens or
 * a stub has been called. The outcome is read from the section's name, the stubs' records, the
 * storage and the AppManager. Storage and server must be ready before startClient, because the
 * start reads them at once.
 */
#include "core/app/StartUpSequence.h"
#include "support/net/LiveServerLoop.h"

#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "core/events/GameEvent.h"
#include "core/lang/LangManager.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "core/router/AppHost.h"
#include "core/router/Auth.h"
#include "core/section/SectionManager.h"
#include "core/storage/StorageManager.h"
#include "platform/display/Stage.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDir.h"
#include "support/net/TestServerProcess.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// The whole start-up against the protocol test server, on the real loop.
class StartUpSequenceTest : public ::testing::Test {
 protected:
  // The real loop comes first, as the server answers in real time and a virtual clock would run
  // past it. The storage directory is set before a test can store anything.
  void SetUp() override {
    test::startRealLoopForServer();
    DataDirectory::set(dir.path());
    AppManager::resetForTesting();
    SectionManager::resetForTesting();
    ServerLink::resetForTesting();
  }
  // The client's singletons are reset while the server still runs: server is a member and is
  // destroyed only after this method.
  void TearDown() override {
    AppManager::resetForTesting();
    SectionManager::resetForTesting();
    ServerLink::resetForTesting();
    AppHost::resetForTesting();
    TextSource::setCurrent(nullptr);
    DataDirectory::set({});
  }

  // A failed ASSERT returns from this helper alone, so the calling test goes on and fails at its
  // next wait.
  void startServer(std::vector<std::string> arguments = {}) {
    server = std::make_unique<test::TestServerProcess>(std::move(arguments));
    ASSERT_TRUE(server->ready());
  }
  // Writes under the same namespace the client uses, through a short-lived StorageManager. It has
  // to come before startClient to have a part in the start.
  void store(const std::string& key, const std::string& value) {
    StorageManager storage({.ns = "quarvyn"});
    storage.setVar(key, value);
  }
  // Starts the application as the phone build does.
  AppManager& startClient(std::vector<int> ports = {}) {
    // The device and the platform switches are set before the AppManager instance is first asked
    // for, and the stub screens before init, which may call them.
    auto& device = AppManager::device();
    device.setDesktop(false);
    device.measure({1280, 720, 320, "Android"});
    AppManager::switches() = PlatformSwitches::phone([] {}, "en-US");
    auto& app = AppManager::instance();
    auto& screens = app.startUpScreens();
    screens.pickServer = [this](auto onChosen) {
      ++picks;
      std::string chosen = "127.0.0.1";
      if (!pickAnswers.empty()) {
        chosen = pickAnswers.front();
        pickAnswers.erase(pickAnswers.begin());
      }
      onChosen(chosen);
    };
    // Keeps the two buttons instead of pressing one, so the start stops here until a test presses.
    // Each new call replaces the pair.
    screens.serverUnreachable = [this](const std::string&, auto retry, auto pick) {
      ++unreachable;
      unreachableButtons = {std::move(retry), std::move(pick)};
    };
    // Only counted: a sign-out should ask for the game's reset once.
    screens.resetGame = [this] { ++resets; };
    screens.warn = [this](const std::string& text) { warnings.push_back(text); };
    // The prefix lets one list hold both kinds of warning, in the order they were shown.
    screens.warnWithSupport = [this](const std::string& text) { warnings.push_back("support: " + text); };
    screens.updateWindow = [this](const std::string& text, bool required) {
      updates.push_back((required ? "required: " : "optional: ") + text);
    };
    // With imagesLoad off, done is dropped and the loading never ends, as with pictures that keep
    // failing.
    screens.loadImages = [this](const std::vector<std::string>& paths, std::function<void()> done) {
      imagePaths = paths;
      if (imagesLoad) done();
    };
    // The returned function is the closing of the box. The two counters show a box left open as
    // well as one closed twice.
    screens.openImageProgress = [this] {
      ++imageBoxes.opened;
      return [this] { ++imageBoxes.closed; };
    };
    // Without an argument the running server's own ports are used. A given list goes through as it
    // is, so {1} stays {1}, and with no server an empty list stays empty.
    app.setServerPorts(ports.empty() && server ? server->gamePorts() : ports);
    if (server) ServerLink::setHttpPort(server->httpPort());
    app.init(stage);
    return app;
  }
  // Alice's stored credentials sign her in on the start, and the lobby opens.
  AppManager& signedInToTheLobby() {
    // Picks nothing and shows no login section, as the host and both credentials are stored before
    // the start.
    startServer();
    store("host", "127.0.0.1");
    store("user", "alice");
    store("pass", "alice-pass-1");
    auto& app = startClient();
    // An EXPECT, since ASSERT needs a void function and this one returns a reference. Tests that
    // can't go on without the lobby assert it again.
    EXPECT_TRUE(waitFor([] { return inSection("GamePage"); })) << SectionManager::sectionName();
    return app;
  }
  // Runs the main loop until the condition holds and returns false once the bound has passed. The
  // bound is only the limit for a failure; a passing wait ends as soon as the condition is met.
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds bound = 20s) {
    return Loop::main().runUntil(done, bound);
  }
  static bool inSection(const std::string& name) { return SectionManager::sectionName() == name; }

  test::TempDir dir;
  std::unique_ptr<test::TestServerProcess> server;
  std::shared_ptr<Stage> stage = Stage::create({.width = 1280, .height = 720});
  // Opens the storage anew, so it sees what the client has written. A missing key gives a null
  // Json.
  static Json stored(const std::string& key) {
    return StorageManager({.ns = "quarvyn"}).getVar(key).value_or(Json());
  }

  int picks = 0, unreachable = 0, resets = 0;
  std::vector<std::string> pickAnswers;                   // what the pickers answer in turn; then "127.0.0.1"
  std::vector<std::function<void()>> unreachableButtons;  // "Retry" and "Pick server"
  std::vector<std::string> warnings, updates, imagePaths;
  bool imagesLoad = true;  // whether the reference pictures end their loading
  struct {
    int opened = 0, closed = 0;
  } imageBoxes;
};

TEST_F(StartUpSequenceTest, FirstStartPicksAServerLoadsTheLanguageAndOpensTheLoginSection) {
  startServer();
  auto& app = startClient();
  ASSERT_TRUE(waitFor([] { return inSection("GameLogin"); }));
  EXPECT_EQ(picks, 1);
  // The picked host is stored, which spares the next start the question.
  EXPECT_EQ(StorageManager({.ns = "quarvyn"}).getVar("host"), Json("127.0.0.1"));
  auto lang = AppManager::managers().get<LangManager>();
  ASSERT_TRUE(lang);
  EXPECT_EQ(lang->curLang(), "en");
  EXPECT_FALSE(app.logedIn());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(StartUpSequenceTest, APickerClosedWithNoServerChosenOpensAFreshOne) {
  startServer();
  // The picker's first answer is empty and its second the default, so two picks are expected and
  // only the second is stored.
  pickAnswers = {""};
  startClient();
  ASSERT_TRUE(waitFor([] { return inSection("GameLogin"); }));
  EXPECT_EQ(picks, 2);
  EXPECT_EQ(stored("host"), Json("127.0.0.1"));
}

TEST_F(StartUpSequenceTest, StoredCredentialsLogInLoadTheReferenceDataAndOpenTheHomePage) {
  auto& app = signedInToTheLobby();
  ASSERT_TRUE(inSection("GamePage"));
  EXPECT_EQ(picks, 0);
  EXPECT_TRUE(app.logedIn());
  EXPECT_EQ(app.user().value("name", ""), "alice");
  auto repository = AppManager::managers().get<DataRepository>();
  ASSERT_TRUE(repository);
  EXPECT_TRUE(repository->getData("card_frames").is_object());
  EXPECT_TRUE(repository->getData("attribute_effects_icons", "icon_order").is_array());
  // The stub keeps the paths it was given, so a non-empty list proves that the loading was asked
  // for.
  EXPECT_FALSE(imagePaths.empty()) << "the reference images are loaded after the sets";

  // Subscribed before the logout, so the closing can't be missed.
  int closed = 0;
  auto closing =
      app.connection()->on(ConnectionEvent::ON_SESSION_CLOSED, [&](ConnectionEvent&) { ++closed; });
  app.logout();
  // Two waits, because the session's closing and the login section arrive separately.
  ASSERT_TRUE(waitFor([&] { return closed > 0; })) << "the server signs the client out";
  ASSERT_TRUE(waitFor([] { return inSection("GameLogin"); })) << SectionManager::sectionName();
  EXPECT_TRUE(app.logedOut());
  EXPECT_FALSE(app.hasSavedUser());
  EXPECT_TRUE(app.user().is_null());
  EXPECT_EQ(resets, 1) << "the sign-out resets the game once";
  EXPECT_TRUE(AppManager::managers().get<DataRepository>()) << "the reference data stays";

  // A second start over the same directory and server. The host is still stored, so picks stays at
  // 0, but the sign-out has removed the saved user, so the login section opens instead of the
  // lobby.
  AppManager::resetForTesting();
  SectionManager::resetForTesting();
  startClient();
  ASSERT_TRUE(waitFor([] { return inSection("GameLogin"); })) << "the next start shows the login section";
  EXPECT_EQ(picks, 0);
}

// Pictures that fail are tried again for several seconds: their loading box, opened with the
// reference data, goes when the lobby opens rather than stand over it meanwhile.
TEST_F(StartUpSequenceTest, TheReferencePicturesLoadingBoxClosesOnceAndNoLaterThanTheLobby) {
  for (bool load : {true, false}) {
    SCOPED_TRACE(load ? "the pictures load" : "the pictures are still loading");
    // When this is false, done is never called, so the one closing has to come from the opening of
    // the lobby. When it is true, the lobby must not add a second closing.
    imagesLoad = load;
    // The counters belong to the fixture and would otherwise add up over the two passes.
    imageBoxes = {};
    signedInToTheLobby();
    EXPECT_FALSE(imagePaths.empty());
    EXPECT_EQ(imageBoxes.opened, 1);
    EXPECT_EQ(imageBoxes.closed, 1);
    AppManager::resetForTesting();
    SectionManager::resetForTesting();
    ServerLink::resetForTesting();
    // Ends this pass's server before signedInToTheLobby starts the next, so that two never run
    // side by side.
    server.reset();
  }
}

TEST_F(StartUpSequenceTest, AWrongPasswordIsAPlainWarningAndTheLoginSectionOpens) {
  startServer();
  store("host", "127.0.0.1");
  store("user", "alice");
  store("pass", "not-her-password");
  startClient();
  // Waits for both at once, so it doesn't matter which comes first.
  ASSERT_TRUE(waitFor([this] { return !warnings.empty() && inSection("GameLogin"); }));
  // rfind with position 0 looks only at the start of the string, so npos means that the text lacks
  // the prefix.
  EXPECT_EQ(warnings.front().rfind("support: ", 0), std::string::npos) << warnings.front();
}

// One refused log-in: the stored credentials, the server's extra arguments and the one warning
// expected, with "support: " in front where the support button belongs.
struct DenialCase {
  const char* user;
  const char* pass;
  std::vector<std::string> serverArguments;
  const char* warning;
};

class StartUpDenialTest : public StartUpSequenceTest, public ::testing::WithParamInterface<DenialCase> {};

// The log-in data codes get a plain warning; any other code the warning with the support button,
// in the language's text or else the server's own message.
TEST_P(StartUpDenialTest, TheDenialShowsItsWarningAndOpensTheLoginSection) {
  const DenialCase& c = GetParam();
  startServer(c.serverArguments);
  store("host", "127.0.0.1");
  store("user", c.user);
  store("pass", c.pass);
  auto& app = startClient();
  ASSERT_TRUE(waitFor([this] { return !warnings.empty() && inSection("GameLogin"); }));
  // Compares the whole list, so a second warning for the same refusal would fail too.
  EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
  EXPECT_FALSE(app.logedIn());
}

// The third case has the right password; the refusal is forced by the fault argument. Its code has
// no text in the language, so it is shown as the server sent it.
INSTANTIATE_TEST_SUITE_P(
    Codes, StartUpDenialTest,
    ::testing::Values(DenialCase{"nobody", "x", {}, "There is no player of that name."},
                      DenialCase{
                          "carol", "carol-pass-3", {}, "support: This account is kept on another server."},
                      DenialCase{"alice",
                                 "alice-pass-1",
                                 {"--fault", "deny-login=server_message_banned"},
                                 "support: server_message_banned"}));

// A server version and the update windows it should cause; an empty list means that none opens.
struct VersionCase {
  const char* server;
  std::vector<std::string> updates;
};

class StartUpVersionTest : public StartUpSequenceTest, public ::testing::WithParamInterface<VersionCase> {};

// The client is 3.4.8: a newer minor or revision on the server offers the update and logs in all
// the same; the build number is not compared, and an older server asks nothing.
TEST_P(StartUpVersionTest, ANewerMinorOrRevisionOffersTheUpdateAndTheLogInGoesOn) {
  const VersionCase& c = GetParam();
  startServer({"--content-version", c.server});
  store("host", "127.0.0.1");
  store("user", "alice");
  store("pass", "alice-pass-1");
  auto& app = startClient();
  // Nobody answers the update window here, yet the lobby has to open: an optional update doesn't
  // hold up the log-in.
  ASSERT_TRUE(waitFor([] { return inSection("GamePage"); })) << SectionManager::sectionName();
  EXPECT_TRUE(app.logedIn());
  EXPECT_EQ(updates, c.updates);
}

// The stub's prefix is part of the expected text, so an update wrongly marked as required would
// not match.
const std::vector<std::string> kOptional = {
    "optional: A new version of the game is out. Would you like to update now?"};

INSTANTIATE_TEST_SUITE_P(Versions, StartUpVersionTest,
                         ::testing::Values(VersionCase{"3.4.8.999", {}}, VersionCase{"2.9.9.1", {}},
                                           VersionCase{"3.5.0.1", kOptional},
                                           VersionCase{"3.4.9.1", kOptional}));

TEST_F(StartUpSequenceTest, AGuestRegistrationStoresTheGuestsCredentialsAndOpensTheWelcome) {
  startServer();
  store("host", "127.0.0.1");
  auto& app = startClient();
  ASSERT_TRUE(waitFor([] { return inSection("GameLogin"); }));
  // Stays empty until the event arrives, which tells a missing event from one with empty
  // parameters.
  std::optional<Params> registered;
  auto listening =
      app.on(GameEvent::ON_SUCCESSFUL_REGISTRATION, [&](GameEvent& event) { registered = event.params; });
  Auth::registerUser({{"guest", true}, {"pass", "guest-pass-9"}});
  ASSERT_TRUE(waitFor([] { return inSection("GamePage"); })) << SectionManager::sectionName();
  ASSERT_TRUE(registered);
  EXPECT_TRUE(registered->getBool("guest"));
  const int id = registered->getInt("userId");
  EXPECT_GT(id, 0);
  // The server gives the guest a number and the stored name is built from it: userId 17 would be
  // stored as "guest_17". The password is the one sent with the registration.
  EXPECT_EQ(stored("user"), Json("guest_" + std::to_string(id)));
  EXPECT_EQ(stored("pass"), Json("guest-pass-9"));
  EXPECT_TRUE(AppManager::switches().isNewRegistration) << "the lobby opens on its welcome page";
}

// A host named "play" and a digit is a production server: guest play goes off for the whole run.
TEST_F(StartUpSequenceTest, APlayAndDigitHostTurnsGuestPlayOffForTheRun) {
  store("host", "127.0.0.1");
  // No server is started and nothing should answer on port 1. The checks below concern only what
  // connectToServer does before it returns.
  auto& app = startClient({1});
  const struct {
    const char* host;
    bool guests;
  } steps[] = {{"play.example.invalid", true},   {"playground.invalid", true},
               {"eu-play1.invalid", true},       {"play", true},
               {"play2.example.invalid", false}, {"eu.example.invalid", false}};
  // The steps share one client and their order matters. "play" needs a digit right after it at the
  // start of the name, so the first four leave guests on. play2 turns them off, and the last host,
  // no match itself, finds them still off.
  for (const auto& step : steps) {
    app.connectToServer(step.host);
    EXPECT_EQ(AppManager::switches().allowGuests, step.guests) << step.host;
    EXPECT_EQ(stored("host"), Json(step.host));
  }
}

TEST_F(StartUpSequenceTest, AnOlderMajorVersionForcesTheUpdateAndStopsTheStart) {
  startServer({"--content-version", "4.0.0.1"});
  store("host", "127.0.0.1");
  store("user", "alice");
  store("pass", "alice-pass-1");
  auto& app = startClient();
  // Waits for the window and not for a section, as the start is meant to stop here.
  ASSERT_TRUE(waitFor([this] { return !updates.empty(); }));
  EXPECT_EQ(updates.front().rfind("required: ", 0), 0u) << updates.front();
  // The condition is never true, so this simply runs the loop for 300 ms, giving a mistaken log-in
  // time to happen before the check.
  Loop::main().runUntil([] { return false; }, 300ms);
  EXPECT_FALSE(app.logedIn()) << "no log-in after the required update";
}

TEST_F(StartUpSequenceTest, NoAnsweringPortGivesTheUnreachableBox) {
  store("host", "127.0.0.1");
  startClient({1});  // nothing listens on port 1
  ASSERT_TRUE(waitFor([this] { return unreachable > 0; }));
  // The box outlives the client that opened it: its buttons then do nothing.
  AppManager::resetForTesting();
  // Both buttons were kept by the stub: the first is the retry, the second the server choice.
  ASSERT_EQ(unreachableButtons.size(), 2u);
  for (const auto& press : unreachableButtons) press();
  // The stub picker counts its calls, so 0 shows that the server choice opened nothing.
  EXPECT_EQ(picks, 0);
}

// A reconnection the server answers with a fresh sign-in while a battle runs: the table stays,
// waiting for the server's next push, and the lobby's home page does not open over it.
TEST_F(StartUpSequenceTest, AFreshSignInDuringABattleKeepsTheTable) {
  auto& app = signedInToTheLobby();
  ASSERT_TRUE(inSection("GamePage"));
  // The lobby's name is set while its transition may still run. Waiting for the end keeps the move
  // to the table from overlapping it.
  ASSERT_TRUE(waitFor([] { return !SectionManager::sectionTransitioning(); }));
  SectionManager::moveToSection("GameTable");
  ASSERT_TRUE(waitFor([] { return !SectionManager::sectionTransitioning(); }));
  int asked = 0;
  // The count also serves as a signal: the client asks this only once the fresh sign-in has
  // reached it, so the test waits for it instead of for a fixed time.
  app.startUpScreens().battleRunning = [&asked] {
    ++asked;
    return true;
  };
  const std::string first = app.connection()->sessionId();
  server->control("/control/new-session?user=alice");
  ASSERT_TRUE(waitFor([&] { return asked > 0; }));
  // A different session id proves that this was a new sign-in and not the old session resumed.
  EXPECT_NE(app.connection()->sessionId(), first);
  EXPECT_EQ(SectionManager::sectionName(), "GameTable");
  // The name alone would not show a move that has only begun.
  EXPECT_FALSE(SectionManager::sectionTransitioning());

  // Outside a battle the same sign-in opens the lobby.
  app.startUpScreens().battleRunning = [] { return false; };
  // The same request as before, with only the battle's answer changed, so the two outcomes differ
  // for that reason alone.
  server->control("/control/new-session?user=alice");
  ASSERT_TRUE(waitFor([] { return inSection("GamePage"); })) << SectionManager::sectionName();
}

// With server choice on, the parameter is ignored. Without it the host is cut out of a full
// address, a bare name is taken as it stands, and a file address, which has no host, gives an
// empty string.
TEST(StartUpHost, TheLaunchParameterNamesAServerOnlyWithoutServerChoice) {
  Json params = {{"serverHost", "https://play3.example/game/index.html"}};
  EXPECT_EQ(AppManager::initialHost(params, true), "");
  EXPECT_EQ(AppManager::initialHost(params, false), "play3.example");
  EXPECT_EQ(AppManager::initialHost({{"serverHost", "file:///x"}}, false), "");
  EXPECT_EQ(AppManager::initialHost({{"serverHost", "eu.example"}}, false), "eu.example");
}

}  // namespace
}  // namespace qv
