#pragma once

#include <string>

namespace qv {

// A configured size: a number, or a percentage text read by the size rule. A number of 1 or more
// is logical UI units, a number below 1 a fraction of the available size, "25%" the fraction
// 0.25. A zero number or an empty text is "not given".
class Size {
 public:
  Size() = default;
  Size(double number) : number_(number) {}
  Size(int number) : number_(number) {}
  Size(const char* text) : text_(text ? text : "") {}
  Size(std::string text) : text_(std::move(text)) {}

  bool given() const { return number_ != 0 || !text_.empty(); }
  bool isText() const { return !text_.empty(); }
  double number() const { return number_; }
  const std::string& text() const { return text_; }

  // Units for a number of 1 or more, else 0.
  double units() const;
  // The fraction of the available size for a number below 1 or a percentage text, else 0
  // (NaN for a malformed percentage such as "1.2.5%"; a refused text is reported and gives 0).
  double fraction() const;
  bool isFraction() const { return isText() || (number_ != 0 && number_ < 1); }
  // The size in units out of an available size.
  double resolve(double available) const { return isFraction() ? fraction() * available : units(); }

  bool operator==(const Size&) const = default;

 private:
  double number_ = 0;
  std::string text_;
};

}  // namespace qv
