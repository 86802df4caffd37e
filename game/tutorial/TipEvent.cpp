/*
 * Implements the tip event; a clone keeps both type and code, so it names the same tip.
 */
#include "game/tutorial/TipEvent.h"

namespace qv {

TipEvent::TipEvent(std::string type, std::string code) : Event(std::move(type)), code_(std::move(code)) {}

std::unique_ptr<Event> TipEvent::clone() const {
  return std::make_unique<TipEvent>(type(), code_);
}

std::string TipEvent::toString() const {
  return describe("TipEvent", "code=" + code_);
}

}  // namespace qv
