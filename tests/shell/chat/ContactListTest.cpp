// The lobby's contact list: its rows, its buttons and the chat tabs it makes of the chat model's
// events.
#include <gtest/gtest.h>

#include "LobbyChatTest.h"
#include "core/build/InvitationProvider.h"
#include "shell/chat/AddContactWindow.h"
#include "shell/chat/ContactListContact.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/controls/TypeField.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

// The helpers reach the list through bar each time, so they follow when a test reopens the lobby
// and assigns its new bar.
class ContactListTest : public test::LobbyChatTest {
 protected:
  std::shared_ptr<ContactList> list() const { return bar->contactList(); }
  // Folds label and presence into one string per row, so a single comparison checks the order, the
  // text and the online mark. An online Kira in a quick game reads "Kira (quick) +".
  std::vector<std::string> rows() const {
    std::vector<std::string> labels;
    for (const auto& row : list()->rows()) labels.push_back(row->label() + (row->online() ? " +" : ""));
    return labels;
  }
  static Json contact(int id, const std::string& name, int online, const std::string& game = "") {
    return {{"id", id}, {"name", name}, {"online", online}, {"gameType", game}};
  }
  // The cast gives null when no modal window is open and also when the top one is of another type,
  // so a null result only means that no alert is on top.
  std::shared_ptr<AlertWindow> topBox() const {
    return std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  }
};

TEST_F(ContactListTest, OnlineContactsComeFirstWithTheirGame) {
  // The contacts come as Ana, Kira, Bo. Online Kira moves to the front with her game in brackets,
  // and the offline rows follow.
  chat->setContactList(
      Json::array({contact(1, "Ana", 0), contact(2, "Kira", 1, "quick"), contact(3, "Bo", 0)}));
  EXPECT_EQ(rows(), (std::vector<std::string>{"Kira (quick) +", "Ana", "Bo"}));
  // Rows stay until removed here; new contacts are added.
  chat->setContactList(Json::array({contact(1, "Ana", 0), contact(4, "Cy", 0)}));
  EXPECT_EQ(rows(), (std::vector<std::string>{"Kira (quick) +", "Ana", "Bo", "Cy"}));
  // Changes find their row by name. Kira's change carries no game and takes "(quick)" off her
  // label, and Nobody, who has no row, must not get one.
  chat->changeOnlineStatus({{"name", "Bo"}, {"online", 1}, {"gameType", ""}});
  chat->changeOnlineStatus({{"name", "Kira"}, {"online", 0}});
  chat->changeOnlineStatus({{"name", "Nobody"}, {"online", 1}});
  EXPECT_EQ(rows(), (std::vector<std::string>{"Bo +", "Ana", "Cy", "Kira"}));
}

TEST_F(ContactListTest, AnEmptyListSaysSoUntilAContactComesAndAfterTheLastGoes) {
  EXPECT_TRUE(list()->saysEmpty());
  chat->setContactList(Json::array({contact(1, "Ana", 0)}));
  EXPECT_FALSE(list()->saysEmpty());
  // Called on the list itself, the removal takes effect at once, without the question that the
  // button asks.
  list()->removeContact("Ana");
  EXPECT_TRUE(list()->saysEmpty());
}

TEST_F(ContactListTest, RemoveAsksFirstAndOnlyForASelectedRow) {
  chat->setContactList(Json::array({contact(1, "Ana", 0), contact(2, "Bo", 0)}));
  // Drops what the setup sent, so the comparison at the end sees only the commands of the buttons.
  sent();
  tap(SkinParts::findObject(list()->visual(), "removeContact"));
  EXPECT_FALSE(topBox()) << "no row selected";
  // Both contacts are offline, so index 1 is Bo. The tap on the sensor part is what selects the
  // row.
  tap(SkinParts::findObject(list()->rows()[1]->graphic(), "sensor"));
  ASSERT_TRUE(list()->getSelectedContact());
  // Cancel comes first and must leave Bo selected, since the second round taps the button again
  // without choosing a row. The settle() in each round lets the answered box go before topBox()
  // looks for the next one.
  for (const char* answer : {"cancel", "ok"}) {
    SCOPED_TRACE(answer);
    tap(SkinParts::findObject(list()->visual(), "removeContact"));
    auto box = topBox();
    ASSERT_TRUE(box);
    tap(SkinParts::findObject(box->visual(), answer));
    settle();
  }
  // One command over both rounds shows that cancel sent nothing. The row goes without any reply
  // from the server being played in.
  EXPECT_EQ(sent(), std::vector<std::string>{"removeContact name=Bo"});
  EXPECT_EQ(rows(), std::vector<std::string>{"Ana"});
}

TEST_F(ContactListTest, AChallengeReplacesTheChatTabOfItsPlayer) {
  receive(privateLine("Kira", "hi", 3));
  // Takes the sound of the chat line out of the record, so that the horn stands alone in the later
  // check.
  played();
  ASSERT_TRUE(tab("Kira"));
  EXPECT_FALSE(tab("Kira")->challenge());
  chat->challengeByPlayer("Kira", 7);
  // Chat and challenge are found under the same name, so the tab is looked up again instead of
  // keeping the earlier pointer.
  auto challenge = tab("Kira");
  ASSERT_TRUE(challenge);
  EXPECT_TRUE(challenge->challenge());
  EXPECT_TRUE(challenge->active());
  EXPECT_EQ(played(), std::vector<std::string>{SoundAssets::HORN});
  EXPECT_EQ(notices.back(), "Kira challenges you");
  // Withdrawing removes the tab altogether, and the chat tab that was there before the challenge
  // does not come back.
  chat->declineChallenge("Kira", 7);
  EXPECT_FALSE(tab("Kira"));
  EXPECT_EQ(notices.back(), "Kira withdrew");
}

TEST_F(ContactListTest, TheLobbyReplaysWhatCameWhileItWasAway) {
  // Outside the lobby nothing shows the lines and challenges: they wait in the model.
  open("GameLogin");
  receive(privateLine("Ana", "while away", 9));
  chat->challengeByPlayer("Kira", 7);
  // Empties the sound record before the lobby opens, so the sounds checked below come from the
  // replay alone.
  played();
  open("GamePage");
  // Reopening the section builds another bar. Without this assignment tab() would go on asking the
  // bar of the lobby that was left.
  bar = sectionAs<GamePage>()->bottomBar();
  ASSERT_TRUE(tab("Ana"));
  EXPECT_TRUE(tab("Ana")->highlighted());
  ASSERT_TRUE(tab("Kira"));
  EXPECT_TRUE(tab("Kira")->challenge());
  // The order matters here: waiting lines are replayed before waiting challenges.
  EXPECT_EQ(played(), (std::vector<std::string>{SoundAssets::MESSAGE, SoundAssets::HORN}));
  // Showing a line takes it off the pending queue, while a challenge stays there after its tab is
  // open.
  EXPECT_TRUE(chat->getPendingMessages().empty());
  EXPECT_EQ(chat->getPendingChallenges().size(), 1u) << "the queue stays until answered";
}

// A flood of senders opens no more tabs than the strip holds: the tab opened longest ago goes,
// its lines stay in the model.
TEST_F(ContactListTest, ManySendersKeepTheNewestTabs) {
  // Twelve senders over the cap mean twelve tabs must go. The test checks the number left and the
  // two ends, the first and the last sender.
  const int senders = static_cast<int>(ContactList::kMostChatTabs) + 12;
  for (int i = 1; i <= senders; ++i) receive(privateLine("p" + std::to_string(i), "hi", i));
  int open = 0;
  for (int i = 1; i <= senders; ++i) open += tab("p" + std::to_string(i)) ? 1 : 0;
  EXPECT_EQ(open, static_cast<int>(ContactList::kMostChatTabs));
  EXPECT_TRUE(tab("p" + std::to_string(senders)));
  EXPECT_FALSE(tab("p1"));
  EXPECT_TRUE(chat->getHistory("p1")) << "the closed tab's line was shown and kept";
}

TEST_F(ContactListTest, ASwipeOrAStartOpensTheChatAndNotificationSoundsCanBeMuted) {
  // Must be set before the line arrives, because the sound would start on arrival.
  sounds->setMuteNotifications(true);
  receive(privateLine("Ana", "quiet", 2));
  EXPECT_TRUE(played().empty());
  // Ana already has a tab from her line, so starting the chat has to bring that tab to the front.
  chat->startChat("Ana");
  EXPECT_TRUE(tab("Ana")->active());
}

TEST_F(ContactListTest, AddingTakesANameOrAMail) {
  struct Case {
    std::string name, mail;
    std::vector<std::string> sent;
  };
  // Clears the record once here; after that the sent() in each round leaves it empty for the next
  // case.
  sent();
  // Both keys are sent even when one is empty, hence "name=" with nothing behind it. With both
  // fields empty no command goes out at all.
  for (const Case& c :
       {Case{"", "", {}}, Case{"", "kira@example.org", {"addContact name= mail=kira@example.org"}},
        Case{"Kira", "", {"addContact name=Kira mail="}}}) {
    SCOPED_TRACE(c.name + "/" + c.mail);
    auto window = AddContactWindow::create();
    window->doLayout();
    window->userNameField()->setValue(c.name);
    window->mailField()->setValue(c.mail);
    tap(SkinParts::findObject(window->visual(), "addFriend"));
    EXPECT_EQ(sent(), c.sent);
    EXPECT_EQ(window->closed(), !c.sent.empty()) << "empty input keeps the window";
    // In the cases that sent something the window has closed by itself already, so close() has to
    // bear a second call. settle() then finishes the closing before the next window is made.
    window->close();
    settle();
  }
}

// The invitation goes to the provider with the typed address; the window stays while it refuses.
class RecordingInvitations : public InvitationProvider {
 public:
  // Records the address before answering, so a refused invitation can be checked too. The answer
  // decides whether the window closes.
  bool inviteUser(const std::string& mail) override {
    mails.push_back(mail);
    return accept;
  }
  std::vector<std::string> mails;
  bool accept = false;
};

TEST_F(ContactListTest, InvitingByMailHandsTheAddressToTheInvitations) {
  auto invitations = std::make_shared<RecordingInvitations>();
  // Registered under the base type, which is the key the lookup uses, and before the tap that
  // needs it.
  AppManager::managers().set<InvitationProvider>(invitations);
  for (bool accepted : {false, true}) {
    SCOPED_TRACE(accepted);
    invitations->accept = accepted;
    auto window = AddContactWindow::create();
    window->doLayout();
    window->mailField()->setValue("kira@example.org");
    tap(SkinParts::findObject(window->visual(), "inviteFriend"));
    // Checked in both rounds: the address is handed over whether or not it is then accepted.
    EXPECT_EQ(invitations->mails.back(), "kira@example.org");
    EXPECT_EQ(window->closed(), accepted) << "a refused address keeps the window";
    window->close();
    settle();
  }
}

}  // namespace
}  // namespace qv
