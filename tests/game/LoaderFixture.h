#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "assets/images/ImageLibrary.h"
#include "core/section/SectionManager.h"
#include "game/card/CardFaceCache.h"
#include "game/manager/GameLoader.h"
#include "platform/display/SimpleButton.h"
#include "support/net/FakeHttpClient.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/window/WindowManager.h"

namespace qv::test {

// The battle manager with the running client's loader and an image library whose downloads wait
// for the test: a found game, the server's start, and the six battle calls answered from the
// test world's shapes.
class LoaderTest : public BattleTest {
 protected:
  static constexpr const char* kHost = "cdn.test";

  LoaderTest() {
    SectionManager::resetForTesting();
    // Every picture asked for at once; a failed one is given up without a second round.
    library = ImageLibrary::create(
        {.pool = {.http = http, .host = kHost, .maxTransfers = 100}, .maxReloadRounds = 0});
    AppManager::managers().set<ImageLibrary>(library);
    loader = AppManager::managers().create<GameLoader>();
    CardFaceCache::clearTextureCache();
  }
  ~LoaderTest() override {
    CardFaceCache::clearCardCache();
    CardFaceCache::clearBitmapDataCache();
    CardFaceCache::clearTextureCache();
    SectionManager::resetForTesting();
  }

  static Json card(const std::string& code) {
    return {{"code", code}, {"name", code}, {"image", "/art/" + code + ".jpg"}, {"uid", "1-" + code}};
  }
  static Json environment() {
    return Json::array({{{"type", "background"}, {"image", "/env/forest.jpg"}},
                        {{"type", "table_texture"}, {"image", "/env/oak.jpg"}},
                        {{"type", "table_texture_side"}, {"image", "/env/oak_side.jpg"}}});
  }
  // The reply to each battle call, by procedure.
  Json answerTo(const std::string& procedure) const {
    if (procedure == "play.loadEnviorment") return environment();
    if (procedure == "play.loadRandomDeck") return Json::array({card("spark"), card("frost")});
    if (procedure == "play.loadOpponentRandomDeck") return Json::array({"/art/theirs1.jpg"});
    if (procedure == "play.loadCollectorDeck") return Json::array({card("dragon")});
    if (procedure == "play.loadOpponentCollectorDeck")
      return Json::array({"/art/theirs2.jpg", "/art/theirs3.jpg"});
    if (procedure == "play.loadSpecialCards") return {{"hero", card("aldric")}, {"opponent", card("grukk")}};
    return Json();
  }

  void found() {
    finder = std::make_shared<GameFinder>(manager, loader);
    manager->setFinder(finder);
    push("gameFound", {{"enemy", {{"name", "Rival"}}}, {"opponent", {{"id", 2}, {"name", "Grukk"}}}});
  }
  // Both sides ready and the splash shown, as the splash window starts the loading.
  void toSplash() {
    found();
    push("startGame");
    finder->readyToLoad();
    advanceMs(20);
    ASSERT_EQ(SectionManager::sectionName(), "GameSplash");
    loader->startGameLoading();
  }
  // Answers the waiting battle calls (at most two are out at a time); failing names one to fail.
  std::vector<std::string> answerCalls(const std::string& failing = {}, const Json& special = Json()) {
    std::vector<std::string> asked;
    while (!calls.empty()) {
      EXPECT_LE(calls.size(), 2u);
      const std::string procedure = calls.front().procedure;
      asked.push_back(procedure);
      if (procedure == failing)
        failCall();
      else
        reply(procedure == "play.loadSpecialCards" && !special.is_null() ? special : answerTo(procedure));
    }
    return asked;
  }
  // Every picture asked for so far fails: the library gives it up and the batch goes on.
  std::vector<std::string> failPictures() {
    std::vector<std::string> asked;
    for (bool more = true; more;) {
      more = false;
      for (const auto& url : std::vector<std::string>(http->requested()))
        if (http->answer(url, "", 404)) {
          more = true;
          asked.push_back(url.substr(std::string("http://").size() + std::string(kHost).size()));
        }
      advanceMs(0);
    }
    return asked;
  }
  bool tableOpened() const { return SectionManager::sectionName() == "GameTable"; }
  int leaveGames() {
    auto names = commands();
    return static_cast<int>(std::count(names.begin(), names.end(), "leaveGame"));
  }
  static std::string topMessage() {
    auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
    return box ? box->message() : std::string();
  }

  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<ImageLibrary> library;
  std::shared_ptr<GameLoader> loader;
};

}  // namespace qv::test
