// Must not compile: a click is a MouseEvent, so a listener that takes a KeyboardEvent would never
// fire. Built by the test "EventType.AListenerOfTheWrongClassDoesNotCompile".
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/event/EventDispatcher.h"

void registerListeners(qv::EventDispatcher& dispatcher) {
  auto base = dispatcher.on(qv::MouseEvent::kClick, [](qv::Event&) {});
  auto exact = dispatcher.on(qv::MouseEvent::kClick, [](qv::MouseEvent&) {});
  auto wrong = dispatcher.on(qv::MouseEvent::kClick, [](qv::KeyboardEvent&) {});
}
