/*
 * Projects a corner of the random deck from the 3D table to the screen and turns its x into a
 * width in UI units, or gives nothing when the deck, the projection or a positive result is
 * missing.
 */
#include "hud/closeup/RandomDeckStrip.h"

#include <cmath>
#include <string>

#include "game/board/DeckNames.h"
#include "threeD/objects/AbstractObject.h"
#include "threeD/render/RenderLayer.h"
#include "ui/base/UiContext.h"

namespace qv {

std::optional<double> RandomDeckStrip::width() {
  auto deck = RenderLayer::getItem(std::string(DeckNames::name(DeckId::Random)));
  if (!deck || deck->destroyed()) return std::nullopt;
  // The nearer left corner of the pile stands furthest left on screen.
  const auto corner = deck->convert3Dto2Dcoordinates(
      {float(deck->x() - deck->width() / 2), float(deck->y()), float(deck->z() - deck->depth() / 2)});
  if (!corner || !std::isfinite(corner->x)) return std::nullopt;
  // A corner at 900 with a scale of 1.5 gives 900 / 1.5 - 8 = 592.
  const double left = corner->x / UiContext::current().scaleCoef() - kGap;
  return left > 0 ? std::optional<double>(left) : std::nullopt;
}

}  // namespace qv
