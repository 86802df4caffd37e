/*
 * Times started animations by the loop's clock and moves them on with its frames. Each start adds
 * an entry with its own start time; tick() advances the entries still current, drops the rest, and
 * gives up the frame subscription when none are left, which the next add() takes again.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/lifetime/CurrentInstance.h"
#include "platform/tween/Animation.h"

namespace qv {

namespace {
std::unique_ptr<TweenEngine>& mainEngine() {
  static std::unique_ptr<TweenEngine> engine;
  return engine;
}
}  // namespace

TweenEngine::TweenEngine(Loop& loop) : loop_(loop) {}

TweenEngine::~TweenEngine() = default;

TweenEngine& TweenEngine::main() {
  if (TweenEngine* owned = CurrentInstance<TweenEngine>::get()) return *owned;
  auto& engine = mainEngine();
  if (!engine || &engine->loop_ != &Loop::main()) engine = std::make_unique<TweenEngine>(Loop::main());
  return *engine;
}

void TweenEngine::resetForTesting() {
  mainEngine().reset();
}

std::size_t TweenEngine::runningCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), current));
}

bool TweenEngine::current(const Entry& entry) {
  // An animation taken into a timeline is run by the timeline from then on; a restarted one
  // is timed by its newest entry.
  const Animation& animation = *entry.animation;
  // After a second start runs_ is 2, so the entry with run 1 goes stale.
  return animation.running() && !animation.parent_ && animation.runs_ == entry.run;
}

void TweenEngine::add(std::shared_ptr<Animation> animation) {
  entries_.push_back({animation, loop_.nowMicros(), animation->runs_});
  if (!frames_.active()) frames_ = loop_.onFrame([this] { tick(); }, FramePriority::kTweens);
  // Shows the first moment now instead of a frame later; without a delay this also runs onStart.
  animation->advanceTo(0);
}

void TweenEngine::tick() {
  std::int64_t now = loop_.nowMicros();
  // A callback may start animations and grow entries_ during the loop, so it walks a copy; the
  // newcomers wait for the next tick.
  std::vector<Entry> snapshot = entries_;
  for (const Entry& entry : snapshot) {
    if (current(entry)) entry.animation->advanceTo(static_cast<double>(now - entry.startMicros) / 1e6);
  }
  std::erase_if(entries_, [](const Entry& entry) { return !current(entry); });
  if (entries_.empty()) frames_.cancel();
}

}  // namespace qv
