#include "game/manager/GameLoader.h"

#include "assets/images/ImageLibrary.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/callbacks/CallLater.h"
#include "core/section/SectionManager.h"
#include "core/section/SectionNames.h"
#include "game/board/BoardBounds.h"
#include "game/card/CardFaceCache.h"
#include "game/card/HeroCard.h"
#include "game/deck/Deck.h"
#include "game/deck/RandomDeck.h"
#include "game/manager/EnvironmentData.h"
#include "game/manager/GameManager.h"
#include "game/service/PlayBatch.h"
#include "platform/lifetime/FreedMemory.h"
#include "platform/loop/Timer.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

Json listOrEmpty(bool ok, const Json& data) {
  return ok && data.is_array() ? data : Json::array();
}

// A reply list longer than a pile holds is refused, never allocated from.
bool pastPile(bool ok, const Json& data) {
  return ok && data.is_array() && data.size() > static_cast<std::size_t>(bounds::kMaxPileCards);
}

void appendCards(Json& list, const std::shared_ptr<Deck>& deck) {
  for (const auto& card : deck->cards()) list.push_back(card->image);
}

void appendAll(Json& list, const Json& items) {
  for (const auto& item : items) list.push_back(item);
}

}  // namespace

const std::vector<std::string>& GameLoader::defaultImages() {
  static const std::vector<std::string> images{
      "/data/card/textures/card_back.jpg", "/data/card/textures/card_back_collector.jpg",
      "/data/card/textures/card_back_random_deck.jpg", "/data/card/textures/card_deck_side.jpg"};
  return images;
}

GameLoader::GameLoader(std::shared_ptr<GameManager> manager)
    : manager_(std::move(manager)), splashTimer_(std::make_unique<Timer>(kMinimumSplashMs, 1)) {
  // The timer is the loader's own, so the listener ends with it.
  splashDone_ = splashTimer_->on(TimerEvent::TIMER_COMPLETE, [this](TimerEvent&) { openTable(); });
}

GameLoader::~GameLoader() = default;

void GameLoader::ready() {
  playerReady_ = true;
  handshake();
}

void GameLoader::load() {
  opponentReady_ = true;
  handshake();
}

void GameLoader::handshake() {
  if (!playerReady_ || !opponentReady_) return;
  playerReady_ = opponentReady_ = false;
  SectionManager::moveToSection(SectionNames::kGameSplash);
  if (auto sounds = SoundManager::current()) sounds->loadTracklist("battle_sounds");
}

void GameLoader::startGameLoading() {
  ++loadingsStarted_;
  doneLoading_ = false;
  splashTimer_->reset();
  splashTimer_->start();
  loadData();
}

void GameLoader::loadData() {
  auto manager = manager_.lock();
  if (!manager) return;
  auto& decks = manager->decks();
  // Nothing of an earlier battle may pass for this one's data.
  decks.randomDeck.reset();
  decks.heroCollectorDeck.reset();
  decks.heroCard.reset();
  decks.opponentCard.reset();
  manager->enviorment.reset();
  decks.heroPlayedDeck = std::make_shared<Deck>();
  decks.opponentPlayedDeck = std::make_shared<Deck>();
  refusedReply_.clear();
  std::weak_ptr<GameManager> weak = manager;
  auto store = [weak](auto apply) {
    return [weak, apply](bool ok, const Json& data) {
      if (auto battle = weak.lock()) apply(*battle, ok, data);
    };
  };
  std::vector<PlayBatch::Call> calls{
      {"play.loadEnviorment", store([](GameManager& battle, bool ok, const Json& data) {
         if (ok) battle.enviorment = std::make_shared<EnvironmentData>(Json{{"images", data}});
       })},
      {"play.loadRandomDeck", store([](GameManager& battle, bool ok, const Json& data) {
         if (ok) battle.decks().randomDeck = std::make_shared<RandomDeck>(data);
       })},
      {"play.loadOpponentRandomDeck",
       [this](bool ok, const Json& data) { opponentRandomCards_ = listOrEmpty(ok, data); }},
      {"play.loadCollectorDeck", store([](GameManager& battle, bool ok, const Json& data) {
         if (ok) battle.decks().heroCollectorDeck = std::make_shared<Deck>(data);
       })},
      {"play.loadOpponentCollectorDeck",
       [this, store](bool ok, const Json& data) {
         opponentCardsCollection_ = listOrEmpty(ok, data);
         store([size = static_cast<int>(opponentCardsCollection_.size())](GameManager& battle, bool,
                                                                          const Json&) {
           battle.decks().opponentCollectorDeckSize = size;
         })(ok, data);
       }},
      {"play.loadSpecialCards", store([](GameManager& battle, bool ok, const Json& data) {
         if (!ok || !data.is_object()) return;
         if (data.contains("hero") && data["hero"].is_object())
           battle.decks().heroCard = std::make_shared<HeroCard>(data["hero"]);
         if (data.contains("opponent") && data["opponent"].is_object())
           battle.decks().opponentCard = std::make_shared<HeroCard>(data["opponent"]);
       })},
  };
  // Every reply is checked against the bounds before anything is made of it.
  for (auto& call : calls)
    call.completed = [this, procedure = call.procedure, apply = std::move(call.completed)](bool ok,
                                                                                           const Json& data) {
      if (pastPile(ok, data)) {
        refusedReply_ = procedure + " lists " + std::to_string(data.size()) + " entries";
        return;
      }
      apply(ok, data);
    };
  const int battle = loadingsStarted_;
  std::weak_ptr<GameLoader> self = weak_from_this();
  batch_ = PlayBatch::run(std::move(calls), [self, battle](bool ok) {
    if (auto loader = self.lock()) loader->dataLoaded(battle, ok);
  });
}

void GameLoader::dataLoaded(int battle, bool ok) {
  if (battle != loadingsStarted_) return;
  // Released after this answer: the batch is still on the stack that reports it.
  auto finished = std::move(batch_);
  if (!refusedReply_.empty()) MsgManager::serverLog("Refused " + refusedReply_);
  if (!ok || !refusedReply_.empty()) {
    abort();
    MsgManager::warn(ClipUtil::languageText("game_loader_start_error"));
    return;
  }
  loadImages(battle);
}

void GameLoader::loadImages(int battle) {
  auto manager = manager_.lock();
  if (!manager) return;
  const auto& decks = manager->decks();
  Json list = Json::array();
  std::string missing;
  if (!decks.randomDeck)
    missing = "the random deck";
  else if (!decks.heroCollectorDeck)
    missing = "the collector deck";
  else if (!decks.heroCard || !decks.opponentCard)
    missing = "the hero cards";
  else if (!manager->enviorment)
    missing = "the environment";
  if (missing.empty()) {
    appendCards(list, decks.randomDeck);
    appendAll(list, opponentCardsCollection_);
    appendAll(list, opponentRandomCards_);
    appendCards(list, decks.heroCollectorDeck);
    list.push_back(decks.heroCard->image);
    list.push_back(decks.opponentCard->image);
    appendAll(list, manager->enviorment->images());
    for (const auto& path : defaultImages()) list.push_back(path);
  }
  opponentCardsCollection_ = Json::array();
  opponentRandomCards_ = Json::array();
  if (!missing.empty()) {
    MsgManager::warn(ClipUtil::languageText("game_loader_start_error"));
    abort();
    return;
  }
  std::weak_ptr<GameLoader> self = weak_from_this();
  auto loaded = [self, battle] {
    if (auto loader = self.lock()) loader->imagesLoaded(battle);
  };
  auto library = AppManager::managers().get<ImageLibrary>();
  if (!library) {
    loaded();
    return;
  }
  library->loadMoreItems(list, loaded);
}

void GameLoader::imagesLoaded(int battle) {
  auto manager = manager_.lock();
  if (battle != loadingsStarted_ || !manager || !manager->gameRunning()) return;
  // Warmed while the splash's minimum still runs, so the table's opening does not wait on it.
  warmCardCaches(*manager);
  // The faces hold what the card art was needed for; once this batch is done with it, the art and
  // the warm-up's drawings go before the table adds its own pictures.
  CallLater::nextFrame(Callback([] { FreedMemory::returnToSystem(); }));
  doneLoading_ = true;
  openTable();
}

void GameLoader::openTable() {
  if (!doneLoading_ || splashTimer_->running()) return;
  auto manager = manager_.lock();
  if (!manager || !manager->gameRunning()) {
    doneLoading_ = false;  // ended or aborted on the splash
    return;
  }
  doneLoading_ = false;
  SectionManager::moveToSection(SectionNames::kGameTable);
}

void GameLoader::warmCardCaches(GameManager& battle) const {
  CardFaceCache::clearCardCache();
  CardFaceCache::clearBitmapDataCache();
  const auto& decks = battle.decks();
  std::vector<std::shared_ptr<Card>> cards;
  for (const std::shared_ptr<Deck>& deck : {std::shared_ptr<Deck>(decks.randomDeck), decks.heroCollectorDeck})
    if (deck) cards.insert(cards.end(), deck->cards().begin(), deck->cards().end());
  for (const auto& card : {decks.heroCard, decks.opponentCard})
    if (card) cards.push_back(card);
  // The drawn faces go after each card, so only one card's are alive at a time; the textures and
  // the collision's half faces stay for the table, since the collision shows many at once. The
  // close-up's full face (580 KiB a card) is drawn when it opens, one card in one frame.
  for (const auto& card : cards) {
    card->getCardTexture();
    card->getCardBitmapData({{"scale", 0.5}});
    CardFaceCache::clearCardCache();
  }
}

void GameLoader::abort() {
  doneLoading_ = false;
  splashTimer_->stop();
  // A battle already ended or aborted has told the server.
  if (auto manager = manager_.lock(); manager && manager->gameRunning()) manager->terminateGame();
}

}  // namespace qv
