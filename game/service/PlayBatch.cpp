/*
 * Runs a list of remote calls to one shared outcome. Each run picks its route once: the play
 * service's redirected caller, served by a small queue here, or an RpcPool. The queue alternates
 * between starting calls and counting finished ones until nothing is waiting or outstanding.
 * Either way the caller gets an untyped handle whose release silences the batch.
 */
#include "game/service/PlayBatch.h"

#include <deque>

#include "core/net/RpcPool.h"
#include "game/service/Play.h"

namespace qv {

namespace {

// The same batch over the play service's redirected calls.
struct RedirectedBatch : std::enable_shared_from_this<RedirectedBatch> {
  std::deque<PlayBatch::Call> waiting;
  PlayBatch::Done done;
  int outstanding = 0;
  bool failed = false;

  // Counts and removes a call before sending it, because a redirected caller may answer at once
  // and re-enter through finished(). With three calls, two start here and the third starts when
  // one of them finishes.
  void startNext() {
    while (outstanding < PlayBatch::kInFlight && !waiting.empty()) {
      auto call = std::move(waiting.front());
      waiting.pop_front();
      ++outstanding;
      auto completed = std::make_shared<PlayBatch::Call>(std::move(call));
      // The callbacks hold the batch weakly, so the handle from run() stays its owner. While
      // finished() runs, the locked pointer keeps the batch alive even if a handler drops that
      // handle.
      std::weak_ptr<RedirectedBatch> self = weak_from_this();
      // The loading calls take no parameters: none are sent, not an empty object.
      Play::call(
          completed->procedure, Json(),
          [self, completed](const Json& data) {
            if (auto batch = self.lock()) batch->finished(*completed, true, data);
          },
          [self, completed](const Json&) {
            if (auto batch = self.lock()) batch->finished(*completed, false, Json());
          });
    }
  }

  void finished(const PlayBatch::Call& call, bool ok, const Json& data) {
    if (call.completed) call.completed(ok, data);
    // One failure settles the outcome but does not stop the calls still waiting.
    failed = failed || !ok;
    --outstanding;
    if (outstanding == 0 && waiting.empty()) {
      if (auto report = std::exchange(done, nullptr)) report(!failed);
      return;
    }
    startNext();
  }
};

}  // namespace

std::shared_ptr<void> PlayBatch::run(std::vector<Call> calls, Done done) {
  if (Play::callsRedirected()) {
    auto batch = std::make_shared<RedirectedBatch>();
    batch->waiting.assign(std::make_move_iterator(calls.begin()), std::make_move_iterator(calls.end()));
    batch->done = std::move(done);
    // With no calls, no reply would ever reach finished(), so the outcome is reported before run()
    // returns.
    if (batch->waiting.empty()) {
      batch->done(true);
      return batch;
    }
    batch->startNext();
    return batch;
  }
  RpcPool::Config config;
  config.maxConnections = kInFlight;
  for (auto& call : calls)
    config.rpcs.push_back({.procedure = call.procedure,
                           .params = Json(),
                           .complete = [completed = std::move(call.completed)](RpcEvent& event) {
                             if (completed) completed(event.success, event.success ? event.data : Json());
                           }});
  auto reported = std::make_shared<bool>(false);
  config.complete = [done = std::move(done), reported](RpcEvent& event) {
    *reported = true;
    if (done) done(event.success);
  };
  // The handle wraps a null pointer and exists for its deleter, so testing it as a pointer says
  // nothing about the batch. The shared flag stops a late release from destroying a pool that has
  // already reported.
  std::weak_ptr<RpcPool> pool = RpcPool::execute(std::move(config));
  // A running pool keeps itself alive: dropping the handle before the outcome ends it.
  return std::shared_ptr<void>(nullptr, [pool, reported](void*) {
    if (auto running = pool.lock(); running && !*reported) running->destroy();
  });
}

}  // namespace qv
