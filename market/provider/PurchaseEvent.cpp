/*
 * Carries payment news to listeners; the constructor takes paymentId out of params, so clone only
 * has to pass params on.
 */
#include "market/provider/PurchaseEvent.h"

namespace qv {

PurchaseEvent::PurchaseEvent(std::string type, Json params, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), params(std::move(params)) {
  // The parameter of the same name has been moved from, so the member is read here.
  if (this->params.is_object() && this->params.contains("paymentId")) paymentId = this->params["paymentId"];
}

std::unique_ptr<Event> PurchaseEvent::clone() const {
  return std::make_unique<PurchaseEvent>(type(), params, bubbles(), cancelable());
}

}  // namespace qv
