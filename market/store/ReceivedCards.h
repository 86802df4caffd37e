#pragma once

#include <memory>
#include <string>

#include "platform/value/Json.h"
#include "platform/value/Params.h"

namespace qv {

class Hero;

// Where bought and won cards go: the organizer, for the hero they came to, with the caption of
// its dismiss zone and the page (with its parameters) it returns to.
class ReceivedCards {
 public:
  ReceivedCards() = delete;
  // The cards of a purchase or a gamble result: a list with at least one card, else none.
  static bool any(const Json& cards);
  static void place(const std::shared_ptr<Hero>& hero, const Json& cards, const std::string& dismissLabelKey,
                    const std::string& backPage, const std::shared_ptr<Params>& backPageParams = nullptr);
};

}  // namespace qv
