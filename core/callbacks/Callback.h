#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/value/Value.h"

namespace qv {

// A function with an identity, so it can be registered and later removed by the same handle.
// Copies share the identity.
class Callback {
 public:
  using Function = std::function<void(const Args&)>;

  Callback() = default;
  Callback(Function fn) : fn_(fn ? std::make_shared<Function>(std::move(fn)) : nullptr) {}
  template <class F>
  requires(std::is_invocable_v<F> && !std::is_invocable_v<F, const Args&>) Callback(F fn)
      : Callback(Function([fn = std::move(fn)](const Args&) { fn(); })) {}

  explicit operator bool() const { return fn_ != nullptr; }
  void operator()(const Args& args) const {
    if (fn_) (*fn_)(args);
  }
  const void* identity() const { return fn_.get(); }
  bool operator==(const Callback& other) const { return fn_ == other.fn_; }

 private:
  std::shared_ptr<Function> fn_;
};

// One entry of a configuration's `callbacks` or `events`: the function and the arguments passed
// before the firing's own.
struct CallbackSpec {
  Callback fn;
  Args bound;
};

// Name to function, as given in a configuration.
using NamedCallbacks = std::map<std::string, CallbackSpec>;

}  // namespace qv
