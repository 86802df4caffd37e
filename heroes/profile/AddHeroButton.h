#pragma once

#include <memory>
#include <vector>

#include "platform/display/Filter.h"
#include "platform/event/Subscription.h"
#include "ui/interaction/HoverWatch.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

class MovieClip;

// The tile after the player's own heroes that makes a new one: free, or, once the heroes fill
// the account's slots, for the price of a slot in credits. Lit while the pointer is over it.
class AddHeroButton : public InteractivePanel {
 public:
  static constexpr const char* kSkin = "AddHeroButton";
  static constexpr const char* kParts[] = {
      "bgr", "avatar", "avatar.heading", "avatar.darkStripe", "avatar.crudeMask", "avatar.avatarImage"};
  static constexpr double kInset = 34;
  static constexpr double kMaskBottom = 26;

  struct Config : InteractivePanel::Config {
    bool paid = false;
    int price = 0;
    std::function<void(AddHeroButton&)> onClick;
  };

  static std::shared_ptr<AddHeroButton> create(const Config& config);
  ~AddHeroButton() override;

  bool paid() const { return paid_; }
  int price() const { return price_; }
  double width() const override;
  double height() const override;
  void doSize() override {}
  void doWrap() override;

 protected:
  AddHeroButton() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;

 private:
  void showHover(bool over);

  bool paid_ = false;
  int price_ = 0;
  std::function<void(AddHeroButton&)> onClick_;
  std::shared_ptr<MovieClip> avatar_;
  FilterList glow_;
  double bgrWidth_ = 0, bgrHeight_ = 0, maskWidth_ = 0, maskHeight_ = 0, pictureWidth_ = 0,
         pictureHeight_ = 0;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
