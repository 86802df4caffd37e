#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class Filter;
class MouseEvent;
class MovieClip;

// The skinned button of every screen: a panel whose graphic is a skin clip with a normal frame (1),
// a hover frame (2) and a text field `heading`. One click handler, called after the click sound;
// disabled (dimmed, deaf to the pointer) and active (a glow) looks; an optional tool tip. Button
// has no skin of its own: each concrete button sets its skin before the button is configured.
class Button : public Panel {
 public:
  using ClickHandler = std::function<void(const std::shared_ptr<Button>&)>;

  struct Config : Panel::Config {
    std::string heading;  // wins over label
    std::string label;
    ClickHandler click;
    bool disabled = false;
    int tabIndex = 0;
    std::string toolTip;  // a language key
    std::shared_ptr<Filter> activeFilter;
    std::uint32_t activeFilterColor = 0;  // 0: kDefaultActiveColor
    bool active = false;
    std::string skin;  // the skin clip's name; a concrete button names its own
  };

  static constexpr std::uint32_t kDefaultActiveColor = 0xEDB24F;
  static constexpr double kDisabledAlpha = 0.3;

  ~Button() override;

  const std::string& heading() const { return heading_; }
  // Writes the text (a language key, shown literally when the language lacks it) into `heading`.
  void setHeading(const std::string& text);
  // Makes the handler the button's only click handler.
  void click(ClickHandler handler);
  bool disabled() const { return disabled_; }
  void setDisabled(bool disabled);
  bool active() const { return active_; }
  void setActive(bool active);
  int tabIndex() const { return tabIndex_; }
  const std::string& toolTip() const { return toolTip_; }
  std::shared_ptr<MovieClip> skin() const;

  // The set size, or the skin's own; setting one scales the skin.
  double width() const override;
  void setWidth(double value) override;
  double height() const override;
  void setHeight(double value) override;

 protected:
  Button() = default;
  void configure(const Config& config);
  void teardown() override;
  // The skin set-up after the configuration: heading, frame 1, hand cursor, tab place, tool tip,
  // deaf children, roll listeners.
  void built() override;
  virtual void rollOver();
  virtual void rollOut();
  void setSkin(const std::string& skinName);

 private:
  void onClick();

  std::string heading_;
  ClickHandler handler_;
  bool disabled_ = false;
  bool active_ = false;
  int tabIndex_ = 0;
  std::string toolTip_;
  std::shared_ptr<Filter> activeFilter_;
  std::uint32_t activeFilterColor_ = kDefaultActiveColor;
  Subscription clickSubscription_;
  Subscription rollOverSubscription_;
  Subscription rollOutSubscription_;
};

}  // namespace qv
