/*
 * Turns loop frames into elapsed seconds for a list of weakly held clients. The first client added
 * starts the frame subscription, each tick steps those still alive, and the subscription is
 * cancelled when the list empties.
 */
#include "platform/particles/ParticleClock.h"

#include <algorithm>

namespace qv {

namespace {
std::unique_ptr<ParticleClock>& mainClock() {
  static std::unique_ptr<ParticleClock> clock;
  return clock;
}
}  // namespace

ParticleClock& ParticleClock::main() {
  auto& clock = mainClock();
  // If the main loop has been replaced, a new clock is made for it and the old clock's clients are
  // dropped with the old one.
  if (!clock || &clock->loop_ != &Loop::main()) clock = std::make_unique<ParticleClock>(Loop::main());
  return *clock;
}

void ParticleClock::resetForTesting() {
  mainClock().reset();
}

void ParticleClock::add(const std::shared_ptr<Client>& client) {
  if (!client) return;
  clients_.push_back(client);
  if (!frames_.active()) {
    // Starting from now keeps the idle time before this client out of its first step.
    lastMicros_ = loop_.nowMicros();
    frames_ = loop_.onFrame([this] { tick(); }, FramePriority::kTweens);
  }
}

void ParticleClock::tick() {
  const std::int64_t now = loop_.nowMicros();
  const double seconds = static_cast<double>(now - lastMicros_) / 1e6;
  lastMicros_ = now;
  // A client may add another while it steps: step a snapshot.
  std::vector<std::weak_ptr<Client>> snapshot = clients_;
  std::vector<Client*> done;
  for (const auto& weak : snapshot) {
    if (auto client = weak.lock(); client && !client->stepParticles(seconds)) done.push_back(client.get());
  }
  // Erasing from the live list, not the snapshot, keeps clients that were added during this tick.
  std::erase_if(clients_, [&](const std::weak_ptr<Client>& weak) {
    auto client = weak.lock();
    return !client || std::find(done.begin(), done.end(), client.get()) != done.end();
  });
  if (clients_.empty()) frames_.cancel();
}

}  // namespace qv
