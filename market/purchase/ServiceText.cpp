/*
 * Turns a purchase's Json and a number into lines of the language table, and drives the waiting
 * spinner. selectorOf gives the selector that the two line methods take, and both pass their
 * number through plainNumber. No state is kept between calls.
 */
#include "market/purchase/ServiceText.h"

#include <cmath>
#include <cstdio>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// A missing key, a value that is not a string, or params that are no object give an empty string.
std::string text(const Json& params, const char* key) {
  auto it = params.is_object() ? params.find(key) : params.end();
  return params.is_object() && it != params.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::string ServiceText::selectorOf(const Json& params) {
  std::string selector = text(params, "translationCode");
  return selector.empty() ? text(params, "code") : selector;
}

std::string ServiceText::plainNumber(double value) {
  if (!std::isfinite(value)) return "0";
  // The bound keeps the cast within long long: 250.0 gives "250", while 2.5 goes on to the ten
  // significant digits below.
  if (value == std::trunc(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

std::string ServiceText::priceLine(const std::string& selector, double price) {
  return ClipUtil::languageText(kKey, Json::array({selector, 1}), {plainNumber(price)});
}

std::string ServiceText::missingGoldLine(const std::string& selector, double remain) {
  return ClipUtil::languageText(kKey, Json::array({selector, 2}), {plainNumber(remain)});
}

void ServiceText::spin(const std::shared_ptr<DisplayObject>& spinner, bool on) {
  if (!spinner) return;
  spinner->setVisible(on);
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(spinner);
  if (!container) return;
  // Play and stop go to the direct children that are movie clips; other children are passed over.
  for (int i = 0; i < container->numChildren(); ++i)
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(container->getChildAt(i)))
      on ? clip->play() : clip->stop();
}

}  // namespace qv
