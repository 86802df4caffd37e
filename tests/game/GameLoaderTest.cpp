/*
 * Takes a found battle from the finder to the table and checks what the loader does on the way.
 * The fixture's toSplash() brings both sides together and starts the loading, answerCalls()
 * answers the battle calls, and failPictures() then ends the downloads with a 404. The tests move
 * time themselves with advanceMs(), so waits can be checked to the millisecond. Tests that loop
 * over cases reset the shared section state at the start of each round. The last test needs no
 * loader and reads an EnvironmentData alone.
 */
#include "game/manager/GameLoader.h"

#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "game/board/BoardBounds.h"
#include "game/card/HeroCard.h"
#include "game/deck/RandomDeck.h"
#include "game/manager/EnvironmentData.h"
#include "ui/skin/ClipUtil.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

class GameLoaderTest : public test::LoaderTest {};

TEST_F(GameLoaderTest, TheSplashOpensOnTheSecondSideInEitherOrder) {
  for (bool serverFirst : {true, false}) {
    SCOPED_TRACE(serverFirst ? "server first" : "finder first");
    SectionManager::resetForTesting();
    found();
    // Both lambdas look up finder when they are called, so they act on the one found() has just
    // made for this round.
    auto first = [&] { serverFirst ? push("startGame") : finder->readyToLoad(); };
    auto second = [&] { serverFirst ? finder->readyToLoad() : push("startGame"); };
    first();
    first();  // a side that comes twice waits as once
    advanceMs(20);
    EXPECT_EQ(SectionManager::sectionName(), "");
    second();
    advanceMs(20);
    EXPECT_EQ(SectionManager::sectionName(), "GameSplash");
    EXPECT_FALSE(loader->playerReady() || loader->opponentReady()) << "both cleared for the next battle";
    manager->endGame(Json::object());
  }
}

TEST_F(GameLoaderTest, TheBattleCallsFillTheBattleAndEveryPictureIsPreloaded) {
  toSplash();
  EXPECT_EQ(answerCalls(),
            (Names{"play.loadEnviorment", "play.loadRandomDeck", "play.loadOpponentRandomDeck",
                   "play.loadCollectorDeck", "play.loadOpponentCollectorDeck", "play.loadSpecialCards"}));
  const auto& decks = manager->decks();
  ASSERT_TRUE(decks.randomDeck && decks.heroCollectorDeck && decks.heroCard && decks.opponentCard);
  EXPECT_TRUE(decks.heroPlayedDeck && decks.opponentPlayedDeck);
  EXPECT_EQ(decks.randomDeck->cardsHeld(), 2);
  EXPECT_EQ(decks.opponentCollectorDeckSize, 2);
  EXPECT_EQ(manager->enviorment->background, "/env/forest.jpg");
  // The comparison is exact, so a missing, repeated or reordered request fails it. The 15 entries
  // are eight card pictures from the deck and hero replies, three from the environment and four
  // card backs and sides.
  EXPECT_EQ(
      failPictures(),
      (Names{"/art/spark.jpg", "/art/frost.jpg", "/art/theirs2.jpg", "/art/theirs3.jpg", "/art/theirs1.jpg",
             "/art/dragon.jpg", "/art/aldric.jpg", "/art/grukk.jpg", "/env/forest.jpg", "/env/oak.jpg",
             "/env/oak_side.jpg", "/data/card/textures/card_back.jpg",
             "/data/card/textures/card_back_collector.jpg", "/data/card/textures/card_back_random_deck.jpg",
             "/data/card/textures/card_deck_side.jpg"}));
}

// Pictures that never come are given up by the library: the table opens without them.
TEST_F(GameLoaderTest, TheTableOpensAtTheLaterOfThePicturesAndTwoSeconds) {
  // Both times count from the end of toSplash(), where the loading starts.
  const struct { int picturesAtMs, opensAtMs; } cases[] = {{500, 2000}, {5000, 5000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picturesAtMs);
    SectionManager::resetForTesting();
    toSplash();
    answerCalls();
    advanceMs(c.picturesAtMs);
    EXPECT_FALSE(tableOpened());
    failPictures();
    if (c.opensAtMs > c.picturesAtMs) {
      // With pictures done at 500 this advances 1499 ms, to 1999, where the table must still be
      // shut; the 20 ms below then cross the 2000 mark. The 5000 case skips this, as the minimum
      // has long passed.
      advanceMs(c.opensAtMs - c.picturesAtMs - 1);
      EXPECT_FALSE(tableOpened());
    }
    advanceMs(20);
    EXPECT_TRUE(tableOpened());
    EXPECT_FALSE(loader->doneLoading());
    EXPECT_EQ(leaveGames(), 0);
    advanceMs(5000);
    manager->endGame(Json::object());
  }
}

TEST_F(GameLoaderTest, TheCardFacesAreWarmedAndOnlyTheTexturesAndBitmapsStay) {
  toSplash();
  answerCalls();
  failPictures();
  advanceMs(2100);
  ASSERT_TRUE(tableOpened());
  // The opponent's decks arrive as bare picture paths, not card records, so they add nothing to
  // this count.
  const std::size_t cards = 5;  // two random, one collected, two hero cards
  EXPECT_EQ(CardFaceCache::textureCount(), cards);
  EXPECT_EQ(CardFaceCache::bitmapCount(), cards) << "the collision's half faces; close-ups draw their own";
  EXPECT_EQ(CardFaceCache::cardCount(), 0u);
}

// Each abort tells the server once and never lets the table open.
TEST_F(GameLoaderTest, AnAbortAtEachStepSendsLeaveGameOnceAndKeepsTheTableShut) {
  const struct {
    const char* step;
    std::function<void()> run;
    // Left empty where the battle is ended from outside the loader; the message is then not
    // checked.
    std::string warning;
  } cases[] = {
      {"a battle call fails", [this] { answerCalls("play.loadCollectorDeck"); },
       ClipUtil::languageText("game_loader_start_error")},
      {"a reply lacks the hero cards", [this] { answerCalls({}, Json::object()); },
       ClipUtil::languageText("game_loader_start_error")},
      {"a deck longer than a pile holds",
       [this] {
         // Answering one call can let the next one out, so this runs until none is waiting. Only
         // the random deck is oversized, by a single card; the other replies are the usual ones.
         while (!calls.empty()) {
           const bool deck = calls.front().procedure == "play.loadRandomDeck";
           reply(deck ? Json(std::vector<Json>(bounds::kMaxPileCards + 1, card("spark")))
                      : answerTo(calls.front().procedure));
         }
       },
       ClipUtil::languageText("game_loader_start_error")},
      {"the battle ends while the pictures load",
       [this] {
         // The battle ends while downloads are still open, so their completion comes afterwards
         // and must not revive it.
         answerCalls();
         manager->terminateGame();
         failPictures();
       },
       ""},
      {"the battle ends on the splash after the pictures",
       [this] {
         // The pictures are done but no time has passed, so the battle ends during the wait for
         // the splash minimum.
         answerCalls();
         failPictures();
         manager->terminateGame();
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    SectionManager::resetForTesting();
    WindowManager::resetForTesting();
    toSplash();
    // Drops the commands sent on the way to the splash, so that leaveGames() counts only what the
    // step causes.
    commands();
    c.run();
    // Goes well past the two-second minimum, so a table still due to open would have done so by
    // now.
    advanceMs(6000);
    EXPECT_EQ(leaveGames(), 1);
    EXPECT_NE(SectionManager::sectionName(), "GameTable");
    if (!c.warning.empty()) {
      EXPECT_EQ(topMessage(), c.warning);
    }
  }
}

TEST(EnvironmentDataTest, EachKnownTypeLandsInItsFieldTheLaterWinsAndOthersAreOnlyListed) {
  // Six entries: two backgrounds, of which /b.jpg stays, one side texture, one unknown type, one
  // numeric type, and a table_texture without an image, which leaves its field empty.
  EnvironmentData data(Json{{"images",
                             {{{"type", "background"}, {"image", "/a.jpg"}},
                              {{"type", "background"}, {"image", "/b.jpg"}},
                              {{"type", "table_texture_side"}, {"image", "/side.jpg"}},
                              {{"type", "images_"}, {"image", "/odd.jpg"}},
                              {{"type", 5}, {"image", "/typed.jpg"}},
                              {{"type", "table_texture"}}}}});
  EXPECT_EQ(data.background, "/b.jpg");
  EXPECT_EQ(data.table_texture, "");
  EXPECT_EQ(data.table_texture_side, "/side.jpg");
  EXPECT_EQ(data.images().size(), 6u) << "a type that is not a text is only listed";
  EXPECT_EQ(EnvironmentData().images(), Json::array());
}

}  // namespace
}  // namespace qv
