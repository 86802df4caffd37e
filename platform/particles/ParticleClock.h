#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/loop/Loop.h"

namespace qv {

// Steps whatever shows particles on a loop's frames, by the time since the previous frame. It
// holds its clients weakly: a client that is gone, or that says it is done, is dropped. With no
// clients it leaves the frames alone.
class ParticleClock {
 public:
  class Client {
   public:
    virtual ~Client() = default;
    // Returns false when the client needs no more steps.
    virtual bool stepParticles(double seconds) = 0;
  };

  explicit ParticleClock(Loop& loop) : loop_(loop) {}
  ParticleClock(const ParticleClock&) = delete;
  ParticleClock& operator=(const ParticleClock&) = delete;

  static ParticleClock& main();
  static void resetForTesting();

  void add(const std::shared_ptr<Client>& client);
  std::size_t clientCount() const { return clients_.size(); }

 private:
  void tick();

  Loop& loop_;
  std::vector<std::weak_ptr<Client>> clients_;
  std::int64_t lastMicros_ = 0;
  Subscription frames_;
};

}  // namespace qv
