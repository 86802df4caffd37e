// Pictures of the lobby's chat for people to look at: build/screens/shell/chat-*.png.
#include <gtest/gtest.h>

#include "LobbyChatTest.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatPanel.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

// Builds typical chat scenes from received lines, lets them settle and renders the whole UI layer
// to an image. The look itself is left to the human eye; the tests assert little beyond the image
// having been written.
class ChatScreensTest : public test::LobbyChatTest {
 protected:
  // Settling first lets pending layout and animation finish, so the image shows the final state.
  // The size follows the stage, on an opaque black background.
  void write(const std::string& name) {
    settle();
    auto path = test::renderToScreens(*uiLayer(), "shell/" + name + ".png",
                                      {.width = int(context().stageWidth()),
                                       .height = int(context().stageHeight()),
                                       .background = 0xFF000000});
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
};

TEST_F(ChatScreensTest, TheContactListATabAndItsWindow) {
  chat->setContactList(Json::array({{{"id", 1}, {"name", "Ana"}, {"online", 1}, {"gameType", "quick"}},
                                    {{"id", 2}, {"name", "Bo"}, {"online", 0}, {"gameType", ""}}}));
  bar->toggleContactList();
  receive(privateLine("Ana", "Ready for a <b>duel</b>?", 4));
  receive(privateLine("Bo", "later", 5));
  // Opening Ana's tab clears its highlight, while Bo's stays inactive and highlighted, so one
  // image shows both states.
  tab("Ana")->activate();
  tab("Ana")->chatWindow()->chatApp()->sendMessage("Always.");
  write("chat-lobby");
  EXPECT_TRUE(tab("Bo")->highlighted());
}

TEST_F(ChatScreensTest, TheGroupChatPanel) {
  // Odd numbers come from Ana and even ones from Bo, so the senders alternate.
  for (int i = 1; i <= 12; ++i)
    receive(groupLine("@lobby", i % 2 ? "Ana" : "Bo", "line " + std::to_string(i)));
  ChatPanel::Config config;
  config.chatGroupName = "@lobby";
  config.loadHistoryLength = 50;
  config.x = 40;
  config.y = 80;
  config.width = 600;
  config.height = 360;
  auto panel = ChatPanel::create(config);
  panel->doLayoutTo(context().uiLayer());
  write("chat-panel");
  panel->dispose();
}

}  // namespace
}  // namespace qv
