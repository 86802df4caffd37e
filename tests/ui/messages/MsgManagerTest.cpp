/*
 * Opens message boxes through the static MsgManager calls and checks what the player would see and
 * what the callbacks receive. The calls return the box they opened, so a test can read its heading
 * and button captions, click a button and then look at what a recording callback stored. The last
 * test goes further and reads the bytes written to a scripted connection. Boxes that no click
 * answers are destroyed by the test itself, and the fixture resets the manager's static state
 * afterwards.
 */
#include "ui/messages/MsgManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/boxes/BoxTest.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/boxes/ScriptedLink.h"
#include "ui/controls/TypeField.h"

namespace qv {
namespace {

class MsgManagerTest : public test::BoxTest {
 protected:
  // MsgManager is used through static calls, so something set in one test, such as a form handler
  // that captures a local counter by reference, could otherwise outlive that test.
  ~MsgManagerTest() override { MsgManager::resetForTesting(); }
  // Gives null when no modal window is open or the top one is not an AlertWindow, so a caller that
  // dereferences the result must check it first.
  static std::shared_ptr<AlertWindow> topBox() {
    return std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  }
};

TEST_F(MsgManagerTest, HeadersComeFromTheLanguageTable) {
  struct Case {
    // Stored as a function so that the box opens inside the loop, not while the table is being
    // built.
    std::function<std::shared_ptr<AlertWindow>()> open;
    std::string heading;
    bool cancel;
  };
  const std::vector<Case> cases = {
      {[] { return MsgManager::warn("The bridge is out."); }, "Beware", false},
      {[] { return MsgManager::warn("The bridge is out.", "Mind the river"); }, "Mind the river", false},
      {[] { return MsgManager::info("A caravan arrived."); }, "Tidings", false},
      {[] { return MsgManager::warnWithSupport("The forge failed."); }, "Beware", true},
      {[] { return MsgManager::alert("Gold was spent."); }, "Hear ye", true},
      {[] { return MsgManager::confirm("Sell the card?", "", {}); }, "Are you certain?", true},
      {[] { return MsgManager::confirm("Sell the card?", "Sell", {}); }, "Sell", true},
  };
  for (const Case& c : cases) {
    auto box = c.open();
    EXPECT_EQ(topBox(), box);
    EXPECT_EQ(box->headingField()->text(), c.heading);
    EXPECT_EQ(shown(box->cancelButton()), c.cancel) << c.heading;
    // Destroyed before the next case opens its own box, so the modal windows do not pile up.
    box->destroy();
  }
}

TEST_F(MsgManagerTest, AnAlertCallsItsCallbacksWithoutArgumentsAndTakesTheBoxOptions) {
  std::vector<Args> given;
  // An alert shows a cancel button by default, as the heading table expects; okOnly takes it away
  // here.
  auto box = MsgManager::alert("Gold was spent.",
                               {{"ok", {Callback([&](const Args& args) { given.push_back(args); })}}},
                               {.okOnly = true});
  EXPECT_FALSE(shown(box->cancelButton()));
  clickOn(*box->okButton());
  ASSERT_EQ(given.size(), 1u);
  EXPECT_TRUE(given[0].empty());
}

TEST_F(MsgManagerTest, AConfirmationPassesItsParamsWhenGiven) {
  // Both callbacks append to one list, so the click order decides the index: entry 0 comes from ok
  // with params, entry 1 from cancel without.
  std::vector<Args> given;
  NamedCallbacks callbacks = {{"ok", {Callback([&](const Args& args) { given.push_back(args); })}},
                              {"cancel", {Callback([&](const Args& args) { given.push_back(args); })}}};
  auto with = MsgManager::confirm("Sell the card?", "", callbacks, Params{{"cardId", 7}});
  clickOn(*with->okButton());
  auto without = MsgManager::confirm("Sell the card?", "", callbacks);
  clickOn(*without->cancelButton());
  ASSERT_EQ(given.size(), 2u);
  ASSERT_EQ(given[0].size(), 1u);
  EXPECT_EQ(given[0][0].object<Params>()->getInt("cardId"), 7);
  EXPECT_TRUE(given[1].empty());
}

TEST_F(MsgManagerTest, APromptAnswersWithTheBoxAndExtraKeysWin) {
  std::string typed;
  PromptWindow::Config extra;
  // The starting value stays in the field and typing continues after it: "Gor" plus "mash" gives
  // "Gormash".
  extra.value = "Gor";
  auto box = MsgManager::prompt(
      "Name your hero.", "",
      {{"ok", {Callback([&](const Args& args) { typed = args.at(0).object<PromptWindow>()->value(); })}}},
      extra);
  EXPECT_EQ(box->header(), "Speak, traveller");
  EXPECT_TRUE(box->rendered());
  box->input()->setFocus();
  typeText("mash");
  clickOn(*box->okButton());
  EXPECT_EQ(typed, "Gormash");

  // The header in the extra config beats the heading argument. With neither, as in the first
  // prompt, the default heading appears.
  extra.header = "Rename";
  auto renamed = MsgManager::prompt("Name your hero.", "Ignored", {}, extra);
  EXPECT_EQ(renamed->header(), "Rename");
  renamed->destroy();
}

TEST_F(MsgManagerTest, TheSupportButtonOpensTheFeedbackForm) {
  int forms = 0;
  MsgManager::setFeedbackForm([&] { ++forms; });
  auto box = MsgManager::warnWithSupport("The forge failed.");
  EXPECT_EQ(labelOf(box->okButton()), "Ask for help");
  EXPECT_EQ(labelOf(box->cancelButton()), "Not now");
  clickOn(*box->okButton());
  EXPECT_EQ(forms, 1);
  EXPECT_TRUE(box->destroyed());
  // Declining must leave the form closed, so the counter stays at 1 from the first box.
  auto dismissed = MsgManager::warnWithSupport("The forge failed.");
  clickOn(*dismissed->cancelButton());
  EXPECT_EQ(forms, 1);
}

TEST_F(MsgManagerTest, TheErrorReportSendsTheMessageAloneAndReturnsTheFullText) {
  test::ScriptedLink link(loop());
  auto& socket = link.open();

  MsgManager::Error error{"RangeError", "index 9 out of range", "at Deck.draw"};
  std::string full = MsgManager::serverLog("collect", error);
  // The full text is the message, then the error's name, its message and its stack, joined as
  // "collect: name; message stack".
  EXPECT_EQ(full, "collect: RangeError; index 9 out of range at Deck.draw");
  std::string wire = socket.takeWritten();
  EXPECT_NE(wire.find(R"("action":"feedback:serverLog")"), std::string::npos) << wire;
  EXPECT_NE(wire.find(R"("data":{"msg":"collect"})"), std::string::npos) << wire;
  EXPECT_EQ(wire.find("RangeError"), std::string::npos) << "the details stay on the device";

  EXPECT_EQ(MsgManager::serverLog("plain"), "plain");
  MsgManager::riseError("collect", MsgManager::Error::from(std::out_of_range("no such card")));
  auto box = topBox();
  ASSERT_TRUE(box);
  // An error made from an exception carries the type name and what(). The space that separates
  // message and stack stays at the end although no stack text follows.
  EXPECT_EQ(box->messageField()->text(), "collect: std::out_of_range; no such card ");
  EXPECT_EQ(box->headingField()->text(), "Beware");
  EXPECT_FALSE(shown(box->cancelButton()));
  box->destroy();
}

}  // namespace
}  // namespace qv
