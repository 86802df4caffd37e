#pragma once

#include <memory>
#include <utility>

namespace qv {

// The lifetime of an object that is not itself held by a shared pointer (a socket, a timer, a
// start-up sequence). Late callbacks capture a Watch and return once the token has ended: at
// end(), which an owner calls where its teardown begins, or when the token is destroyed.
class LifetimeToken {
 public:
  class Watch {
   public:
    Watch() = default;
    bool alive() const {
      auto state = state_.lock();
      return state && *state;
    }
    explicit operator bool() const { return alive(); }

   private:
    friend class LifetimeToken;
    explicit Watch(std::weak_ptr<const bool> state) : state_(std::move(state)) {}
    std::weak_ptr<const bool> state_;
  };

  LifetimeToken() = default;
  LifetimeToken(const LifetimeToken&) = delete;
  LifetimeToken& operator=(const LifetimeToken&) = delete;
  ~LifetimeToken() { end(); }

  void end() { *state_ = false; }
  bool alive() const { return *state_; }
  Watch watch() const { return Watch(state_); }

  // fn wrapped to do nothing once the token has ended.
  template <class Fn>
  auto guard(Fn fn) const {
    return [watch = watch(), fn = std::move(fn)](auto&&... args) {
      if (watch) fn(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<bool> state_ = std::make_shared<bool>(true);
};

}  // namespace qv
