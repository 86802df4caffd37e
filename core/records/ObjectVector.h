/*
 * Builds shared items from a JSON array: fill merges each row with the common settings, build
 * turns the result into an object, and the fixed trailing items go in last. The settings stay in
 * config_, so fill can run again with new rows and starts from an empty list each time.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/value/Params.h"

namespace qv {

// Turns a list of server rows into items of one class: each row (or the row wrapped under
// itemConfigParam) becomes the item's configuration, with itemConfig's keys laid over it.
template <class T>
class ObjectVector {
 public:
  using Item = std::shared_ptr<T>;
  struct Config {
    std::function<Item(const Params& config)> itemConstructor;  // default: T built from the config
    Params itemConfig;
    std::string itemConfigParam;
    std::vector<Item> itemsAfter;
    // Left unset, the constructor does not call fill, so itemsAfter stay out of items until the
    // first fill.
    std::optional<Json> vectorData;
  };

  explicit ObjectVector(Config config = {}) : config_(std::move(config)) {
    if (config_.vectorData) fill(*config_.vectorData);
  }

  static std::vector<Item> create(Config config) { return ObjectVector(std::move(config)).items; }

  ObjectVector& fill(const Json& rows) {
    items.clear();
    if (rows.is_array()) {
      for (const Json& row : rows) {
        Params itemParams;
        // With itemConfigParam "record" and itemConfig {"big": true}, the row {"id": 1} becomes
        // {"record": {"id": 1}, "big": true}; with no param name it becomes {"id": 1, "big":
        // true}.
        if (!config_.itemConfigParam.empty())
          itemParams.set(config_.itemConfigParam, row);
        else
          itemParams = Params::fromJson(row);
        for (const auto& [key, value] : config_.itemConfig) itemParams.set(key, value);
        // A null item is skipped, so positions in items need not match positions in rows.
        if (Item item = build(itemParams)) items.push_back(std::move(item));
      }
    }
    items.insert(items.end(), config_.itemsAfter.begin(), config_.itemsAfter.end());
    return *this;
  }

  void add(Item item) { items.push_back(std::move(item)); }
  void removeAll() { items.clear(); }
  void destroy() {
    items.clear();
    config_ = Config{};
  }

  std::vector<Item> items;

 private:
  Item build(const Params& itemParams) const {
    if (config_.itemConstructor) return config_.itemConstructor(itemParams);
    // Params wins when T accepts both forms; a T that accepts neither gets null here and needs an
    // itemConstructor.
    if constexpr (std::is_constructible_v<T, const Params&>)
      return std::make_shared<T>(itemParams);
    else if constexpr (std::is_constructible_v<T, const Json&>)
      return std::make_shared<T>(itemParams.toJson());
    else
      return nullptr;
  }

  Config config_;
};

}  // namespace qv
