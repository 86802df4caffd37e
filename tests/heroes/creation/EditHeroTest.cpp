/*
 * Plays the hero editor against scripted server answers: a test opens the page, answers its
 * requests with generated looks, acts on the editor and reads the request that saves the hero.
 * Creating ends in hero:createHero, while editing also loads the hero's customizations and ends in
 * hero:updateHero. The ids in the tests come from looks(), where their digits carry character,
 * model, option and item. Purchases go through a shared hook that a test can set. The last test
 * leaves the page out and drives the preview alone.
 */
#include <gtest/gtest.h>

#include "HeroCreationTest.h"
#include "core/section/BaseSection.h"
#include "game/hero/PurchaseHooks.h"
#include "game/records/Hero.h"
#include "game/reference/Race.h"
#include "heroes/creation/AvatarButton.h"
#include "heroes/creation/CustomizationOptions.h"
#include "heroes/creation/EditHero.h"
#include "platform/display/Bitmap.h"
#include "ui/button/Button.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/TypeField.h"

namespace qv::test {
namespace {

// A race's looks as the server sends them: character c has the models c*10+1.. (one for the
// last), each with a hidden option and four selectable ones of three items; the layer of item i
// shows picture "a".."f".
Json looks(int characters) {
  Json data = {{"characters", Json::array()},
               {"models", Json::object()},
               {"options", Json::object()},
               {"items", Json::object()},
               {"images", Json::object()}};
  const char* pictures[] = {"a", "b", "c", "d", "e", "f"};
  for (int c = 1; c <= characters; ++c) {
    data["characters"].push_back({{"id", c},
                                  {"code", c == 1 ? "elf_archer" : "elf_keeper"},
                                  {"name", "C"},
                                  {"description", "D"},
                                  {"image", ""},
                                  {"images", Json::array()}});
    Json models = Json::array();
    // looks(1) gives character 1 the models 11 and 12; looks(2) adds character 2 with the single
    // model 21.
    const int modelCount = c == characters && characters > 1 ? 1 : 2;
    for (int m = c * 10 + 1; m <= c * 10 + modelCount; ++m) {
      models.push_back({{"id", m},
                        {"code", "model" + std::to_string(m)},
                        {"name", "Model " + std::to_string(m)},
                        {"width", 300},
                        {"height", 200}});
      Json options = Json::array();
      for (int k = 1; k <= 5; ++k) {
        // Ids grow by one digit per level: weapon (k = 3) of model 11 is option 113, and its
        // second item is 1132.
        const int option = m * 10 + k;
        const std::string code = k == 1   ? "face"
                                 : k == 2 ? "backdrop"
                                 : k == 3 ? "weapon"
                                 : k == 4 ? "charm"
                                          : "banner";
        options.push_back({{"id", option}, {"code", code}, {"name", code}, {"hidden", k == 1 ? 1 : 0}});
        Json items = Json::array();
        for (int j = 1; j <= 3; ++j) {
          const int item = option * 10 + j;
          items.push_back({{"id", item}, {"code", "bow"}, {"name", "Item"}});
          // Images are keyed by model, then by item. The picture index is (k + j) % 6, so weapon
          // items 1131 and 1132 get 4 and 5, "e" and "f", while banner item 1151 wraps round to
          // "a". The z value follows the option order.
          data["images"][std::to_string(m)][std::to_string(item)] =
              Json::array({{{"id", item * 10},
                            {"image", picturePath(pictures[(k + j) % 6])},
                            {"x", 0},
                            {"y", 0},
                            {"z", k}}});
        }
        data["items"][std::to_string(option)] = items;
      }
      data["options"][std::to_string(m)] = options;
    }
    data["models"][std::to_string(c)] = models;
  }
  return data;
}

class EditHeroTest : public HeroCreationTest {
 protected:
  EditHeroTest() {
    elves = std::make_shared<Race>(Json{{"id", 1}, {"code", "elf"}, {"name", "elf"}});
    openInLobby("HomePage");
  }
  // The hook outlives the test, and the lambda set by the purchase test captures that test's
  // locals by reference, so it must be emptied before another test could reach it.
  ~EditHeroTest() override { PurchaseHooks::hooks().buyInGold = {}; }
  // The editor must show its progress window before the first answer arrives. A null
  // customizations value stands for creating a hero and skips the second answer; with a value, the
  // second request has to be pending. The result can be null, so callers assert it before use.
  std::shared_ptr<EditHero> openEditor(Params params, const Json& data, const Json& customizations = Json()) {
    openInLobby(EditHero::kName, params);
    auto editor = page<EditHero>();
    EXPECT_TRUE(editor && editor->loadingShown());
    EXPECT_TRUE(answer("character:getCharacterCustomizations", true, data));
    if (!customizations.is_null()) {
      EXPECT_TRUE(answer("hero:getHeroCustomizations", true, customizations));
    }
    settle();
    return editor;
  }
  static void tapUnlock(EditHero& editor, std::size_t option) { editor.options()->tapUnlock(option); }
  // The map holds 1 for the item of an unlocked option and 0 for a locked one, so the sum is the
  // number of unlocked options.
  static int unlockedCount(const Json& items) {
    int count = 0;
    for (const auto& [key, value] : items.items()) count += value.get<int>();
    return count;
  }
  std::shared_ptr<Race> elves;
};

TEST_F(EditHeroTest, FromARaceOfSeveralCharactersTheEditorStartsOnThePromptAndDoneNamesWhatIsMissing) {
  auto editor = openEditor(Params{{"race", elves}, {"redirectOnHeroCreate", ""}}, looks(2));
  ASSERT_TRUE(editor && editor->window());
  const auto sent = sentOf("character:getCharacterCustomizations");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].data["heroId"].is_null());
  EXPECT_EQ(sent[0].data["race_id"], 1);
  EXPECT_TRUE(sentOf("hero:getHeroCustomizations").empty()) << "only when editing";
  EXPECT_EQ(editor->characterList()->optionLabel(), "Choose...");
  EXPECT_TRUE(editor->infoButton()->disabled());
  EXPECT_FALSE(editor->preview()->picture()) << "no character, an empty preview";
  EXPECT_EQ(editor->nameField()->value(), "My Elves") << "the language's default name";
  // The default name counts as a name, so the message asks for the character and the look; once
  // tapName has emptied the field, the same call asks for all three.
  editor->done();
  EXPECT_EQ(topMessage(), "Choose a character. Choose a look.");
  EXPECT_TRUE(sentOf("hero:createHero").empty());
  closeMessages();
  editor->tapName();
  EXPECT_EQ(editor->nameField()->value(), "") << "a tap empties the default name";
  editor->done();
  EXPECT_EQ(topMessage(), "Give your hero a name. Choose a character. Choose a look.");
}

TEST_F(EditHeroTest, OneCharacterAndOneModelAreChosenAndTheirListsDisabled) {
  Json data = looks(1);
  // Drops model 12, the second entry, which leaves one character with model 11 and nothing to
  // choose.
  data["models"]["1"].erase(1);
  auto editor = openEditor(Params{{"race", elves}}, data);
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->characterList()->disabled());
  EXPECT_EQ(editor->characterList()->value(), "1");
  EXPECT_FALSE(editor->infoButton()->disabled());
  EXPECT_TRUE(editor->modelList()->disabled());
  EXPECT_EQ(editor->modelList()->value(), "11");
  ASSERT_TRUE(editor->preview()->picture()) << "five layers composed";
  // One layer per option, the hidden face included.
  EXPECT_EQ(editor->preview()->avatar().layers().size(), 5u);
  EXPECT_EQ(editor->preview()->avatar().width, 300);
}

TEST_F(EditHeroTest, ThreeOptionsUnlockTheFourthIsRefusedAndLockingGivesTheSlotBack) {
  auto editor = openEditor(Params{{"race", elves}, {"characterId", 1}}, looks(2));
  ASSERT_TRUE(editor && editor->options());
  EXPECT_EQ(editor->characterList()->value(), "1") << "the character page's choice";
  EXPECT_FALSE(editor->modelList()->disabled());
  auto& options = *editor->options();
  ASSERT_EQ(options.selectable().size(), 4u);
  ASSERT_EQ(options.hidden().size(), 1u);
  // customizationsCount gives the slots still free, so three unlocks take it from 3 to 0.
  for (std::size_t n = 0; n < 3; ++n) tapUnlock(*editor, n);
  EXPECT_EQ(options.customizationsCount(), 0);
  tapUnlock(*editor, 3);
  EXPECT_EQ(topMessage(), "You can unlock at most three options. Lock another option to free its slot.");
  EXPECT_FALSE(options.selectable()[3]->unlocked);
  closeMessages();
  // Locking returns the option to its first item, and the preview to its layers.
  options.pick(1, 1132);
  // The layers include the hidden face, the selectable rows do not: weapon is layer 2 but row 1.
  // Its item 1132 shows "f", and its first item, 1131, shows "e".
  EXPECT_EQ(editor->preview()->avatar().layers()[2].image, path("f"));
  tapUnlock(*editor, 1);
  EXPECT_EQ(options.selectable()[1]->list->value(), "1131");
  EXPECT_EQ(editor->preview()->avatar().layers()[2].image, path("e"));
  // Locking weapon freed one slot, which unlocking banner then uses.
  EXPECT_EQ(options.customizationsCount(), 1);
  tapUnlock(*editor, 3);
  EXPECT_TRUE(options.selectable()[3]->unlocked);
  // backdrop, charm and banner carry 1; the hidden face (1111) and the relocked weapon (1131)
  // carry 0.
  const Json items = options.items();
  EXPECT_EQ(items.size(), 5u) << "every option, the hidden one and the locked ones with 0";
  EXPECT_EQ(items["1111"], 0);
  EXPECT_EQ(items["1131"], 0);
  EXPECT_EQ(unlockedCount(items), 3);
}

// Every model change starts the options and the slots afresh: no item of the old model is sent.
TEST_F(EditHeroTest, AModelChangeResetsTheOptionsSoOnlyTheNewModelsItemsAreSaved) {
  auto editor = openEditor(
      Params{{"race", elves}, {"characterId", 1}, {"redirectOnHeroCreate", "WelcomePage"}}, looks(2));
  ASSERT_TRUE(editor);
  tapUnlock(*editor, 0);
  tapUnlock(*editor, 1);
  editor->chooseModel(12);
  // The two slots spent on model 11 are free again.
  EXPECT_EQ(editor->options()->customizationsCount(), 3);
  for (const auto& row : editor->options()->selectable()) EXPECT_FALSE(row->unlocked);
  // The check box and the preview are both switched by hand, so they agree when done() sends the
  // flip as 1.
  editor->mirror()->setChecked(true);
  editor->preview()->applyFilp(true);
  tapUnlock(*editor, 2);
  editor->done();
  settle();
  ASSERT_TRUE(editor->savingShown());
  const auto sent = sentOf("hero:createHero");
  ASSERT_EQ(sent.size(), 1u);
  const Json& params = sent[0].data;
  EXPECT_EQ(params["name"], "My Elves");
  EXPECT_EQ(params["character_id"], 1);
  EXPECT_EQ(params["character_model_id"], 12);
  EXPECT_EQ(params["flip"], 1);
  EXPECT_FALSE(params.contains("hero_id"));
  // Item ids begin with their model's digits: model 12 has 1211 to 1253, while an item left over
  // from model 11 would begin with 11.
  for (const auto& [key, value] : params["items"].items())
    EXPECT_EQ(key.substr(0, 2), "12") << "an item of model 12: " << key;
  EXPECT_EQ(unlockedCount(params["items"]), 1);
  answer("hero:createHero", true, {{"id", 800001}});
  settle();
  EXPECT_EQ(pageName(), "WelcomePage") << "the page the creation was asked to end on";
}

TEST_F(EditHeroTest, AFailedSaveWarnsWithTheServersTextsAndKeepsEveryValue) {
  // Character 2 has the single model 21, so the look is settled with the character and done() can
  // send without further choices.
  auto editor = openEditor(Params{{"race", elves}, {"characterId", 2}}, looks(2));
  ASSERT_TRUE(editor);
  editor->done();
  settle();
  // The first code has a text of its own; the second has none and is shown as it came. The message
  // joins the two with a semicolon.
  ASSERT_TRUE(refuse("hero:createHero", Json::array({"edit_hero_bad_name", "odd_code"})));
  settle();
  EXPECT_EQ(topMessage(), "A hero's name has 1 to 30 characters.; odd_code");
  EXPECT_EQ(pageName(), EditHero::kName);
  EXPECT_FALSE(editor->savingShown());
  EXPECT_EQ(editor->characterList()->value(), "2");
  EXPECT_EQ(editor->nameField()->value(), "My Elves");
}

TEST_F(EditHeroTest, AFailedLoadClosesTheProgressWindowAndBuildsNoWindow) {
  openInLobby(EditHero::kName, Params{{"race", elves}});
  ASSERT_TRUE(answer("character:getCharacterCustomizations", false));
  settle();
  // The page object exists even though loading failed; its window does not, so window() can be
  // null on a live editor.
  auto editor = page<EditHero>();
  ASSERT_TRUE(editor);
  EXPECT_FALSE(editor->loadingShown());
  EXPECT_FALSE(editor->window());
}

// Editing a hero whose customizations take all its slots: a locked option is bought for gold and
// opens without changing the count; the update names the hero, not the character.
TEST_F(EditHeroTest, EditingBeyondTheSlotsBuysACustomizationForGold) {
  auto hero = std::make_shared<Hero>(Json{{"id", 1001},
                                          {"name", "Aelinor"},
                                          {"race_id", 1},
                                          {"character_id", 1},
                                          {"max_customizations_count", 2},
                                          {"gold", 500},
                                          {"avatar", {{"flip", 1}, {"images", Json::array()}}}});
  Json purchased;
  std::function<void(const Json&)> complete;
  // Stores the completion instead of calling it, so the editor can be examined while the purchase
  // is still pending.
  PurchaseHooks::hooks().buyInGold = [&](const std::shared_ptr<Hero>& buyer, const Json& params,
                                         PurchaseHooks::Complete done) {
    EXPECT_EQ(buyer, hero);
    purchased = params;
    complete = std::move(done);
  };
  // Two customized options against a maximum of 2 leave no free slot; the hidden face is listed
  // with 0 and takes none. The three items belong to model 11.
  const Json kept = {{"backdrop", {{"value", 1122}, {"customized", 1}}},
                     {"weapon", {{"value", 1133}, {"customized", 1}}},
                     {"face", {{"value", 1111}, {"customized", 0}}}};
  auto editor = openEditor(Params{{"hero", hero}}, looks(2), kept);
  ASSERT_TRUE(editor && editor->options());
  EXPECT_EQ(sentOf("hero:getHeroCustomizations").at(0).data["hero_id"], 1001);
  EXPECT_TRUE(editor->characterList()->disabled()) << "the character is fixed";
  EXPECT_TRUE(editor->mirror()->checked());
  EXPECT_EQ(editor->nameField()->value(), "Aelinor");
  auto& options = *editor->options();
  EXPECT_EQ(options.customizationsCount(), 0);
  EXPECT_EQ(options.selectable()[0]->list->value(), "1122");
  EXPECT_TRUE(options.selectable()[0]->unlocked);
  tapUnlock(*editor, 2);
  EXPECT_EQ(purchased, Json({{"service", "hero_customization"}, {"code", "hero_customization"}}));
  EXPECT_FALSE(options.selectable()[2]->unlocked) << "not before the purchase completes";
  ASSERT_TRUE(complete);
  // The reply raises the maximum to 3 on the hero the test passed in. With the bought option three
  // are unlocked, 3 - 3, so the free count stays at 0.
  complete({{"hero", {{"id", 1001}, {"max_customizations_count", 3}, {"gold", 450}}}});
  EXPECT_TRUE(options.selectable()[2]->unlocked);
  EXPECT_EQ(options.customizationsCount(), 0);
  EXPECT_EQ(hero->max_customizations_count, 3);
  editor->done();
  settle();
  const auto sent = sentOf("hero:updateHero");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data["hero_id"], 1001);
  EXPECT_FALSE(sent[0].data.contains("character_id"));
  // backdrop and weapon from before, and the charm just bought.
  EXPECT_EQ(unlockedCount(sent[0].data["items"]), 3);
}

TEST_F(EditHeroTest, ThePreviewWaitsForItsFirstRenderAndCrossFadesEachComposition) {
  // Lets the fades run over test time, so that the alpha can be sampled halfway.
  context().setAllowUIAnimations(true);
  auto preview = AvatarButton::create({});
  preview->setSize(300, 200);
  preview->addImages(
      {AvatarLayer{.id = 1, .image = path("a")}, AvatarLayer{.id = 2, .image = path("b"), .z = 2}});
  EXPECT_EQ(preview->compositions(), 0) << "held back until rendered";
  // The size changes once more before the first render, yet one composition results, made at the
  // last size.
  preview->setWidth(150);
  preview->setHeight(100);
  preview->render();
  EXPECT_EQ(preview->compositions(), 1);
  auto first = preview->picture();
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->height(), 100, 0.5) << "scaled to the panel's height";
  advanceMs(1100);
  EXPECT_DOUBLE_EQ(first->alpha(), 1) << "faded in";
  preview->applyFilp(true);
  EXPECT_EQ(preview->compositions(), 2);
  EXPECT_TRUE(preview->avatar().flip());
  // Halfway through the cross-fade the old picture is still partly visible; 1100 ms after the flip
  // it has left the display list.
  advanceMs(500);
  EXPECT_GT(first->alpha(), 0.01);
  EXPECT_LT(first->alpha(), 1);
  advanceMs(600);
  EXPECT_FALSE(first->parent()) << "the old picture goes once faded out";
  // The panel is now 60 by 100. At full height the picture would be wider than that, so the width
  // decides: 60 by 40, placed at (100 - 40) / 2 = 30.
  preview->setWidth(60);
  preview->doSize();
  ASSERT_TRUE(preview->picture());
  EXPECT_NEAR(preview->picture()->width(), 60, 0.5) << "a narrow panel shows the picture whole";
  EXPECT_NEAR(preview->picture()->y(), 30, 0.5) << "centred down the panel";
  preview->removeAllImages();
  EXPECT_FALSE(preview->picture());
  preview->destroy();
}

}  // namespace
}  // namespace qv::test
