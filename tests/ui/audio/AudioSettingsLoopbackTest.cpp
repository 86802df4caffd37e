// The audio settings window's save call against the protocol test server on loopback.
#include <gtest/gtest.h>

#include <chrono>

#include "assets/sound/Player.h"
#include "assets/sound/SoundManager.h"
#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"
#include "support/net/LiveServerLoop.h"
#include "support/net/TestServerProcess.h"
#include "ui/audio/AudioSettings.h"
#include "ui/audio/AudioTestTexts.h"
#include "ui/base/StandaloneUiContext.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/IncrementField.h"
#include "ui/skin/UiSkins.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// Sends a bubbling click straight to the target, with no pointer position or press and release
// before it.
void click(const std::shared_ptr<DisplayObject>& target) {
  MouseEvent event(MouseEvent::kClick, true);
  target->dispatchEvent(event);
}

// Runs a real server process and a real connection, so it builds its own context instead of using
// UiTest with its virtual clock. The waits here pass in real time.
class AudioSettingsLoopbackTest : public ::testing::Test {
 protected:
  // The setup sits here and not in a constructor because the ASSERT macros return from the
  // function, which a constructor does not allow.
  void SetUp() override {
    test::startRealLoopForServer();
    auto& context = UiContext::resetForTesting();
    context.setUiLayer(Sprite::create());
    context.setTextSource(std::make_shared<test::AudioTestTexts>());
    TweenEngine::resetForTesting();
    WindowManager::resetForTesting();
    SoundManager::resetForTesting();
    ASSERT_TRUE(UiSkins::installDirectory(std::string(QUARVYN_SOURCE_DIR) + "/data/skins"));
    server = std::make_unique<test::TestServerProcess>();
    ASSERT_TRUE(server->ready()) << "the test server did not start";
    connection = Connection::create({.keepalive = 35, .ports = server->gamePorts()});
    ServerLink::setConnection(connection);
    connection->connect();
    // Calls made by the test go over this connection, so the test body must not start before it is
    // up. The wait gives up after 20 seconds and fails the setup.
    ASSERT_TRUE(Loop::main().runUntil([&] { return connection->connected(); }, 20s));
  }
  // Also runs when SetUp stopped halfway, so window and connection may still be null. The window
  // goes first, while the connection it saves through still exists.
  ~AudioSettingsLoopbackTest() override {
    if (window && !window->destroyed()) window->destroy();
    if (connection) connection->destroy();
    ServerLink::resetForTesting();
    SoundManager::resetForTesting();
  }
  // The data of every call the server heard for the action.
  std::vector<Json> callsOf(const std::string& action) {
    // Asks the server for its log afresh on each call. An entry counts if it is an incoming frame
    // whose body is an object with this action; a missing field falls back to an empty default and
    // drops the entry instead of throwing.
    std::vector<Json> data;
    for (const Json& entry : server->control("/control/log").value("entries", Json::array()))
      if (entry.value("kind", "") == "frame" && entry.value("dir", "") == "in" && entry.contains("body") &&
          entry["body"].is_object() && entry["body"].value("action", "") == action)
        data.push_back(entry["body"].value("data", Json()));
    return data;
  }

  // Members are destroyed in reverse order, so the server process outlives the connection and the
  // window.
  std::unique_ptr<test::TestServerProcess> server;
  std::shared_ptr<Connection> connection;
  std::shared_ptr<AudioSettings> window;
};

TEST_F(AudioSettingsLoopbackTest, OkSavesTheSettingsAsTheServerExpectsThem) {
  auto sounds =
      SoundManager::create({.fetchPlaylist = [](const std::string&, auto done) { done(Json::object()); }});
  auto music = Player::create({.library = [sounds] { return sounds; }});
  sounds->setup(5, false, false);
  music->setup(5, false);
  window = AudioSettings::open({.soundManager = sounds, .musicPlayer = music});
  ASSERT_TRUE(window);
  // Both volumes start at 5: two steps up make the music 7 and one step down makes the sounds 4.
  // The changes reach the player and the manager before OK is pressed.
  click(window->music()->incrementButton());
  click(window->music()->incrementButton());
  click(window->sounds()->decrementButton());
  click(window->muteNotifications()->sensor());
  EXPECT_EQ(music->volume(), 7);
  EXPECT_EQ(sounds->volume(), 4);
  click(window->skin()->getChild<SimpleButton>("ok"));
  EXPECT_TRUE(window->closed());
  // The click returns before the server has logged the message, so the loop keeps running until
  // the call turns up.
  ASSERT_TRUE(Loop::main().runUntil([&] { return !callsOf("sound:saveSoundSettings").empty(); }, 20s));
  auto calls = callsOf("sound:saveSoundSettings");
  ASSERT_EQ(calls.size(), 1u);
  // The volumes travel as strings and the two flags as the numbers 1 and 0. The key
  // "muteNotfications" is compared in exactly this spelling, so correcting it on one side alone
  // breaks the match.
  EXPECT_EQ(calls[0], (Json{{"music", "7"}, {"sounds", "4"}, {"muteNotfications", 1}, {"mute", 0}}));
  // The default of -1 makes a reply without the field fail instead of passing as zero.
  EXPECT_EQ(server->control("/control/state").value("anomalyCount", -1), 0);
}

}  // namespace
}  // namespace qv
