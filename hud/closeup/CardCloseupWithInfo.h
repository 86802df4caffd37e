#pragma once

#include <functional>
#include <memory>

#include "hud/closeup/CardCloseup.h"

namespace qv {

class ComponentBlink;

// A close-up with an info mark (bottom right: opens the card's info window) and a close mark (top
// right: only a sign, the whole face closes on a click). Its effect follows the 2D effects switch.
class CardCloseupWithInfo : public CardCloseup {
 public:
  static constexpr const char* kInfoSkin = "cardInfoButton";
  static constexpr const char* kCloseSkin = "cardRemoveButton";
  static constexpr const char* kInfoName = "cardInfo";
  static constexpr const char* kCloseName = "cardClose";
  static constexpr double kMarkScale = 1.5;
  static constexpr double kMarkInset = 10;
  using InfoOpener = std::function<void(const std::shared_ptr<Card>& card)>;

  static std::shared_ptr<CardCloseupWithInfo> open(const Config& config);
  // What the info mark opens: the card info window, installed with it.
  static void setInfoOpener(InfoOpener opener);

  void render() override;
  // The tutorial's blink on the close mark; made on the first call, restarted on later ones.
  void closeButtonBlink();

  const std::shared_ptr<DisplayObject>& infoMark() const { return infoMark_; }
  const std::shared_ptr<DisplayObject>& closeMark() const { return closeMark_; }

 protected:
  CardCloseupWithInfo() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<DisplayObject> infoMark_;
  std::shared_ptr<DisplayObject> closeMark_;
  std::shared_ptr<ComponentBlink> blink_;
  Subscription infoClicks_;
};

}  // namespace qv
