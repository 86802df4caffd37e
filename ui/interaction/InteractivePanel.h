#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/callbacks/Callback.h"
#include "ui/panel/Panel.h"

namespace qv {

class MouseEvent;
class Sprite;
class SwipeInteraction;

// The base of tappable tiles and list rows: a panel whose subclass supplies a drawn graphic and
// names the clip in it that takes the pointer. Reports "click" and "hover" (each with the panel as
// its argument), can carry a horizontal swipe ("left", "right", "swipeEnd") during which the
// whole graphic follows the finger, shows active and disabled looks, and can fit its graphic into
// the box its parent gives it.
class InteractivePanel : public Panel {
 public:
  struct Config : Panel::Config {
    std::optional<bool> active;  // applied whenever given, false included
    bool disabled = false;
    bool fitContainer = false;
    Callback swipe;  // bound under "left" and "right"
    Callback swipeEnd;
    Callback click;
    Callback hover;
  };

  static constexpr double kDimmedAlpha = 0.3;

  // A panel over a graphic built elsewhere; the clip defaults to the graphic when it is a sprite.
  static std::shared_ptr<InteractivePanel> create(const Config& config,
                                                  std::shared_ptr<DisplayObjectContainer> graphic,
                                                  std::shared_ptr<Sprite> interactionClip = nullptr);
  ~InteractivePanel() override;

  const std::shared_ptr<Sprite>& interactionClip() const { return interactionClip_; }

  // Binds a function (persistent) under "click" and makes the clip a button.
  void click(Callback fn);
  // Fires "click" with the panel.
  void click();
  // Binds under "hover"; the clip does not become a button.
  void hover(Callback fn);
  void hover();
  // Binds under "left" and "right" of the swipe gesture (made on first use), the panel first.
  void swipe(Callback fn);
  // Fires the gesture's "left".
  void swipe();
  void swipeEnd(Callback fn);
  void swipeEnd();

  bool active() const { return active_; }
  void setActive(bool active);
  void activate() { setActive(true); }
  void deactivate() { setActive(false); }
  bool disabled() const { return disabled_; }
  void setDisabled(bool disabled);
  bool hovering() const { return hovering_; }
  bool fitContainer() const { return fitContainer_; }
  const std::shared_ptr<SwipeInteraction>& swipeManager() const { return swipeManager_; }

  // With fitContainer, the component rule (then the fitted size); else the stored size or the
  // graphic's own.
  double width() const override;
  double height() const override;
  void clearSize() override;
  void doSize() override;

 protected:
  InteractivePanel() = default;
  // Keeps this class's keys for built(): they bind to the interaction clip.
  void configure(const Config& config);
  // The subclass's graphic and clip are set here; empty in the base.
  virtual void init() {}
  // Reads the keys of this class; runs after init.
  void applyConfig(const Config& config);
  // init, then the kept keys.
  void built() final;
  void setInteractionClip(std::shared_ptr<Sprite> clip) { interactionClip_ = std::move(clip); }
  void teardown() override;

 private:
  void makeButton();
  void addListeners();
  SwipeInteraction& swipeGesture();
  // A function bound on the gesture with the panel (held weakly) as its first argument.
  Callback withSelf(Callback fn);
  void onClick();
  void onRoll(bool over);
  void fitGraphic();

  std::shared_ptr<Sprite> interactionClip_;
  std::function<void()> keptKeys_;
  bool hovering_ = false;
  bool active_ = false;
  bool fitContainer_ = false;
  bool disabled_ = false;
  bool button_ = false;
  bool registeredListeners_ = false;
  std::shared_ptr<SwipeInteraction> swipeManager_;
  std::optional<double> fittedWidth_;
  std::optional<double> fittedHeight_;
  Subscription clickSubscription_;
  Subscription rollOverSubscription_;
  Subscription rollOutSubscription_;
};

}  // namespace qv
