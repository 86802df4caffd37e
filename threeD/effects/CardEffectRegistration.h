#pragma once

namespace qv {

// Registers the card effect classes of the battle table with the card records' effect factory,
// by class name.
class CardEffectRegistration {
 public:
  static void install();
};

}  // namespace qv
