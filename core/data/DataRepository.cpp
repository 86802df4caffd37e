/*
 * Loads named data sets by remote call or file and keeps them in one JSON object. Each load raises
 * a shared counter and lowers it when it ends; at zero the waiting one-shot "allLoaded" callbacks
 * fire. Replies hold only weak references, so one that arrives after the repository is gone is
 * ignored. Stored sets can then be read or edited item by item.
 */
#include "core/data/DataRepository.h"

#include "core/net/JsonRequest.h"
#include "core/net/Rpc.h"
#include "core/net/RpcPool.h"

namespace qv {

// The object has to be owned by a shared_ptr, since the loads use weak_from_this() to reach it
// from their replies.
std::shared_ptr<DataRepository> DataRepository::create(Config config) {
  return std::shared_ptr<DataRepository>(new DataRepository(std::move(config)));
}

std::vector<DataRepository::Source> DataRepository::referenceSets() {
  return {{"card_frames", "card.getAllFrames"},
          {"card_attribute", "attribute.getAllAttributes"},
          {"card_combos", "card.getAllCombos"},
          {"character_icons", "character.getCharacterIcons"},
          {"attribute_effects", "/attribute-effects.json"},
          {"attribute_effects_icons", "/attribute-effects-icons.json"}};
}

// The callback waits for the shared counter, not just its own load, so it also waits for other
// loads still in flight.
void DataRepository::begin(const Callback& callback) {
  if (callback) callbacks_.one("allLoaded", callback);
  ++loading_;
}

void DataRepository::finished() {
  // With two loads in flight the first to end leaves 1 and fires nothing; the second reaches 0 and
  // fires.
  if (--loading_ <= 0) callbacks_.execute("allLoaded");
}

void DataRepository::loadMultiple(const std::vector<Source>& list, Callback callback) {
  if (callback) callbacks_.one("allLoaded", callback);
  std::vector<Rpc::Config> calls;
  auto weak = weak_from_this();
  for (const auto& entry : list) {
    const std::string& name = entry.first;
    const std::string& source = entry.second;
    // A leading slash marks a file, which counts as a load of its own; other sources are gathered
    // into one pooled call.
    if (!source.empty() && source.front() == '/') {
      loadFile(name, source);
      continue;
    }
    calls.push_back({.procedure = source,
                     .complete =
                         [weak, name](RpcEvent& event) {
                           if (auto self = weak.lock()) self->sets_[name] = event.data;
                         },
                     .connection = config_.connection});
  }
  if (calls.empty()) {
    // Nothing in flight for this list: a callback of an empty list must not wait for ever.
    if (loading_ <= 0) callbacks_.execute("allLoaded");
    return;
  }
  // The whole pool counts as one load. The list from referenceSets() therefore adds three: two
  // files and one pool of four calls.
  ++loading_;
  timedOut_ = false;
  RpcPool::execute({.complete =
                        [weak](RpcEvent& event) {
                          auto self = weak.lock();
                          if (!self) return;
                          if (event.params.value("timedOut", false)) self->timedOut_ = true;
                          // Runs after a time-out too, so callers are released and can check
                          // timedOut().
                          self->finished();
                        },
                    .rpcs = std::move(calls)});
}

void DataRepository::loadOne(const std::string& name, const std::string& procedure, Callback callback) {
  begin(callback);
  auto weak = weak_from_this();
  Rpc::execute({.procedure = procedure,
                .complete =
                    [weak, name](RpcEvent& event) {
                      if (auto self = weak.lock()) {
                        // Stored before finished(), so that "allLoaded" callbacks can already read
                        // the set.
                        self->sets_[name] = event.data;
                        self->finished();
                      }
                    },
                .connection = config_.connection});
}

void DataRepository::loadFile(const std::string& name, const std::string& url, Callback callback) {
  begin(callback);
  auto weak = weak_from_this();
  JsonRequest::execute({.host = config_.host,
                        .url = url,
                        .success =
                            [weak, name](RequestEvent& event) {
                              if (auto self = weak.lock()) {
                                self->sets_[name] = event.data;
                                self->finished();
                              }
                            },
                        .fail =
                            [weak](RequestEvent&) {
                              // A failed file must lower the counter as well, or "allLoaded" would
                              // never fire. Whatever the set held before stays.
                              if (auto self = weak.lock()) self->finished();
                            },
                        .http = config_.http});
}

Json DataRepository::getData(const std::string& name, const std::string& key) const {
  auto set = sets_.find(name);
  if (set == sets_.end()) return nullptr;
  if (key.empty()) return *set;
  if (set->is_object()) {
    auto member = set->find(key);
    return member == set->end() ? Json() : *member;
  }
  // An array or plain value has no named members, so any key gives null.
  return nullptr;
}

void DataRepository::setDataItem(const std::string& name, const Json& key, const Json& value) {
  if (!isTruthy(key)) return;
  Json& set = sets_[name];
  // A new set starts as null and becomes an object here; a set of another type is replaced and
  // loses its contents.
  if (!set.is_object()) set = Json::object();
  // JSON members are named by text, so removeDataItem() has to convert its key in the same way.
  set[toPlainText(key)] = value;
}

Json DataRepository::removeDataItem(const std::string& name, const Json& key) {
  if (!isTruthy(key)) return nullptr;
  auto set = sets_.find(name);
  // A missing set gives false, like a missing member; null is kept for an unusable key.
  if (set == sets_.end() || !set->is_object()) return false;
  return set->erase(toPlainText(key)) > 0;
}

}  // namespace qv
