#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qv {

// Classes found by their full name, each registered at start-up by the layer that owns it.
// A name that is not registered builds nothing.
template <class T, class Config>
class NamedRegistry {
 public:
  using Factory = std::function<std::shared_ptr<T>(const Config& config)>;

  static void add(const std::string& fullName, Factory factory) {
    factories()[fullName] = std::move(factory);
  }
  static bool has(const std::string& fullName) { return factories().count(fullName) != 0; }
  static std::shared_ptr<T> create(const std::string& fullName, const Config& config) {
    auto it = factories().find(fullName);
    return it == factories().end() ? nullptr : it->second(config);
  }
  static void resetForTesting() { factories().clear(); }

 private:
  static std::map<std::string, Factory>& factories() {
    static std::map<std::string, Factory> registered;
    return registered;
  }
};

}  // namespace qv
