/*
 * Keeps listeners by type text in priority order and calls them for an event. The lists live in a
 * shared State, so a running dispatch can outlast its dispatcher, and it walks a copy of the list,
 * so listeners may come and go meanwhile. The alive flags on the state and on each listener tell
 * that walk what must no longer be called.
 */
#include "platform/event/EventDispatcher.h"

#include <algorithm>

#include "platform/log/FailureBoundary.h"

namespace qv {

struct EventDispatcher::Listener {
  Call call;
  ListenOptions options;
  bool alive = true;
};

struct EventDispatcher::State {
  std::unordered_map<std::string, std::vector<std::shared_ptr<Listener>>> listeners;
  bool alive = true;

  void remove(const std::string& type, const std::shared_ptr<Listener>& listener) {
    // Marked first, because a running dispatch may still have this listener in its copy of the
    // list.
    listener->alive = false;
    auto it = listeners.find(type);
    if (it == listeners.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
    if (list.empty()) listeners.erase(it);
  }
};

EventDispatcher::EventDispatcher() : state_(std::make_shared<State>()) {}

EventDispatcher::~EventDispatcher() {
  // Stops a dispatch that is still running further up the call stack.
  state_->alive = false;
  for (auto& [type, list] : state_->listeners)
    for (auto& listener : list) listener->alive = false;
  state_->listeners.clear();
}

Subscription EventDispatcher::add(std::string type, ListenOptions options, Call call) {
  auto listener = std::make_shared<Listener>(Listener{std::move(call), options});
  auto& list = state_->listeners[type];
  // Inserts before the first lower priority, so equals keep registration order: adding 5 to 10, 5,
  // 0 gives 10, 5, 5, 0 with the new one third.
  auto position = std::find_if(list.begin(), list.end(),
                               [&](const auto& other) { return other->options.priority < options.priority; });
  list.insert(position, listener);
  // Weak pointers let the subscription outlive the dispatcher; its callback then does nothing.
  return Subscription([weakState = std::weak_ptr<State>(state_),
                       weakListener = std::weak_ptr<Listener>(listener), type = std::move(type)] {
    auto state = weakState.lock();
    auto listener = weakListener.lock();
    if (state && listener) state->remove(type, listener);
  });
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return listenerCount(type) > 0;
}

// A listener whose owner is gone still counts until an event of its type next reaches it.
std::size_t EventDispatcher::listenerCount(const std::string& type) const {
  auto it = state_->listeners.find(type);
  return it == state_->listeners.end() ? 0 : it->second.size();
}

void EventDispatcher::removeAllListeners() {
  for (auto& [type, list] : state_->listeners)
    for (auto& listener : list) listener->alive = false;
  state_->listeners.clear();
}

bool EventDispatcher::dispatchEvent(Event& event) {
  event.beginDispatch(this);
  invokeListeners(event, false);
  // A listener may destroy this dispatcher, so only the event is touched after this call.
  event.setCurrent(nullptr, EventPhase::None);
  return !event.isDefaultPrevented();
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  // Hold the state: a listener may destroy this dispatcher, after which nothing else is called.
  std::shared_ptr<State> state = state_;
  auto it = state->listeners.find(event.type());
  if (it == state->listeners.end()) return;
  // The copy also keeps a listener's function alive while it runs, even if it removes itself.
  // Listeners added now wait for a later call.
  std::vector<std::shared_ptr<Listener>> snapshot = it->second;
  EventPhase phase = capturePhase             ? EventPhase::Capturing
                     : event.target() == this ? EventPhase::AtTarget
                                              : EventPhase::Bubbling;
  for (const auto& listener : snapshot) {
    if (!state->alive) return;
    if (!listener->alive) continue;
    // Capture listeners run only in the capture phase; the others run at the target and while
    // bubbling.
    if (phase != EventPhase::AtTarget && listener->options.capture != capturePhase) continue;
    if (phase == EventPhase::AtTarget && listener->options.capture) continue;
    event.setCurrent(this, phase);
    // Stays true when the listener throws, so a failure doesn't unregister it; false means its
    // owner is gone.
    bool keep = true;
    FailureBoundary::run([&] { return "event " + event.type(); }, [&] { keep = listener->call(event); });
    if (!keep) state->remove(event.type(), listener);
    // Plain stopPropagation() is not checked here, so the remaining listeners of this object still
    // run.
    if (event.immediatePropagationStopped()) return;
  }
}

}  // namespace qv
