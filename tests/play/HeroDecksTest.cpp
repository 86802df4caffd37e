/*
 * Tests choosing, renaming, adding and removing a hero's decks, in the selection window, on a
 * single deck button and in the profile grid. The tests act on a control, look at the result
 * before the server has answered, then answer and look again, because choices and renames are
 * shown at once and undone on refusal. The hero's hero_deck_id is the state that ties them
 * together: it decides which button is lit and which deck can't be removed. Adding and removing,
 * in contrast, are reported to the owner only after a successful answer.
 */
#include <gtest/gtest.h>

#include "PlayHubTest.h"
#include "game/records/Hero.h"
#include "game/reference/HeroDeck.h"
#include "game/starter/StarterHooks.h"
#include "heroes/decks/AddCollectorDeckButton.h"
#include "heroes/decks/CollectorDeckButton.h"
#include "heroes/decks/DeckSelectWindow.h"
#include "heroes/decks/HeroProfileDeckList.h"
#include "heroes/options/HeroOptionList.h"
#include "heroes/options/PlayerOptionHero.h"
#include "platform/display/SimpleButton.h"
#include "play/lobby/PlayPage.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/PromptWindow.h"
#include "ui/messages/ProgressManager.h"
#include "ui/skin/SkinParts.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowStack.h"

namespace qv::test {
namespace {

// The hero's decks: 51 is active; 52 has no name.
Json decks(int heroId = 7) {
  // The two rows cover both label forms: a named deck reads "Fire (20)", name and card count,
  // while the nameless one falls back to its number and reads "2 (0)".
  return Json::array({{{"id", 51}, {"hero_id", heroId}, {"num", 1}, {"name", "Fire"}, {"card_count", 20}},
                      {{"id", 52}, {"hero_id", heroId}, {"num", 2}, {"name", ""}, {"card_count", 0}}});
}

class HeroDecksTest : public PlayHubTest {
 protected:
  // Uses EXPECT rather than ASSERT because a function that returns a value can't contain a fatal
  // assertion. A missing page, list or row yields null, which callers must check.
  std::shared_ptr<PlayerOptionHero> openRow(Json heroRow = hero(7, 3, {{"hero_deck_id", 51}})) {
    openInLobby(PlayPage::kName);
    EXPECT_TRUE(answer("profile:getHeroList", true, Json::array({heroRow})));
    settle();
    auto page = std::dynamic_pointer_cast<PlayPage>(section()->page());
    auto list = page ? std::dynamic_pointer_cast<HeroOptionList>(page->heroChooser()) : nullptr;
    return list && !list->rows().empty() ? list->rows()[0] : nullptr;
  }
  // Finds open windows only, so null also serves as proof that no deck box is up.
  static std::shared_ptr<DeckSelectWindow> deckWindow() {
    auto open = WindowStack::current().openWindowsOf<DeckSelectWindow>();
    return open.empty() ? nullptr : open.back();
  }
  // A control that is absent from the graphic counts as not shown, just like a hidden one. Only
  // the control's own visible flag is read, not that of its parents.
  static bool shown(const CollectorDeckButton& button, const char* control) {
    auto part = SkinParts::findObject(button.graphic(), control);
    return part && part->visible();
  }
  static bool lit(const CollectorDeckButton& button) { return button.active(); }
  static void press(const std::shared_ptr<SimpleButton>& button) {
    MouseEvent click(MouseEvent::kClick, true);
    button->dispatchEvent(click);
  }
  // Builds the grid directly, without a page or a server call for the decks. With the default
  // price of 0 the add tile has no price line.
  std::shared_ptr<HeroProfileDeckList> grid(const std::shared_ptr<Hero>& owner, int price = 0) {
    HeroProfileDeckList::Config config;
    config.hero = owner;
    config.decksData = decks(owner->id);
    config.newDeckPrice = price;
    config.width = 700;
    config.deckEvents.deckPurchased = [this](const Json& data) { purchased.push_back(data); };
    auto made = HeroProfileDeckList::create(config);
    made->renderTo(uiLayer());
    return made;
  }
  // Collects each deckPurchased report; the grid's callback writes here through the fixture, and
  // the test clears it before every case.
  std::vector<Json> purchased;
};

// The selector row's deck button opens the editable box over the hero's decks; a tap makes that
// deck the hero's at once and closes the box; a refusal gives the hero its deck back and warns.
TEST_F(HeroDecksTest, TheRowsDeckChoiceSetsTheActiveDeckAndARefusalRestoresIt) {
  auto row = openRow();
  ASSERT_TRUE(row);
  row->chooseDeck();
  ASSERT_TRUE(deckWindow());
  // The window is already open while the decks are still being fetched, so its buttons can be read
  // only after this answer.
  ASSERT_TRUE(answer("hero:getHeroCollectorDecks", true, decks()));
  EXPECT_EQ(sentOf("hero:getHeroCollectorDecks").back().data, Json({{"heroId", 7}}));
  auto buttons = deckWindow()->deckButtons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->label(), "Fire (20)");
  EXPECT_EQ(buttons[1]->label(), "2 (0)");
  EXPECT_TRUE(lit(*buttons[0]));
  EXPECT_FALSE(lit(*buttons[1]));
  EXPECT_TRUE(shown(*buttons[0], "rename") && shown(*buttons[0], "editDeck"));
  EXPECT_FALSE(shown(*buttons[1], "removeDeck")) << "the box never removes decks";
  EXPECT_TRUE(deckWindow()->okButton()->visible());

  // Kept because deckWindow() no longer returns the box once it has closed, and the closed state
  // is checked next.
  auto window = deckWindow();
  // The hero goes from deck 51 to 52 before any answer arrives; the refusal below must bring back
  // 51, so the old id has to survive the wait.
  buttons[1]->click();
  EXPECT_TRUE(window->closed()) << "a tap closes the box";
  EXPECT_EQ(row->hero()->hero_deck_id, 52);
  EXPECT_EQ(sentOf("hero:setCollectorDeck").back().data, Json({{"heroId", 7}, {"deckId", 52}}));
  // Set before the refusal, since the warning takes its text at the moment it is shown.
  useTexts({{"hero_select_deck_not_saved", "Not saved."}});
  answer("hero:setCollectorDeck", false, Json());
  EXPECT_EQ(row->hero()->hero_deck_id, 51);
  EXPECT_EQ(topMessage(), "Not saved.");
}

// The training window's choice shows the decks alone; a hero whose deck is not listed has every
// deck dark; a quick search keeps the row's deck button from opening anything.
TEST_F(HeroDecksTest, TheTrainingChoiceIsPlainAndASearchKeepsTheBoxShut) {
  // Deck 99 is not among the listed 51 and 52, so no button may light up, not even the first as a
  // default.
  auto row = openRow(hero(7, 3, {{"hero_deck_id", 99}}));
  ASSERT_TRUE(row);
  StarterHooks::hooks().chooseDeck(row->hero());
  ASSERT_TRUE(deckWindow());
  answer("hero:getHeroCollectorDecks", true, decks());
  auto window = deckWindow();
  EXPECT_FALSE(window->editable());
  EXPECT_FALSE(window->okButton()->visible());
  for (const auto& button : window->deckButtons()) {
    EXPECT_FALSE(lit(*button));
    for (const char* control : {"rename", "editDeck", "removeDeck"}) EXPECT_FALSE(shown(*button, control));
  }
  // The box must be gone before the search part, or deckWindow() would find this one and the check
  // that nothing opened would fail.
  window->close();
  settle();

  // The flag is set by hand, without starting a real search, and is put back at the end so that
  // nothing after this test's body sees a search running.
  quickGame()->isSearching = true;
  row->chooseDeck();
  EXPECT_FALSE(deckWindow());
  quickGame()->isSearching = false;
}

// A rename shows the new name at once; a refusal puts the old one back and shows the server's text.
TEST_F(HeroDecksTest, ARefusedRenameRestoresTheOldName) {
  const struct {
    bool accepted;
    std::string label;
  } cases[] = {{true, "Ice (20)"}, {false, "Fire (20)"}};
  // Each round builds its own button and starts from "Fire", so the accepted name of the first
  // doesn't leak into the refused second.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accepted);
    int renamed = 0;
    CollectorDeckButton::Config config;
    config.deckData = decks()[0];
    config.editable = true;
    // Counts the callback, which must run once for an accepted rename and not at all for a refused
    // one.
    config.renameDeck = [&renamed] { ++renamed; };
    auto button = CollectorDeckButton::create(config);
    button->renderTo(uiLayer());
    button->tapRename();
    ASSERT_TRUE(button->renamePrompt());
    button->renamePrompt()->setValue("Ice");
    press(button->renamePrompt()->okButton());
    EXPECT_EQ(button->label(), "Ice (20)") << "shown before the answer";
    EXPECT_EQ(sentOf("hero:renameDeck").back().data, Json({{"heroId", 7}, {"deckId", 51}, {"name", "Ice"}}));
    auto call = sentOf("hero:renameDeck").back();
    // The frame is built by hand because the reply has to carry an error text, which the page is
    // to show as its message. The rpcId is copied from the recorded call, as that is what pairs a
    // reply with its request.
    socket->feed(
        serverFrame({{"rpcId", call.rpcId}},
                    {{"success", c.accepted}, {"data", Json()}, {"errors", Json::array({"Too cold."})}}));
    advanceMs(0);
    EXPECT_EQ(button->label(), c.label);
    EXPECT_EQ(renamed, c.accepted ? 1 : 0);
    EXPECT_EQ(topMessage(), c.accepted ? "" : "Too cold.");
    // Clears the windows of this round, so that the next one reads its own message and not one
    // left from here.
    WindowManager::resetForTesting();
    button->destroy();
  }
}

// The profile's grid: no remove mark on the active deck, the mark moving with the choice, the add
// tile's price line, and made or removed decks reported only on success.
TEST_F(HeroDecksTest, TheProfileGridMovesTheRemoveMarkAndReportsChanges) {
  auto owner = std::make_shared<Hero>(hero(7, 3, {{"hero_deck_id", 51}}));
  auto list = grid(owner);
  ASSERT_EQ(list->deckButtons().size(), 2u);
  // The same two button objects are used to the end, so the checks after the click show that the
  // marks move on existing buttons.
  auto first = list->deckButtons()[0], second = list->deckButtons()[1];
  EXPECT_EQ(list->selectedDeck(), first);
  EXPECT_FALSE(shown(*first, "removeDeck"));
  EXPECT_TRUE(shown(*second, "removeDeck"));
  EXPECT_EQ(list->addButton()->priceText(), "");

  // No answer has come yet when the marks are compared: the choice of deck 52 frees deck 51 for
  // removal straight away.
  second->click();
  EXPECT_EQ(owner->hero_deck_id, 52);
  EXPECT_TRUE(shown(*first, "removeDeck"));
  EXPECT_FALSE(shown(*second, "removeDeck"));
  answer("hero:setCollectorDeck", true, Json());

  // The order relies on the click above: deck 52 is active now, so the first deck can be removed.
  // Its removal needs a confirmation in an alert window before the call goes out, and is refused,
  // which leaves both decks in place for the create case.
  const struct {
    std::function<void()> act;
    const char* action;
    bool success;
  } cases[] = {
      {[&] {
         first->tapRemove();
         press(std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow())->okButton());
       },
       "hero:removeDeck", false},
      {[&] { clickOn(list->addButton()); }, "hero:createDeck", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    purchased.clear();
    c.act();
    // One progress entry is held while the call is open and must be released on success and on
    // refusal alike.
    EXPECT_EQ(ProgressManager::count(), 1);
    ASSERT_TRUE(answer(c.action, c.success, decks()));
    EXPECT_EQ(ProgressManager::count(), 0);
    EXPECT_EQ(purchased.size(), c.success ? 1u : 0u);
    // Two in both cases: the refusal keeps the old buttons, and the successful reply itself lists
    // two decks.
    EXPECT_EQ(list->deckButtons().size(), 2u);
  }
  // The price fills the %d of the text, so 150 gives "150 gold".
  useTexts({{"player_profile_new_deck_price", Json::array({"%d gold"})}});
  EXPECT_EQ(grid(owner, 150)->addButton()->priceText(), "150 gold");
}

// Leaves editable unset while allowing removal, and makes the deck inactive, so the remove mark
// can't be hidden merely because the deck is in use. All three controls must still stay hidden.
TEST_F(HeroDecksTest, ControlsNeedEditable) {
  CollectorDeckButton::Config config;
  config.deckData = decks()[1];
  config.removeable = true;
  auto button = CollectorDeckButton::create(config);
  button->setActive(false);
  for (const char* control : {"rename", "editDeck", "removeDeck"}) EXPECT_FALSE(shown(*button, control));
}

}  // namespace
}  // namespace qv::test
