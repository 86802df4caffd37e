/*
 * Logs each find of damage and tells the player once, whichever comes first, the damage or the
 * handler: report() and onNotice() both end in tellOnce(), over one shared state.
 */
#include "platform/storage/StorageDamage.h"

#include "platform/log/Log.h"

namespace qv {

namespace {
struct State {
  bool found = false;
  bool told = false;
  std::function<void()> tell;
};
State& state() {
  static State current;
  return current;
}

void tellOnce() {
  State& current = state();
  if (!current.found || current.told || !current.tell) return;
  // Marked before the call, so damage reported from inside the handler does not call it again.
  current.told = true;
  current.tell();
}
}  // namespace

void StorageDamage::report(const std::string& what) {
  Log::alert("local storage: " + what);
  state().found = true;
  tellOnce();
}

void StorageDamage::onNotice(std::function<void()> tell) {
  state().tell = std::move(tell);
  tellOnce();
}

void StorageDamage::resetForTesting() {
  state() = {};
}

}  // namespace qv
