#pragma once

#include <memory>

#include "threeD/table/objects/NumberBadge.h"
#include "ui/window/Window.h"

namespace qv {

class AbstractObject;

// A number over a 3D table object, following it on screen: a card's remaining duration ("2/3"
// with a maximum). Hidden while the number is 0; each later change flies its signed difference off
// the object in the 3D view (the first number never flies).
class CardNumber : public Window, public NumberBadge {
 public:
  static constexpr const char* kSkin = "CardNumber";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"bgr", "heading"};
  struct Config : Window::Config {
    std::shared_ptr<AbstractObject> target;
    int max = 0;
    int value = 0;
  };

  static std::shared_ptr<CardNumber> create(const Config& config);
  // The table's badges, made by the HUD.
  static void install();

  void render() override;
  int value() const override { return isRendered() ? value_ : firstValue_; }
  void setValue(int value) override;
  void place(Point uiPoint) override;
  // The badge's close is the window's; both overloads stay in reach.
  using Window::close;
  void close() override { Window::close(); }
  std::string text() const;
  // The last change flown off the object, 0 before any.
  int lastFlown() const { return lastFlown_; }

 protected:
  CardNumber() = default;
  void configure(const Config& config);
  void teardown() override;
  virtual void flyChange(int change);

  bool flyOnChange_ = true;
  int max_ = 0;

 private:
  std::shared_ptr<AbstractObject> target_;
  int firstValue_ = 0;
  int value_ = 0;
  int lastFlown_ = 0;
  bool offTable_ = false;  // the last place given was no point
};

}  // namespace qv
