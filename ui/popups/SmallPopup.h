#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Rect.h"
#include "platform/loop/Loop.h"
#include "ui/popups/PopupTarget.h"
#include "ui/skin/UiSkins.h"
#include "ui/window/Window.h"

namespace qv {

class DisplayObjectContainer;
class MovieClip;

// The bubble popup: a speech bubble anchored at a target of the 2D UI or of the 3D table, placed
// diagonally away from it toward the middle of the stage, with a tail that turns to point at it.
// It may belong to a sibling group, and closes on its close button, after its close interval, on a
// press outside it, when its target leaves the stage, when a newer popup of its group closes its
// siblings, or when a later placement finds its anchor off the stage.
//
// Skin: `bubble` (the body; its size is the popup's), `arrowSetup` and `borderSetup`, each with an
// `arrow` clip (pointing right at rotation 0; frame 1 desktop, 2 mobile) and a `bubble`, and the
// close button `closeTip`. Concrete popups bring their skin and content (initSize).
class SmallPopup : public Window {
 public:
  struct Config : Window::Config {
    std::optional<bool> closable;  // true: the close button reports "closeTip", false: "hideTip"
    PopupTarget target;            // none: centred on the stage, no tail
    std::string siblingName;
    bool closeSiblings = false;  // close every popup of the group first
    bool targetIsPin = false;    // anchor at the target's origin, not its centre
    bool closeOnLostTarget = false;
    double closeInterval = 0;  // whole seconds after construction (a fraction is dropped)
    double openDelay = 0;      // seconds after the first render
    bool closeOnClickOutside = false;
    // What the bubble must not cover, tried in order: it stands clear of the first it can (each
    // one's bounds when placed); where none leaves room it stays where the target puts it.
    std::vector<std::weak_ptr<DisplayObject>> keepClearOf;
    // Groups the bubble must not cover, each all at once (a window, then its controls), tried in
    // order before keepClearOf; where the stage has room for none the keepClearOf rule decides.
    // Among the places clear of a group, one whose tail crosses none of it comes first.
    std::vector<std::vector<std::weak_ptr<DisplayObject>>> keepAllClear;
    // Every other button on the stage, as one group tried before keepAllClear (a bar's tip over a
    // page it knows nothing of).
    bool keepClearOfButtons = false;
    double keepBelow = 0;  // the bubble stays under this line (a bar across the stage's top) where it fits
  };

  static constexpr const char* kSkin = "SpeechBubble";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"arrowSetup",        "arrowSetup.arrow",   "arrowSetup.bubble",
                                           "borderSetup.arrow", "borderSetup.bubble", "bubble",
                                           "closeTip"};
  static constexpr int kOffset = 100;
  static constexpr int kScreenOffset = 25;
  static constexpr int kArrowOffset = 10;

  // With the config's visual as its skin, else kSkin.
  static std::shared_ptr<SmallPopup> create(const Config& config);
  ~SmallPopup() override;

  // Whether a live popup is anchored at the target.
  static bool hasPopup(const PopupTarget& target);
  // The live popups of a sibling group, oldest first.
  static std::vector<std::shared_ptr<SmallPopup>> siblings(const std::string& name);
  static void resetForTesting();

  bool closable() const { return closable_; }
  const PopupTarget& target() const { return target_; }
  int arrowLength() const { return arrowLength_; }
  std::shared_ptr<DisplayObjectContainer> skin() const;
  std::shared_ptr<DisplayObject> skinChild(const std::string& path) const;

  // Measures and places the popup again at its target (owners call it when their content moves).
  virtual void lockTarget();
  // Places the popup for an anchor in logical UI units and turns its tail toward it.
  virtual void position(Point anchor);
  // Not the skin's scale: the popup's size is its bubble's. Height also resizes the bubble parts.
  void setWidth(double value) override;
  void setHeight(double value) override;
  void render() override;
  void close(Callback onClose = {}) override;
  // The close button: "closeButtonClick", then the close, then "closeTip" or "hideTip".
  virtual void closeByUI();

 protected:
  SmallPopup() = default;
  // Takes the class's own skin unless one is given, then reads the keys.
  void configure(const Config& config);
  virtual const char* ownSkin() const { return kSkin; }
  // The close button, the arrows, the target lock, the siblings, the timers.
  void built() override;
  // The concrete popup fills its content and may set its height; runs at every lockTarget.
  virtual void initSize() {}
  virtual void doCloseSiblings();
  virtual void registerSibling();
  virtual void unregisterSibling();
  // A popup fades as a live clip, not as a picture.
  void swapWithBitmapSnapshot() override {}
  void disposeBitmapSnapshot(bool) override {}
  virtual void afterClose();
  void teardown() override;

 private:
  void takeSizeFromBubble();
  void hideArrows();
  void placeArrow(const std::string& path, double rotation, Point at, double length);
  void listenForPressesOutside();
  void onOpenTimer();
  // Where the keep-clear rules put the bubble first placed at the rectangle, its tail running to
  // the anchor; none: stay.
  std::optional<Point> clearPlace(const Rect& bubble, Point tailTo) const;
  // The bubble's own rectangle at the origin, widened by the close mark that stands out of its
  // corner: what is kept clear of the stage's buttons is all a player sees of the tip.
  Rect outline(double w, double h) const;

  bool closable_ = true;
  PopupTarget target_;
  std::string siblingName_;
  bool closeSiblings_ = false;
  bool targetIsPin_ = false;
  double keepBelow_ = 0;
  bool closeOnLostTarget_ = false;
  int closeInterval_ = 0;
  double openDelay_ = 0;
  bool closeOnClickOutside_ = false;
  int arrowLength_ = 0;
  bool placed_ = false;
  std::vector<std::weak_ptr<DisplayObject>> keepClearOf_;
  std::vector<std::vector<std::weak_ptr<DisplayObject>>> keepAllClear_;
  bool keepClearOfButtons_ = false;
  TimerHandle closeTimer_;
  TimerHandle openTimer_;
  bool openTimerPrepared_ = false;
  Subscription closeButtonClick_;
  Subscription targetRemoved_;
  Subscription ownPress_;
  Subscription addedToStage_;
  Subscription stagePress_;
};

}  // namespace qv
