// The collision display at 1280x720 on a desktop: three cards of the player against two, two
// combos and three card effects (fire, smoke and fume), the test world's cards, attributes and
// routing entries. One iteration is a whole collision played frame by frame at 60 frames a
// second on the virtual loop, each frame's stage drawn by the software renderer as the running
// client draws its UI layer (only what changed). The counters are the main thread's CPU time per
// frame: the mean, the worst frame, and the busiest second (the one-second window of frames with
// the highest mean).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "assets/images/EmbeddedImageLibrary.h"
#include "assets/images/ImageResources.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "game/card/Card.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "platform/render/ScreenRenderer.h"
#include "threeD/collision/AttributeEntry.h"
#include "threeD/collision/CardCollision.h"
#include "threeD/collision/CollisionRegistration.h"
#include "threeD/effects/CardEffectRegistration.h"
#include "ui/base/StandaloneUiContext.h"
#include "ui/skin/UiSkins.h"

namespace {

using namespace qv;
namespace fs = std::filesystem;
const fs::path kSource = QUARVYN_SOURCE_DIR;
// At 60 frames a second one frame lasts 16.667 ms, so 60 steps of this length add up to one second
// of loop time, give or take 20 microseconds.
constexpr auto kFrame = std::chrono::microseconds(16'667);
constexpr int kFramesPerSecond = 60;

// Parsing runs with exceptions turned off: a file that is missing or malformed gives a discarded
// value here instead of a throw.
Json readJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in, nullptr, false);
}

// Counts only the time the calling thread spends on a processor, so waiting and other threads are
// left out. The value means something only as a difference between two calls; 2 s and 500,000 ns
// give 2000.5.
double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct World {
  World() {
    Loop::startVirtual();
    auto& context = UiContext::resetForTesting();
    context.setStage(1280, 720, 1);
    context.mutableDevice().setDesktop(true);
    UiSkins::installDirectory(kSource / "data/skins");
    stage = Stage::create({.width = 1280, .height = 720});
    ui = Sprite::create();
    // The same sprite hangs on the stage and serves as the context's UI layer, so what is added to
    // that layer is drawn by the renderer built on this stage below.
    stage->addChild(ui);
    context.setUiLayer(ui);
    AppManager::settings().effectsComplexity = 1;
    auto& managers = AppManager::managers();
    const auto content = ImageResources::findContentDirectory();
    auto images = EmbeddedImageLibrary::create({}, ImageResources::load(content));
    auto data = DataRepository::create();
    const fs::path world = kSource / "tools/testserver/world";
    const std::pair<const char*, fs::path> sets[] = {
        {"card_attribute", world / "rpc/attribute/getAllAttributes.json"},
        {"card_frames", world / "rpc/card/getAllFrames.json"},
        {AttributeEntry::kDataSet, world / "http/attribute-effects.json"},
        {AttributeEntry::kIconsDataSet, world / "http/attribute-effects-icons.json"}};
    for (const auto& [set, file] : sets) {
      const auto entries = readJson(file);
      // Each top-level key of a file becomes one item of its set, so these files have to hold JSON
      // objects, not arrays.
      for (auto it = entries.begin(); it != entries.end(); ++it) data->setDataItem(set, it.key(), it.value());
    }
    managers.set<ImageLibrary>(images);
    managers.set<DataRepository>(data);
    // Entry i of both arrays belongs to card i of the loop below: 0 to 2 go to the hero, 3 and 4
    // to the opponent.
    const char* effects[] = {"CardFire", "CardSmoke", "", "CardFume", ""};
    const char* uids[] = {"h1", "h2", "h3", "o1", "o2"};
    const auto rows = readJson(world / "game/cards.json");
    for (int i = 0; i < 5; ++i) {
      // Takes rows 0, 7, 14, 21 and 28, so the file needs at least 29 rows. The row is a copy,
      // which lets the effect be replaced without touching the source.
      Json row = rows[std::size_t(i * 7)];
      const std::string image = row.value("image", "");
      // The first character is cut off because joining a path that starts with a slash would
      // discard the content directory in front of it.
      std::ifstream file(content / "world" / image.substr(1), std::ios::binary);
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
      // The picture is stored under the uncut path, the one the card's row carries. If decoding
      // fails nothing is stored, and the card is still created.
      if (auto picture = BitmapData::decode(bytes)) images->put(image, picture);
      row["effect"] = effects[i];
      auto card = std::make_shared<Card>(row);
      // The combos in the benchmark name their cards by these uids, so the two lists must agree.
      card->uid = uids[i];
      (i < 3 ? cards.hero : cards.opponent).push_back({card, std::nullopt});
    }
    manager = GameManager::create();
    managers.set<GameManager>(manager);
    manager->setBattleHero(std::make_shared<Hero>(Json{{"name", "Aldric"}}));
    manager->setOpponent(std::make_shared<Hero>(Json{{"name", "Grukk"}}));
    CardEffectRegistration::install();
    CollisionRegistration::install();
    renderer = ScreenRenderer::create(stage);
    // Draws the stage once during setup, so this first full draw is not among the measured frames.
    renderer->renderFrame();
  }

  std::shared_ptr<Stage> stage;
  std::shared_ptr<Sprite> ui;
  std::shared_ptr<GameManager> manager;
  std::shared_ptr<ScreenRenderer> renderer;
  CollisionCards cards;
};

void BM_CollisionWithTwoCombosAndThreeCardEffects(benchmark::State& state) {
  // Built on the first call and kept for later ones, so the loop, managers and registrations are
  // set up once per process and stay out of the timed loop.
  static World world;
  const Json combos = Json::array({{{"effect", "ComboRed"},
                                    {"name", "Twin Flames"},
                                    {"cardUids", {"h1", "h2"}},
                                    {"attributes", {{"damage", 2}}}},
                                   {{"effect", "ComboVine"},
                                    {"name", "Green Wall"},
                                    {"cardUids", {"h2", "h3"}},
                                    {"attributes", {{"absorb", 2}, {"heal", 1}}}}});
  std::vector<double> frames;
  for (auto _ : state) {
    bool closed = false;
    CardCollision::Config config;
    config.cards = world.cards;
    config.combos = combos;
    config.random = [] { return 0.0; };  // every card shows its effect
    config.onClose = Callback([&closed] { closed = true; });
    CardCollision::run(config);
    // Ends when the collision reports its close, or after 3600 frames (about a minute of loop
    // time) if it never does, so the benchmark cannot hang.
    for (int i = 0; !closed && i < 60 * kFramesPerSecond; ++i) {
      const double start = threadCpuMs();
      Loop::main().advance(kFrame);
      world.renderer->renderFrame();
      frames.push_back(threadCpuMs() - start);
    }
    // Lets work still due in the next two seconds run and be drawn outside the frame list, so that
    // it isn't charged to the next collision's first frames.
    Loop::main().advance(std::chrono::seconds(2));
    world.renderer->renderFrame();
  }
  // The frames of all iterations lie in one list, so the worst frame and the busiest second are
  // taken over the whole run.
  double sum = 0, worst = 0, busiest = 0, window = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    sum += frames[i];
    worst = std::max(worst, frames[i]);
    window += frames[i];
    // Keeps the window at 60 frames: at i = 60 frame 0 drops out and frames 1 to 60 remain. The
    // first full window is complete at i = 59; with fewer than 60 frames the busiest second stays
    // 0.
    if (i >= kFramesPerSecond) window -= frames[i - kFramesPerSecond];
    if (i + 1 >= kFramesPerSecond) busiest = std::max(busiest, window / kFramesPerSecond);
  }
  state.counters["frames"] = double(frames.size()) / double(state.iterations());
  state.counters["meanFrame_ms"] = frames.empty() ? 0 : sum / double(frames.size());
  state.counters["worstFrame_ms"] = worst;
  state.counters["busiestSecond_ms"] = busiest;
}

}  // namespace

// The count is fixed at three collisions. The time the library prints also covers starting each
// collision and the two-second run-out, which the counters leave out.
BENCHMARK(BM_CollisionWithTwoCombosAndThreeCardEffects)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
