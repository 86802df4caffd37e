/*
 * Fills the event's fields from its parameters, reading this->params because the argument of the
 * same name has already been moved into the base class.
 */
#include "core/net/RequestEvent.h"

namespace qv {

RequestEvent::RequestEvent(std::string type, Json params, bool bubbles, bool cancelable)
    : JsonParamsEvent(std::move(type), std::move(params), bubbles, cancelable) {
  if (!this->params.is_object()) return;
  if (auto it = this->params.find("content"); it != this->params.end() && isTruthy(*it))
    content = toPlainText(*it);
  if (auto it = this->params.find("data"); it != this->params.end() && isTruthy(*it)) data = *it;
}

}  // namespace qv
