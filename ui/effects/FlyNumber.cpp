/*
 * Turns a number into signed text and leaves the drawing and the flight to FlyText.
 */
#include "ui/effects/FlyNumber.h"

#include <charconv>
#include <cmath>

#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<FlyNumber> FlyNumber::create(const Config& config) {
  return make<FlyNumber>(config);
}

FlyNumber::FlyNumber() {
  // Set before configure runs, which overwrites them only with a non-empty font or a non-zero
  // size.
  font_ = UiConfig::NUMBER_FONT;
  size_ = UiConfig::GENERAL_FLY_NUMBER_SIZE();
}

// The text the base draws is the number's.
void FlyNumber::configure(const Config& config) {
  if (config.num) num_ = config.num;
  FlyText::Config base = config;
  // The number 5 with the text "gold" becomes "+5 gold".
  base.text = numberText(num_, config.text);
  FlyText::configure(base);
}

void FlyNumber::show(const Config& config) {
  create(config)->fly();
}

std::string FlyNumber::numberText(double num, const std::string& text) {
  std::string written;
  if (num > 0) written = "+";
  char digits[32];
  // Whole numbers below 1e15 go through long long, since the shortest form of the double 100000
  // would be "1e+05".
  auto end = std::trunc(num) == num && std::abs(num) < 1e15
                 ? std::to_chars(digits, digits + sizeof digits, static_cast<long long>(num)).ptr
                 : std::to_chars(digits, digits + sizeof digits, num).ptr;
  written.append(digits, end);
  if (!text.empty()) written += " " + text;
  return written;
}

}  // namespace qv
