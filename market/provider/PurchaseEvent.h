#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"
#include "platform/event/EventType.h"
#include "platform/value/Json.h"

namespace qv {

// The course of a credit payment, raised on the purchase provider: the payment page is about to
// open, the server confirmed the payment (the user record already holds the new balance), or a
// provider reports a refusal; and credits the server added otherwise (a reward, a voucher), the
// new balance likewise already held.
class PurchaseEvent : public Event {
 public:
  static constexpr EventType<PurchaseEvent> ON_PAYMENT_ACCEPTED{"onPaymentAccepted"};
  static constexpr EventType<PurchaseEvent> ON_PAYMENT_CONFIRMED{"onPaymentConfirmed"};
  static constexpr EventType<PurchaseEvent> ON_PAYMENT_DECLINED{"onPaymentDeclined"};
  static constexpr EventType<PurchaseEvent> ON_CREDITS_ADDED{"onCreditsAdded"};

  explicit PurchaseEvent(std::string type, Json params = Json::object(), bool bubbles = false,
                         bool cancelable = false);
  std::unique_ptr<Event> clone() const override;

  Json params;
  Json paymentId;  // the confirmed payment's, as the server named it
};

}  // namespace qv
