#pragma once

#include <memory>

#include "ui/button/Button.h"

namespace qv {

// The tile after a hero's decks that buys one more: "new deck" and, when known, its price.
class AddCollectorDeckButton : public Button {
 public:
  static constexpr const char* kSkin = "AddCollectorDeckButton";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"newDeckLabel", "priceLabel"};

  struct Config : Button::Config {
    int price = 0;  // 0: no price known, the price line stays empty
  };

  static std::shared_ptr<AddCollectorDeckButton> create(const Config& config);

  int price() const { return price_; }
  std::string priceText() const;

 protected:
  AddCollectorDeckButton() = default;
  void configure(const Config& config);
  void built() override;

 private:
  int price_ = 0;
};

}  // namespace qv
