#pragma once

#include <functional>
#include <memory>

namespace qv {

class Animation;
class BaseSection;
class Component;
class TweenGroup;

// The entrance and exit slides of a section's bars, in one tween group whose end runs the
// section's next step. A bar slides in from an off-screen place to where it stands (the default
// tween), and out from where it stands to an off-screen place over 0.5 s with a sine ease-in.
// Without UI animations nothing moves and the next step runs at once.
class SectionSlides {
 public:
  enum class Place { Left, Top, Bottom, TopRight, Right };

  SectionSlides();
  ~SectionSlides();
  SectionSlides(const SectionSlides&) = delete;
  SectionSlides& operator=(const SectionSlides&) = delete;

  static bool animated();
  static constexpr double kOutSeconds = 0.5;

  // Nothing for a missing bar, or without animations.
  void slideIn(const std::shared_ptr<Component>& bar, Place from);
  void slideOut(const std::shared_ptr<Component>& bar, Place to);
  // Out to a given height (x stays), as the login bottom bar leaves to the stage's bottom edge.
  void slideOutToY(const std::shared_ptr<Component>& bar, double y);
  // An animation of the section's own (a fade), started in the group.
  void run(const std::shared_ptr<Animation>& animation);
  // Runs next once, when every slide of the group has ended, or at once when none runs.
  void whenDone(std::function<void()> next);
  // The same for a step of the section, skipped once the section is gone or destroyed.
  void whenDone(const std::shared_ptr<BaseSection>& section, void (BaseSection::*step)());
  // Stops what runs, without the next step, and takes nothing more.
  void dispose();

  const std::shared_ptr<TweenGroup>& group() const { return group_; }

  // Where a bar stands off screen for a place (x, y in logical units).
  struct Point {
    double x, y;
  };
  static Point offScreen(const Component& bar, Place place);

 private:
  std::shared_ptr<TweenGroup> group_;
};

}  // namespace qv
