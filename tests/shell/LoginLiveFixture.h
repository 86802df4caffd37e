#pragma once

// The login screens against the protocol test server on loopback: the shell's registrations, the
// test world's English texts, a tip queue that takes every code and a connection whose pushes go
// to the services the client registers.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/app/AppManager.h"
#include "core/build/AuthenticationProvider.h"
#include "core/lang/LangManager.h"
#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "core/router/Auth.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"
#include "shell/ShellRegistration.h"
#include "shell/WorldTexts.h"
#include "shell/common/ShellHost.h"
#include "support/net/FakeHttpClient.h"
#include "support/net/LiveServerLoop.h"
#include "support/net/TestServerProcess.h"
#include "ui/base/StandaloneUiContext.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/skin/UiSkins.h"
#include "ui/window/WindowManager.h"

namespace qv::test {

class LoginLiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace std::chrono_literals;
    startRealLoopForServer();
    auto& context = UiContext::resetForTesting();
    context.setUiLayer(Sprite::create());
    TweenEngine::resetForTesting();
    WindowManager::resetForTesting();
    ASSERT_TRUE(UiSkins::installDirectory(std::string(QUARVYN_SOURCE_DIR) + "/data/skins"));
    AppManager::resetForTesting();
    ShellRegistration::install();
    // The start-up's log-in without its storage: the name and the password straight to the server.
    ShellHost::current().login = [](const std::string& user, const std::string& pass, bool) {
      Auth::login(user, pass);
    };
    lang = useWorldTexts(context, std::make_shared<FakeHttpClient>(),
                         [] { Loop::main().runUntil([] { return false; }, 100ms); });
    useFreshTips();
    AppManager::managers().set<AuthenticationProvider>(std::make_shared<AuthenticationProvider>());
    server = std::make_unique<TestServerProcess>();
    ASSERT_TRUE(server->ready()) << "the test server did not start";
    connection = Connection::create({.keepalive = 35,
                                     .ports = server->gamePorts(),
                                     .router = std::make_shared<Router>(PushServices::registry())});
    ServerLink::setConnection(connection);
    ServerLink::setHttpPort(server->httpPort());
    connection->connect();
    ASSERT_TRUE(waitFor([&] { return connection->connected(); }));
  }
  void TearDown() override {
    while (auto top = WindowManager::topModalWindow()) top->destroy();
    if (connection) connection->destroy();
    ServerLink::resetForTesting();
    AppManager::resetForTesting();
    ShellHost::resetForTesting();
  }

  // A tip queue that takes every code, as if the language had an entry for each.
  void useFreshTips() {
    tips = std::make_shared<TutorialManager>(
        TutorialManager::Config{.hasEntry = [](const std::string&) { return true; }});
    AppManager::managers().set<TutorialManager>(tips);
  }
  static bool waitFor(const std::function<bool()>& done) {
    return Loop::main().runUntil(done, std::chrono::seconds(20));
  }
  static void click(const std::shared_ptr<DisplayObject>& target) {
    ASSERT_TRUE(target);
    MouseEvent event(MouseEvent::kClick, true);
    target->dispatchEvent(event);
  }
  // The message box on top, if the top window is one.
  static std::shared_ptr<AlertWindow> topBox() {
    return std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  }
  // What the server heard: the data of each socket command ("auth:login") or remote call
  // ("auth:emailNewPassword") of that name.
  std::vector<Json> heard(const std::string& name) {
    std::vector<Json> data;
    for (const Json& entry : server->control("/control/log").value("entries", Json::array())) {
      if (entry.value("kind", "") != "frame" || entry.value("dir", "") != "in" || !entry.contains("body") ||
          !entry["body"].is_object())
        continue;
      const Json& body = entry["body"];
      std::string command = body.value("type", "") + ":" + body.value("command", "");
      if (body.value("action", "") == name || command == name) data.push_back(body.value("data", Json()));
    }
    return data;
  }
  std::vector<std::string> queuedTips() const {
    std::vector<std::string> codes;
    for (const auto& tip : tips->queue()) codes.push_back(tip.code);
    return codes;
  }

  std::shared_ptr<LangManager> lang;
  std::shared_ptr<TutorialManager> tips;
  std::unique_ptr<TestServerProcess> server;
  std::shared_ptr<Connection> connection;
};

}  // namespace qv::test
