// Card faces: a face drawn to its bitmap and to its texture picture the first time (an empty
// cache) and again from the cache, a close-up's face drawn when it opens, and the warm-up the
// pre-battle loader runs before every battle for a 50-card deck (texture and the collision's half
// face for every card, then the clip cache dropped). The card set, attributes and frames are the test
// world's; frames and icons come from the packaged pictures, card pictures from the cut world art when it was
// built. No GL context: texture counts the square picture, not the upload.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "assets/images/EmbeddedImageLibrary.h"
#include "assets/images/ImageResources.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "game/card/Card.h"
#include "game/card/CardFaceCache.h"
#include "platform/display/BitmapData.h"
#include "ui/base/StandaloneUiContext.h"
#include "ui/skin/UiSkins.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSource = QUARVYN_SOURCE_DIR;

qv::Json readJson(const fs::path& file) {
  std::ifstream in(file);
  return qv::Json::parse(in, nullptr, false);
}

std::vector<std::shared_ptr<qv::Card>>& deck() {
  static std::vector<std::shared_ptr<qv::Card>> cards = [] {
    qv::UiContext::resetForTesting();
    qv::UiSkins::installDirectory(kSource / "data/skins");
    auto& managers = qv::AppManager::managers();
    auto images = qv::EmbeddedImageLibrary::create(
        {}, qv::ImageResources::load(qv::ImageResources::findContentDirectory()));
    auto data = qv::DataRepository::create();
    const fs::path world = kSource / "tools/testserver/world";
    for (const auto& [set, file] : {std::pair{"card_attribute", "rpc/attribute/getAllAttributes.json"},
                                    {"card_frames", "rpc/card/getAllFrames.json"}}) {
      const auto entries = readJson(world / file);
      for (auto it = entries.begin(); it != entries.end(); ++it) data->setDataItem(set, it.key(), it.value());
    }
    managers.set<qv::ImageLibrary>(images);
    managers.set<qv::DataRepository>(data);
    const fs::path art = qv::ImageResources::findContentDirectory() / "world";
    std::vector<std::shared_ptr<qv::Card>> made;
    for (const auto& row : readJson(world / "game/cards.json")) {
      if (made.size() == 50) break;
      const std::string image = row.value("image", "");
      std::ifstream file(art / image.substr(1), std::ios::binary);
      std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
      if (auto picture = qv::BitmapData::decode(bytes)) images->put(image, picture);
      made.push_back(std::make_shared<qv::Card>(row));
    }
    return made;
  }();
  return cards;
}

void clearAll() {
  qv::CardFaceCache::clearCardCache();
  qv::CardFaceCache::clearBitmapDataCache();
  qv::CardFaceCache::clearTextureCache();
}

void BM_FaceBitmapFirstTime(benchmark::State& state) {
  auto& card = *deck()[0];
  for (auto _ : state) {
    state.PauseTiming();
    clearAll();
    state.ResumeTiming();
    benchmark::DoNotOptimize(card.getCardBitmapData({{"scale", 0.5}}));
  }
}

// What a close-up costs now that its full face is drawn when it opens: the card's art decoded
// again from its file (the loader's pictures are let go once the faces are made), then the face.
void BM_CloseupFaceOnDemand(benchmark::State& state) {
  auto& card = *deck()[0];
  std::ifstream file(qv::ImageResources::findContentDirectory() / "world" / card.image.substr(1),
                     std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  for (auto _ : state) {
    state.PauseTiming();
    clearAll();
    state.ResumeTiming();
    benchmark::DoNotOptimize(qv::BitmapData::decode(bytes));
    benchmark::DoNotOptimize(card.getCardBitmapData({{"scale", 1}}));
  }
  state.counters["art-bytes"] = double(bytes.size());
}

void BM_FaceBitmapCached(benchmark::State& state) {
  auto& card = *deck()[0];
  clearAll();
  card.getCardBitmapData({{"scale", 0.5}});
  for (auto _ : state) benchmark::DoNotOptimize(card.getCardBitmapData({{"scale", 0.5}}));
}

void BM_FaceTextureFirstTime(benchmark::State& state) {
  auto& card = *deck()[0];
  for (auto _ : state) {
    state.PauseTiming();
    clearAll();
    state.ResumeTiming();
    benchmark::DoNotOptimize(card.getCardTexture());
  }
}

void BM_FaceTextureCached(benchmark::State& state) {
  auto& card = *deck()[0];
  clearAll();
  card.getCardTexture();
  for (auto _ : state) benchmark::DoNotOptimize(card.getCardTexture());
}

void BM_WarmDeckOf50(benchmark::State& state) {
  const auto& cards = deck();
  for (auto _ : state) {
    state.PauseTiming();
    clearAll();
    state.ResumeTiming();
    qv::CardFaceCache::clearCardCache();
    qv::CardFaceCache::clearBitmapDataCache();
    for (const auto& card : cards) {
      card->getCardTexture();
      card->getCardBitmapSprite({{"scale", 0.5}});
    }
    qv::CardFaceCache::clearCardCache();
  }
  state.counters["cards"] = double(cards.size());
}

}  // namespace

BENCHMARK(BM_FaceBitmapFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseupFaceOnDemand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceBitmapCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FaceTextureFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceTextureCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarmDeckOf50)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
