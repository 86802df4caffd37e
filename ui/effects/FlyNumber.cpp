#include "ui/effects/FlyNumber.h"

#include <charconv>
#include <cmath>

#include "ui/base/UiConfig.h"

namespace qv {

std::shared_ptr<FlyNumber> FlyNumber::create(const Config& config) {
  std::shared_ptr<FlyNumber> number(new FlyNumber);
  number->font_ = UiConfig::NUMBER_FONT;
  number->size_ = UiConfig::GENERAL_FLY_NUMBER_SIZE();
  if (config.num) number->num_ = config.num;
  FlyText::Config base = config;
  base.text = numberText(number->num_, config.text);
  number->configure(base);
  number->init();
  return number;
}

void FlyNumber::show(const Config& config) {
  create(config)->fly();
}

std::string FlyNumber::numberText(double num, const std::string& text) {
  std::string written;
  if (num > 0) written = "+";
  char digits[32];
  auto end = std::trunc(num) == num && std::abs(num) < 1e15
                 ? std::to_chars(digits, digits + sizeof digits, static_cast<long long>(num)).ptr
                 : std::to_chars(digits, digits + sizeof digits, num).ptr;
  written.append(digits, end);
  if (!text.empty()) written += " " + text;
  return written;
}

}  // namespace qv
