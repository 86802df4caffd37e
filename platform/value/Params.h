#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "platform/value/Value.h"

namespace qv {

// A parameter object: named values that mix plain data and live objects
// (page parameters, event parameters, window parameters).
class Params {
 public:
  using Map = std::map<std::string, Value>;

  Params() = default;
  Params(std::initializer_list<Map::value_type> values) : values_(values) {}
  // Every key of a JSON object becomes a plain value; anything else gives an empty object.
  static Params fromJson(const Json& object);

  bool has(const std::string& key) const { return values_.count(key) != 0; }
  bool empty() const { return values_.empty(); }
  std::size_t size() const { return values_.size(); }
  const Value* find(const std::string& key) const;
  Value get(const std::string& key) const;
  Params& set(const std::string& key, Value value);
  void remove(const std::string& key) { values_.erase(key); }

  // Present and truthy by the configuration rule.
  bool truthy(const std::string& key) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  double getNumber(const std::string& key, double fallback = 0) const;
  int getInt(const std::string& key, int fallback = 0) const;
  bool getBool(const std::string& key, bool fallback = false) const;
  const Json& getJson(const std::string& key) const;
  template <class T>
  std::shared_ptr<T> getObject(const std::string& key) const {
    const Value* value = find(key);
    return value ? value->object<T>() : nullptr;
  }

  // The plain values as a JSON object; live objects are left out.
  Json toJson() const;

  Map::const_iterator begin() const { return values_.begin(); }
  Map::const_iterator end() const { return values_.end(); }

 private:
  Map values_;
};

}  // namespace qv
