/*
 * Checks that the sound pool runs twelve transfers at once and ends each run with one success
 * event. The loader that fetched a sound stays on as the loaded sound, so the next path goes to a
 * new object. An optional decoder turns the bytes into something playable, and a null result from
 * it makes that path a failure.
 */
#include "assets/loader/SoundLoaderPool.h"

#include <gtest/gtest.h>

#include "assets/support/ManualHttpClient.h"
#include "platform/sound/Sound.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

const std::string kHost = "cdn.test";
std::string urlOf(const std::string& path) {
  return "http://" + kHost + path;
}
std::string soundPath(int i) {
  return "/data/sound/effect" + std::to_string(i) + ".mp3";
}

class SoundLoaderPoolTest : public test::VirtualLoopTest {
 protected:
  // An empty decoder leaves the bytes undecoded. itemsSub is replaced on each call, so a test
  // should make one pool.
  std::shared_ptr<SoundLoaderPool> makePool(SoundLoader::Decoder decode = {}) {
    auto made = SoundLoaderPool::create(
        {{.success = [this](LoaderPoolEvent&) { ++ends; }, .http = http, .host = kHost}, std::move(decode)});
    itemsSub = made->on(LoaderPoolEvent::ON_ITEM_SUCCESS,
                        [this](LoaderPoolEvent& e) { items.push_back(e.url.value_or("?")); });
    return made;
  }

  std::shared_ptr<test::ManualHttpClient> http = std::make_shared<test::ManualHttpClient>();
  // Counts ended runs, not loaded sounds.
  int ends = 0;
  std::vector<std::string> items;
  Subscription itemsSub;
};

TEST_F(SoundLoaderPoolTest, EachTransferIsANewSoundObjectKeptAsTheLoadedSound) {
  auto pool = makePool();
  std::vector<std::string> paths;
  for (int i = 0; i < 15; ++i) paths.push_back(soundPath(i));
  pool->load(paths);
  EXPECT_EQ(http->activeTransfers(), 12u);
  EXPECT_EQ(pool->loaders().size(), 12u);
  http->complete(urlOf(soundPath(0)), "ID3 bytes");
  // The finished loader stays in the list and a fresh one takes path 12, so 12 becomes 13.
  EXPECT_EQ(pool->loaders().size(), 13u);
  auto sound = pool->sound(soundPath(0));
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->bytes().size(), 9u);  // no decoder: the bytes as they came
  EXPECT_FALSE(sound->sound());
  EXPECT_EQ(items, std::vector<std::string>{soundPath(0)});

  http->fail(urlOf(soundPath(1)), 403);  // sounds report no failure at all
  while (http->activeTransfers() > 0) http->failAll(500);
  EXPECT_EQ(ends, 1);
  // Fourteen of the fifteen failed; only the first sound is held.
  EXPECT_EQ(pool->data().size(), 1u);
  EXPECT_EQ(http->mostAtOnce(), 12u);
}

TEST_F(SoundLoaderPoolTest, TheDecoderSeamMakesThePlayableSoundAndARefusalIsAFailure) {
  std::vector<std::string> decoded;
  auto pool = makePool([&](std::span<const std::uint8_t> bytes) -> std::shared_ptr<Sound> {
    std::string text(bytes.begin(), bytes.end());
    decoded.push_back(text);
    // Sound(nullptr) has no samples, but only the non-null pointer tells the pool that decoding
    // worked.
    return text == "good" ? std::make_shared<Sound>(nullptr) : nullptr;
  });
  pool->load({soundPath(1), soundPath(2)});
  http->complete(urlOf(soundPath(1)), "good");
  http->complete(urlOf(soundPath(2)), "bad");
  EXPECT_EQ(decoded, (std::vector<std::string>{"good", "bad"}));
  ASSERT_TRUE(pool->sound(soundPath(1)));
  EXPECT_TRUE(pool->sound(soundPath(1))->sound());
  EXPECT_FALSE(pool->sound(soundPath(2)));
  EXPECT_EQ(items, std::vector<std::string>{soundPath(1)});
  // The refused sound still counts as finished, otherwise the run would never end.
  EXPECT_EQ(ends, 1);
}

TEST_F(SoundLoaderPoolTest, PendQueuesWithoutStartingAndCancelWithdraws) {
  auto pool = makePool();
  // The repeated path is queued once, so three entries give a count of 2.
  pool->pend({soundPath(1), soundPath(2), soundPath(1)});
  EXPECT_EQ(pool->urlCount(), 2);
  EXPECT_TRUE(http->requested().empty());
  EXPECT_TRUE(pool->cancel(soundPath(2)));
  pool->load();
  EXPECT_EQ(http->requested(), std::vector<std::string>{urlOf(soundPath(1))});
  http->complete(urlOf(soundPath(1)), "x");
  EXPECT_EQ(ends, 1);
  pool->destroy();
  // destroy also lets go of the loaders, and with them the loaded sounds that they are.
  EXPECT_TRUE(pool->loaders().empty());
}

}  // namespace
}  // namespace qv
