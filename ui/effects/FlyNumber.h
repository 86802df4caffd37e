#pragma once

#include "ui/effects/FlyText.h"

namespace qv {

// A signed number flown like a FlyText, in the number font at the fly-number size: "+5", "-3",
// "+2 gold" (a given text follows after a blank). A configured font or size still wins.
class FlyNumber : public FlyText {
 public:
  struct Config : FlyText::Config {
    double num = 0;
  };

  static std::shared_ptr<FlyNumber> create(const Config& config);
  static void show(const Config& config);

  double num() const { return num_; }
  // "+" for a positive number, the number as written (a fraction with its decimals), then the text.
  static std::string numberText(double num, const std::string& text);

 protected:
  FlyNumber();
  void configure(const Config& config);

 private:
  double num_ = 0;
};

}  // namespace qv
