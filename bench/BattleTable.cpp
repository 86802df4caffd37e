// The battle table as a battle shows it, on the headless screen (SDL's offscreen driver, Mesa's
// llvmpipe here) at 1280x720: the real TableScene over a battle manager, both hands full, every
// zone filled, 5 decks, the deck badges, the test world's cards with their faces. One iteration is
// one frame of the virtual loop (tweens, the layer's scene update) and the screen's drawing, ended
// with glFinish. "CPU" is the main thread's time; the rasteriser's own threads are not in it.
// "residentMB" is the process's resident memory once the table is built and drawn, "beforeTableMB"
// the same with the screen and GL up but no table and no pictures yet, "withPicturesMB" once the
// 60 card pictures are decoded.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/images/EmbeddedImageLibrary.h"
#include "assets/images/ImageResources.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "game/board/ZoneId.h"
#include "game/card/Card.h"
#include "game/card/HeroCard.h"
#include "game/deck/Deck.h"
#include "game/deck/RandomDeck.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "hud/badges/CardNumber.h"
#include "platform/loop/Loop.h"
#include "platform/native/NativeWindow.h"
#include "platform/screen/Screen.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/TableScene.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "ui/base/StandaloneUiContext.h"
#include "ui/skin/UiSkins.h"

namespace {

using namespace qv;
namespace fs = std::filesystem;
const fs::path kSource = QUARVYN_SOURCE_DIR;
constexpr auto kFrame = std::chrono::microseconds(16'667);

Json readJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in, nullptr, false);
}

double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  return 0;
}

Json side(int id, const std::string& name) {
  return {{"id", id},       {"name", name},   {"hpTotal", 30},  {"epTotal", 6},      {"handSlots", 5},
          {"drawCards", 2}, {"playSlots", 3}, {"buffSlots", 2}, {"dismissSlots", 2}, {"deckSize", 20}};
}

// The battle with its table, built once for the whole run, as the loader leaves it.
struct Battle {
  Battle() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Loop::startVirtual();
    UiContext::resetForTesting().setStage(1280, 720, 1);
    UiSkins::installDirectory(kSource / "data/skins");
    AppManager::settings().allow3DEffects = true;
    std::string error;
    window = NativeWindow::create({.width = 1280, .height = 720, .headless = true}, &error);
    if (window) screen = Screen::create({.window = window, .clearColour = 0xFF000000}, &error);
    if (!screen) std::abort();
    View3DHost::install(screen);
    baseMB = residentMegabytes();
    loadWorld();
    picturesMB = residentMegabytes();
    CardNumber::install();
    manager = GameManager::create();
    AppManager::managers().set<GameManager>(manager);
    manager->setBattleHero(std::make_shared<Hero>(side(1, "Aldric")));
    manager->setOpponent(std::make_shared<Hero>(side(2, "Grukk")));
    auto& decks = manager->decks();
    decks.randomDeck = std::make_shared<RandomDeck>(rows(40, "r"));
    decks.heroCollectorDeck = std::make_shared<Deck>(rows(20, "c"));
    decks.heroPlayedDeck = std::make_shared<Deck>(rows(6, "p"));
    decks.opponentPlayedDeck = std::make_shared<Deck>(rows(6, "q"));
    decks.opponentCollectorDeckSize = 12;
    decks.heroCard =
        std::make_shared<HeroCard>(Json{{"id", 900}, {"uid", "hero1"}, {"code", "h"}, {"hero", true}});
    decks.opponentCard =
        std::make_shared<HeroCard>(Json{{"id", 901}, {"uid", "hero2"}, {"code", "h2"}, {"hero", true}});
    scene = TableScene::create(manager);
    scene->render();
    run(60);
    fill();
    run(120);
    residentMB = residentMegabytes();
  }
  ~Battle() {
    scene->dispose();
    manager->cleanUp();
    View3DHost::install({});
  }

  void loadWorld() {
    auto& managers = AppManager::managers();
    const auto content = ImageResources::findContentDirectory();
    images = EmbeddedImageLibrary::create({}, ImageResources::load(content));
    auto data = DataRepository::create();
    const fs::path world = kSource / "tools/testserver/world";
    for (const auto& [set, file] : {std::pair{"card_attribute", "rpc/attribute/getAllAttributes.json"},
                                    {"card_frames", "rpc/card/getAllFrames.json"}}) {
      const auto entries = readJson(world / file);
      for (auto it = entries.begin(); it != entries.end(); ++it) data->setDataItem(set, it.key(), it.value());
    }
    managers.set<ImageLibrary>(images);
    managers.set<DataRepository>(data);
    for (const auto& row : readJson(world / "game/cards.json")) {
      if (cards.size() == 60) break;
      const std::string image = row.value("image", "");
      std::ifstream file(content / "world" / image.substr(1), std::ios::binary);
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
      if (auto picture = BitmapData::decode(bytes)) images->put(image, picture);
      cards.push_back(row);
    }
  }
  Json rows(int count, const std::string& prefix) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
      Json row = cards[std::size_t(i) % cards.size()];
      row["uid"] = prefix + std::to_string(i);
      list.push_back(row);
    }
    return list;
  }
  // Both hands full and every zone of both sides at its slot count.
  void fill() {
    int next = 0;
    for (Side side : {Side::Hero, Side::Opponent})
      for (const auto& [kind, count] : {std::pair{ZoneKind::Hand, 5},
                                        {ZoneKind::Play, 3},
                                        {ZoneKind::Buff, 2},
                                        {ZoneKind::Wait, 2},
                                        {ZoneKind::Dismiss, 2}}) {
        auto zone = scene->zone(ZoneId{side, kind});
        for (int i = 0; i < count; ++i) {
          auto record = std::make_shared<Card>(cards[std::size_t(next++) % cards.size()]);
          record->uid = "t" + std::to_string(next);
          Params config;
          config.set("card", record);
          if (side == Side::Opponent && kind == ZoneKind::Hand) config.set("facedown", true);
          if (auto card = scene->cardPool().getItem(config)) zone->add(card, true);
        }
        zone->align();
      }
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) frame();
  }
  bool frame() {
    Loop::main().advance(kFrame);
    const bool drawn = screen->renderFrame();
    glFinish();
    return drawn;
  }
  // A card of the wait zone glides across the table and back, its node moved every frame as a
  // move's tween moves it.
  void glide(int step) {
    auto card = scene->cards(zones::kHeroWait).front();
    auto node = card->abstractObject3d();
    auto at = node->position();
    at.x = float(-6700 + (step % 120 < 60 ? step % 60 : 60 - step % 60) * 150);
    node->setPosition(at);
  }

  std::shared_ptr<NativeWindow> window;
  std::shared_ptr<Screen> screen;
  std::shared_ptr<EmbeddedImageLibrary> images;
  std::shared_ptr<GameManager> manager;
  std::shared_ptr<TableScene> scene;
  std::vector<Json> cards;
  double baseMB = 0;      // the screen and GL alone
  double picturesMB = 0;  // and the card pictures decoded
  double residentMB = 0;
};

Battle& battle() {
  static Battle shown;
  return shown;
}

void report(benchmark::State& state, std::int64_t drawn) {
  state.counters["drawn/frame"] = double(drawn) / double(state.iterations());
  state.counters["draws/frame"] = battle().scene->cardLayer()->view()->stats().lastFrame.drawCalls;
  state.counters["residentMB"] = battle().residentMB;
  state.counters["beforeTableMB"] = battle().baseMB;
  state.counters["withPicturesMB"] = battle().picturesMB;
}

// Nothing moves: the idle frames of a battle between moves.
void BM_BattleTableIdle(benchmark::State& state) {
  auto& table = battle();
  std::int64_t drawn = 0;
  for (auto _ : state) drawn += table.frame();
  report(state, drawn);
}

// Nothing moves, but the frame is drawn anyway (the UI above changed, or a badge moved).
void BM_BattleTableIdleRedrawn(benchmark::State& state) {
  auto& table = battle();
  std::int64_t drawn = 0;
  for (auto _ : state) {
    table.scene->cardLayer()->view()->invalidate();
    drawn += table.frame();
  }
  report(state, drawn);
}

// A card always on its way across the table.
void BM_BattleTableCardGliding(benchmark::State& state) {
  auto& table = battle();
  std::int64_t drawn = 0;
  int step = 0;
  for (auto _ : state) {
    table.glide(step++);
    drawn += table.frame();
  }
  report(state, drawn);
}

}  // namespace

BENCHMARK(BM_BattleTableIdle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleTableIdleRedrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleTableCardGliding)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
