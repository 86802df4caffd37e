/*
 * Keeps up to four state objects as children of a button and displays at most one of them. Setters
 * go through replace(), which settles parent and stage links and then calls show() to choose the
 * displayed object again. Pointer changes reach show() too, while the hit area serves only hit
 * tests unless the same object also fills another slot.
 */
#include "platform/display/SimpleButton.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"

namespace qv {

std::shared_ptr<SimpleButton> SimpleButton::create(const States& states) {
  auto button = std::shared_ptr<SimpleButton>(new SimpleButton());
  button->setUpState(states.up);
  button->setOverState(states.over);
  button->setDownState(states.down);
  button->setHitTestState(states.hit);
  return button;
}

// States may be held elsewhere and outlive the button, so their links to it and to the stage are
// cut here.
SimpleButton::~SimpleButton() {
  for (const auto& state : ownedChildren()) {
    state->parent_ = nullptr;
    state->setStageRecursive(nullptr);
  }
}

std::vector<DisplayObjectPtr> SimpleButton::ownedChildren() const {
  std::vector<DisplayObjectPtr> all;
  // One object may fill several slots; it is listed once, so callers don't handle it twice.
  for (const auto& state : {states_.up, states_.over, states_.down, states_.hit})
    if (state && std::find(all.begin(), all.end(), state) == all.end()) all.push_back(state);
  return all;
}

void SimpleButton::replace(DisplayObjectPtr& slot, const DisplayObjectPtr& state) {
  // A state that contains this button is turned away, since adopting it would make the tree a
  // cycle.
  if (slot == state || (state && isDescendantOf(*state))) return;
  DisplayObjectPtr old = std::exchange(slot, state);
  auto owned = ownedChildren();
  // The slot already holds the new state here, so an old object still found among the owned ones
  // fills another slot and must stay attached.
  if (old && std::find(owned.begin(), owned.end(), old) == owned.end()) {
    old->detach();
    old->setStageRecursive(nullptr);
  }
  if (state && state->parentObject() != this) {
    state->removeFromParent();
    // removeFromParent() left a parent in place, so the object is not taken and the slot ends up
    // empty.
    if (state->parentObject()) {  // held by another button: refuse
      slot = nullptr;
    } else {
      state->attachTo(this);
      state->setStageRecursive(stage_);
    }
  }
  // The changed slot may be the one on display, or a fallback for it.
  show(state_);
}

void SimpleButton::show(State state) {
  state_ = state;
  // Down falls back to over, then up; over falls back to up. With only up and over set, a press
  // shows over.
  const DisplayObjectPtr& wanted = state == State::Down && states_.down ? states_.down
                                   : state != State::Up && states_.over ? states_.over
                                                                        : states_.up;
  if (shownState() == wanted) return;
  shown_.clear();
  if (wanted) shown_.push_back(wanted);
  invalidate(Dirty::kContent);
}

void SimpleButton::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) show(State::Up);
}

void SimpleButton::pointerStateChanged(bool over, bool pressed) {
  if (!enabled_) return;
  // A press with the pointer outside the button shows up, not down.
  show(over ? (pressed ? State::Down : State::Over) : State::Up);
}

bool SimpleButton::hitTestContent(Point local, bool) const {
  const DisplayObjectPtr& area = states_.hit ? states_.hit : shownState();
  if (!area) return false;
  // The point is in button coordinates and must be undone by the area's own matrix: for an area
  // moved 10 to the right, x = 15 becomes 5.
  return area->hitTestLocal(area->localMatrix().inverted().apply(local), true, false);
}

}  // namespace qv
