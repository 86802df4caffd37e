/*
 * Fills the card effect factory with one maker per class name: three particle effects through a
 * shared template, then a ClipCardEffect for each entry in the table of clip drawings.
 */
#include "threeD/effects/CardEffectRegistration.h"

#include "threeD/effects/CardClipDrawings.h"
#include "threeD/effects/ClipCardEffect.h"

#include "threeD/effects/CardFire.h"
#include "threeD/effects/CardFume.h"
#include "threeD/effects/CardSmoke.h"

namespace qv {

namespace {
template <class Effect>
void registerEffect(const char* className) {
  CardEffect::registerClass(className, [](const std::string& name, CardEffect::Config config) {
    return std::make_shared<Effect>(name, std::move(config));
  });
}
}  // namespace

void CardEffectRegistration::install() {
  registerEffect<CardFume>("CardFume");
  registerEffect<CardSmoke>("CardSmoke");
  registerEffect<CardFire>("CardFire");
  for (const CardClipDrawings::Entry& drawing : CardClipDrawings::all()) {
    CardEffect::registerClass(drawing.className,
                              [make = drawing.make](const std::string& name, CardEffect::Config config) {
                                // The lambda holds its own copy of make, so it does not refer to
                                // the table entry. The clip is made when an effect is built, not
                                // at install.
                                return std::make_shared<ClipCardEffect>(name, std::move(config), make());
                              });
  }
}

}  // namespace qv
