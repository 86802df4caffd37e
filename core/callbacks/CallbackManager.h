#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/callbacks/Callback.h"

namespace qv {

// Named callbacks fired by name with an argument list; one-shot entries are forgotten after the
// firing that called them, persistent ones stay until removed. Callbacks may add, remove, fire
// again or destroy the manager while a firing runs.
class CallbackManager {
 public:
  struct Config {
    NamedCallbacks callbacks;  // one-shot
    NamedCallbacks events;     // persistent
  };

  CallbackManager();
  explicit CallbackManager(const Config& config);
  ~CallbackManager();
  CallbackManager(const CallbackManager&) = delete;
  CallbackManager& operator=(const CallbackManager&) = delete;

  void setCallbacks(const NamedCallbacks& callbacks);
  void setEvents(const NamedCallbacks& events);

  void bind(const std::string& name, const Callback& fn, Args bound = {}) {
    add(name, fn, std::move(bound), false);
  }
  void one(const std::string& name, const Callback& fn, Args bound = {}) {
    add(name, fn, std::move(bound), true);
  }
  void add(const std::string& name, const Callback& fn, Args bound = {}, bool oneShot = true);

  void execute(const std::string& name, const Args& args = {});

  // True once anything was registered under the name, even after its entries were removed.
  bool has(const std::string& name) const;
  bool has(const std::string& name, const Callback& fn) const;
  void remove(const std::string& name);
  void remove(const std::string& name, const Callback& fn);
  void removeAll();
  void destroy();
  bool destroyed() const { return tables_ == nullptr; }

 private:
  struct Entry;
  struct Tables;
  void registerAll(const NamedCallbacks& table, bool oneShot);

  std::shared_ptr<Tables> tables_;
};

}  // namespace qv
