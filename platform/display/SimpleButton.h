#pragma once

#include "platform/display/InteractiveObject.h"

namespace qv {

// A button of four display objects: up, over (pointer above it), down (pressed on it) and the hit
// area (never drawn; the shown state serves when there is none). The states' children take no input.
class SimpleButton : public InteractiveObject {
 public:
  enum class State { Up, Over, Down };
  struct States {
    DisplayObjectPtr up, over, down, hit;
  };

  static std::shared_ptr<SimpleButton> create() { return create(States{}); }
  static std::shared_ptr<SimpleButton> create(const States& states);
  ~SimpleButton() override;

  const DisplayObjectPtr& upState() const { return states_.up; }
  const DisplayObjectPtr& overState() const { return states_.over; }
  const DisplayObjectPtr& downState() const { return states_.down; }
  const DisplayObjectPtr& hitTestState() const { return states_.hit; }
  void setUpState(const DisplayObjectPtr& state) { replace(states_.up, state); }
  void setOverState(const DisplayObjectPtr& state) { replace(states_.over, state); }
  void setDownState(const DisplayObjectPtr& state) { replace(states_.down, state); }
  void setHitTestState(const DisplayObjectPtr& state) { replace(states_.hit, state); }

  State state() const { return state_; }
  // The object shown for the current state (up when the state has none).
  DisplayObjectPtr shownState() const { return shown_.empty() ? nullptr : shown_.front(); }
  // A disabled button stays up and shows no hand cursor; it still reports pointer events.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool on) { useHandCursor_ = on; }

  std::span<const DisplayObjectPtr> displayedChildren() const override { return shown_; }
  std::vector<DisplayObjectPtr> ownedChildren() const override;
  bool hitTestContent(Point local, bool shapeFlag) const override;
  Cursor cursor() const override { return enabled_ && useHandCursor_ ? Cursor::Hand : Cursor::Arrow; }
  void pointerStateChanged(bool over, bool pressed) override;

 protected:
  SimpleButton() = default;
  bool defaultTabEnabled() const override { return true; }

 private:
  void replace(DisplayObjectPtr& slot, const DisplayObjectPtr& state);
  void show(State state);

  States states_;
  State state_ = State::Up;
  std::vector<DisplayObjectPtr> shown_;
  bool enabled_ = true;
  bool useHandCursor_ = true;
};

using SimpleButtonPtr = std::shared_ptr<SimpleButton>;

}  // namespace qv
