#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/event/CallableTraits.h"
#include "platform/event/Event.h"
#include "platform/event/Subscription.h"

namespace qv {

struct ListenOptions {
  int priority = 0;      // higher runs first; equal priorities run in registration order
  bool capture = false;  // listen in the capture phase of a display-list dispatch
};

// Dispatches events by type text to listeners. A listener is held by its subscription and,
// when registered with an owner, only as long as that owner lives: the registration never
// keeps the owner alive. Listeners may be added or removed, and the dispatcher itself may be
// destroyed, while an event is being dispatched.
class EventDispatcher {
 public:
  EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // fn(EventClass&), where EventClass is the type's event class or a base of it: a listener of
  // another class does not compile.
  template <class E, class Fn>
  Subscription on(EventType<E> type, Fn fn, ListenOptions options = {}) {
    static_assert(std::is_base_of_v<detail::ArgumentOf<Fn, 0>, E>,
                  "the listener does not take the event class of this event type");
    return on(std::string(type), std::move(fn), options);
  }

  // fn(OwnerClass&, EventClass&) — called only while the owner lives and is not destroyed;
  // the registration goes away by itself once the owner is gone.
  template <class Owner, class E, class Fn>
  Subscription on(EventType<E> type, std::weak_ptr<Owner> owner, Fn fn, ListenOptions options = {}) {
    static_assert(std::is_base_of_v<detail::ArgumentOf<Fn, 1>, E>,
                  "the listener does not take the event class of this event type");
    return on(std::string(type), std::move(owner), std::move(fn), options);
  }

  // The same for a type text known only at run time; events of another class than fn's are not
  // passed to it.
  template <class Fn>
  Subscription on(std::string type, Fn fn, ListenOptions options = {}) {
    using E = detail::ArgumentOf<Fn, 0>;
    return add(std::move(type), options, [fn = std::move(fn)](Event& event) {
      if (auto* typed = dynamic_cast<E*>(&event)) fn(*typed);
      return true;
    });
  }

  template <class Owner, class Fn>
  Subscription on(std::string type, std::weak_ptr<Owner> owner, Fn fn, ListenOptions options = {}) {
    using Self = detail::ArgumentOf<Fn, 0>;
    using E = detail::ArgumentOf<Fn, 1>;
    return add(std::move(type), options, [owner = std::move(owner), fn = std::move(fn)](Event& event) {
      auto locked = owner.lock();
      if (!locked) return false;
      Self* self = nullptr;
      if constexpr (std::is_base_of_v<Self, Owner> || std::is_same_v<Self, Owner>)
        self = locked.get();
      else
        self = dynamic_cast<Self*>(locked.get());
      if (!self || detail::isDestroyed(*self)) return true;
      if (auto* typed = dynamic_cast<E*>(&event)) fn(*self, *typed);
      return true;
    });
  }

  bool hasEventListener(const std::string& type) const;
  std::size_t listenerCount(const std::string& type) const;
  void removeAllListeners();

  // Dispatches to this object's listeners (a display object: along the display list); returns
  // false when a listener prevented the default. A listener that throws is reported and the
  // dispatch goes on with the next.
  virtual bool dispatchEvent(Event& event);
  // One phase of a propagated dispatch (used by the display list's capture and bubble walk).
  void invokeListeners(Event& event, bool capturePhase);

 private:
  struct Listener;
  struct State;
  using Call = std::function<bool(Event&)>;  // false: the owner is gone, drop the listener

  Subscription add(std::string type, ListenOptions options, Call call);

  std::shared_ptr<State> state_;
};

}  // namespace qv
