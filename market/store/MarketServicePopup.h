#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "ui/popups/SmallPopup.h"

namespace qv {

class TextField;

// The bubble that explains one market offer and carries the one button that goes on to buy it.
// Opening one closes every other of the market's; it closes on a press outside it and when the
// tile it points at leaves the stage. Without a title, the description's first line is the title.
class MarketServicePopup : public SmallPopup {
 public:
  struct Config : SmallPopup::Config {
    std::string name;             // the title
    std::string description;      // the body
    std::string buttonLabelCode;  // the button's language key; default kBuyLabel
    std::function<void()> purchase;
  };

  static constexpr const char* kSkin = "MarketServicePopup";
  static constexpr const char* kParts[] = {"bubble", "closeTip", "serviceName", "description", "buy"};
  static constexpr const char* kSiblings = "marketService";
  static constexpr const char* kBuyLabel = "market_service_popup_buy_button";
  static constexpr double kButtonGap = 10;
  static constexpr double kTitleGap = 4;

  static std::shared_ptr<MarketServicePopup> create(const Config& config);
  // Builds one at its target and shows it.
  static std::shared_ptr<MarketServicePopup> open(const Config& config);

  // The title and the body of a description: its first line (at least one character, up to the
  // first line feed or carriage return) and the rest after that one break character; no title
  // when the description starts with a break or has none.
  static std::pair<std::string, std::string> splitTitle(const std::string& description);

  const std::string& name() const { return name_; }
  const std::string& description() const { return description_; }
  std::shared_ptr<TextField> field(const char* part) const;
  // What the button does: the click sound has played; fires purchase once and closes.
  void pressBuy();

 protected:
  MarketServicePopup() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void built() override;
  void initSize() override;
  void teardown() override;

 private:
  std::string name_;
  std::string description_;
  std::string buttonLabelCode_;
  std::function<void()> purchase_;
  Subscription buyClick_;
};

}  // namespace qv
