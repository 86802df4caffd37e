#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/sound/RecordedSounds.h"
#include "assets/sound/SoundAssets.h"
#include "core/storage/StorageManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/storage/DataDirectory.h"
#include "shell/ShellTestFixture.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatMessage.h"
#include "support/TempDir.h"

namespace qv::test {

// The chat views over a recording chat model: the commands it would send, the notifications it
// asks for, the sounds that start, and the device storage in a folder of the test's own.
class ChatViewTest : public ShellTest {
 protected:
  ChatViewTest() {
    DataDirectory::set(dir.path());
    storage = std::make_shared<StorageManager>();
    AppManager::managers().set<StorageManager>(storage);
    auto texts =
        std::make_shared<TableTexts>(Json{{"chat_app_self_name", "Me"},
                                          {"challenge_game_available_notification", "%s challenges you"},
                                          {"challenge_game_canceled_notification", "%s withdrew"}});
    context().setTextSource(texts);
    TextSource::setCurrent(texts);
    chat =
        std::make_shared<ChatManager>([this](const Json& body) { said.push_back(body); },
                                      [this](const std::string& text, double) { notices.push_back(text); });
    AppManager::managers().set<ChatManager>(chat);
  }
  ~ChatViewTest() override {
    TextSource::setCurrent(nullptr);
    DataDirectory::set({});
  }

  // A tap as the platform delivers it.
  static void tap(const std::shared_ptr<DisplayObject>& object) {
    ASSERT_TRUE(object);
    MouseEvent click(MouseEvent::kClick, true);
    object->dispatchEvent(click);
  }
  // Printed lines are laid out a frame later.
  void nextFrame() { loop().advance(std::chrono::milliseconds(static_cast<int>(ChatApp::kShowDelayMs))); }
  // A line as the server pushes it.
  void receive(Json line) { chat->acceptChat(line); }
  static Json privateLine(const std::string& from, const std::string& text, int id = 0, int userId = 0) {
    return {{"id", id}, {"userId", userId}, {"from", from}, {"message", text}};
  }
  static Json groupLine(const std::string& group, const std::string& from, const std::string& text) {
    return {{"from", from}, {"message", text}, {"group", group}};
  }
  // "command to|name|id|opponentUserId" of every body sent since the last look.
  std::vector<std::string> sent() {
    std::vector<std::string> lines;
    for (const auto& body : said) {
      std::string line = body.value("command", "");
      const Json& data = body["data"];
      for (const char* key : {"to", "name", "mail", "message"})
        if (data.contains(key)) line += std::string(" ") + key + "=" + data[key].get<std::string>();
      for (const char* key : {"id", "opponentUserId"})
        if (data.contains(key)) line += std::string(" ") + key + "=" + std::to_string(data[key].get<int>());
      lines.push_back(line);
    }
    said.clear();
    return lines;
  }
  // The effects started since the last look, by path.
  std::vector<std::string> played() { return recorded_.started(SoundAssets::CLICK); }

  TempDir dir;
  std::shared_ptr<StorageManager> storage;
  std::vector<std::string> notices;

 private:
  RecordedSounds recorded_{
      {{SoundAssets::MESSAGE, 300}, {SoundAssets::HORN, 300}, {SoundAssets::CLICK, 300}}};

 public:
  std::shared_ptr<SoundManager>& sounds = recorded_.manager;
};

}  // namespace qv::test
