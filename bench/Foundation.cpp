// Costs of the small mechanisms every screen leans on: text formatting and named callbacks.
#include <benchmark/benchmark.h>

#include "core/callbacks/CallbackManager.h"
#include "core/util/StringUtil.h"

namespace {

void BM_SprintfTypicalText(benchmark::State& state) {
  // Built before the loop, so only the formatting is timed and not the making of the arguments.
  const std::vector<qv::Json> args{"Ann", 12, 3.5};
  for (auto _ : state) {
    auto text = qv::StringUtil::sprintf("%s won %d gold and %f.1 experience in the arena", args);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SprintfTypicalText);

void BM_SprintfNoPlaceholders(benchmark::State& state) {
  // The argument matches nothing in the text, which leaves the cost of going through a text that
  // needs no replacement.
  const std::vector<qv::Json> args{"unused"};
  for (auto _ : state) {
    auto text = qv::StringUtil::sprintf("A plain language text without any placeholder at all", args);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SprintfNoPlaceholders);

void BM_CallbackExecute(benchmark::State& state) {
  qv::CallbackManager manager;
  int calls = 0;
  // Binds range(0) callbacks to one name, so a single execute has to reach each of them.
  for (int i = 0; i < state.range(0); ++i)
    manager.bind("click", qv::Callback([&](const qv::Args&) { ++calls; }));
  const qv::Args args{1};
  for (auto _ : state) manager.execute("click", args);
  benchmark::DoNotOptimize(calls);
  // Counts callbacks, not execute calls: 100 iterations with 16 bound make 1600 items, so the
  // rates for 1, 4 and 16 can be compared.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CallbackExecute)->Arg(1)->Arg(4)->Arg(16);

void BM_CallbackOneShotRegisterAndFire(benchmark::State& state) {
  qv::CallbackManager manager;
  int calls = 0;
  qv::Callback fn([&](const qv::Args&) { ++calls; });
  // Registering and firing are timed as a pair, with the same callback object registered again on
  // each pass.
  for (auto _ : state) {
    manager.one("ok", fn);
    manager.execute("ok");
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_CallbackOneShotRegisterAndFire);

}  // namespace

BENCHMARK_MAIN();
