/*
 * Stores callbacks per name in registration order and fires them one at a time, looking at the
 * list afresh before each call. The tables sit behind a shared pointer, which a running execute()
 * copies, so a callback may change the lists or destroy the manager. Each entry's order number,
 * the clears count and the alive flag tell the running loop where to go on and when to stop.
 */
#include "core/callbacks/CallbackManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace qv {

struct CallbackManager::Entry {
  Callback fn;
  Args bound;
  bool oneShot;
  // Rises along each list, since add() only appends; execute() relies on this to find its place.
  std::uint64_t order;
};

struct CallbackManager::Tables {
  struct Name {
    std::vector<std::shared_ptr<Entry>> entries;
    std::unordered_map<const void*, std::weak_ptr<Entry>> index;  // function to its latest entry
    std::uint64_t clears = 0;                                     // bumped whenever the list is emptied
  };
  std::unordered_map<std::string, Name> names;
  // Starts at 1 because execute() uses 0 for "nothing called yet".
  std::uint64_t nextOrder = 1;
  bool alive = true;  // false once the manager is destroyed, even from inside one of its callbacks

  void erase(Name& name, const std::shared_ptr<Entry>& entry) {
    auto& list = name.entries;
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    // The index may already point to a newer entry of the same function. If a one-shot with order
    // 1 adds itself again as order 2 while running, only entry 1 goes and the index keeps leading
    // to entry 2.
    auto slot = name.index.find(entry->fn.identity());
    if (slot != name.index.end() && slot->second.lock() == entry) name.index.erase(slot);
  }
  void clear(Name& name) {
    name.entries.clear();
    name.index.clear();
    ++name.clears;
  }
};

CallbackManager::CallbackManager() : tables_(std::make_shared<Tables>()) {}

CallbackManager::CallbackManager(const Config& config) : CallbackManager() {
  registerAll(config.callbacks, true);
  registerAll(config.events, false);
}

CallbackManager::~CallbackManager() {
  destroy();
}

void CallbackManager::setCallbacks(const NamedCallbacks& callbacks) {
  registerAll(callbacks, true);
}
void CallbackManager::setEvents(const NamedCallbacks& events) {
  registerAll(events, false);
}

void CallbackManager::registerAll(const NamedCallbacks& table, bool oneShot) {
  for (const auto& [name, spec] : table)
    if (spec.fn) add(name, spec.fn, spec.bound, oneShot);
}

void CallbackManager::add(const std::string& name, const Callback& fn, Args bound, bool oneShot) {
  if (!tables_ || !fn) return;
  auto entry = std::make_shared<Entry>(Entry{fn, std::move(bound), oneShot, tables_->nextOrder++});
  auto& slot = tables_->names[name];
  slot.entries.push_back(entry);
  slot.index[fn.identity()] = entry;
}

void CallbackManager::execute(const std::string& name, const Args& args) {
  // The copy keeps the tables valid for the rest of this function, even when tables_ is reset by a
  // callback.
  std::shared_ptr<Tables> tables = tables_;  // survives a destroy() from inside a callback
  if (!tables) return;
  auto found = tables->names.find(name);
  if (found == tables->names.end()) return;
  const std::uint64_t clearsAtStart = found->second.clears;
  std::vector<std::shared_ptr<Entry>> calledOneShots;
  std::uint64_t lastOrder = 0;
  // Searching by order instead of keeping an iterator survives additions and removals. With
  // entries 1 and 2, if the first callback adds entry 3 and removes 2, the next one called is 3,
  // within the same firing.
  for (;;) {
    if (!tables->alive) break;
    auto& slot = tables->names[name];
    // A cleared list ends the firing, even if callbacks were added again after the clearing.
    if (slot.clears != clearsAtStart) break;
    // The next entry after the last one called, in the list as it stands now.
    auto next = std::find_if(slot.entries.begin(), slot.entries.end(),
                             [&](const auto& entry) { return entry->order > lastOrder; });
    if (next == slot.entries.end()) break;
    // Holding the entry keeps its function and bound arguments alive should the callback remove
    // itself.
    std::shared_ptr<Entry> entry = *next;
    lastOrder = entry->order;
    if (entry->oneShot) calledOneShots.push_back(entry);
    // Works on a copy, so the stored arguments do not grow: bound {7} fired with {1, 2} calls with
    // {7, 1, 2} each time.
    Args callArgs = entry->bound;
    callArgs.insert(callArgs.end(), args.begin(), args.end());
    entry->fn(callArgs);
  }
  if (!tables->alive) return;
  auto& slot = tables->names[name];
  // Entries that a callback has already removed are simply not found here.
  for (const auto& entry : calledOneShots) tables->erase(slot, entry);
}

bool CallbackManager::has(const std::string& name) const {
  return tables_ && tables_->names.count(name) != 0;
}

bool CallbackManager::has(const std::string& name, const Callback& fn) const {
  if (!tables_) return false;
  auto found = tables_->names.find(name);
  if (found == tables_->names.end()) return false;
  auto slot = found->second.index.find(fn.identity());
  return slot != found->second.index.end() && !slot->second.expired();
}

// The name stays in the map with its raised clears count, which is how a firing in progress
// notices the removal.
void CallbackManager::remove(const std::string& name) {
  if (!tables_) return;
  auto found = tables_->names.find(name);
  if (found != tables_->names.end()) tables_->clear(found->second);
}

void CallbackManager::remove(const std::string& name, const Callback& fn) {
  if (!tables_) return;
  auto found = tables_->names.find(name);
  if (found == tables_->names.end()) return;
  auto slot = found->second.index.find(fn.identity());
  if (slot == found->second.index.end()) return;
  std::shared_ptr<Entry> entry = slot->second.lock();
  found->second.index.erase(slot);
  if (entry) {
    auto& list = found->second.entries;
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
  }
}

void CallbackManager::removeAll() {
  if (!tables_) return;
  for (auto& [name, slot] : tables_->names) tables_->clear(slot);
}

void CallbackManager::destroy() {
  if (!tables_) return;
  removeAll();
  // Set before the pointer is dropped, because a running execute() can learn of the destruction
  // only through the shared tables.
  tables_->alive = false;
  tables_.reset();
}

}  // namespace qv
