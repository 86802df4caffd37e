#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "threeD/collision/DeferredSteps.h"
#include "ui/window/Window.h"

namespace qv {

class Bitmap;
class Hero;
class HeroCollisionSumLine;
class Shape;
class Sprite;
class Timeline;

// The hero's portrait on the collision display, at the left edge, with its column of sum lines.
// It slides in, shows the hero's totals, takes the other hero's skills and the routed values,
// merges, lets its resistance eat into the other side's damage and passes its damage on as the
// other side's damage taken, each transfer drawn as an arc between the two portraits' lines.
class HeroCollisionAvatar : public Window {
 public:
  struct Config : Window::Config {
    std::shared_ptr<Hero> hero;
    BitmapDataPtr source;  // the close-up picture; none leaves the frame empty
    int rage = 0;          // added to the might of both heroes
    std::function<void()> absorbApplied;
    std::function<void()> damageApplied;
  };

  static constexpr int LINE_OFFSET = 10;
  static constexpr double kFrameWidth = 100;
  static constexpr double kFrameHeight = 130;
  static constexpr double kLineLeft = 110;
  static constexpr double kSlideSeconds = 0.5;
  static constexpr double kStepSeconds = 0.5;
  static constexpr double kNoDamageSeconds = 1;

  static constexpr const char* kDamage = "damage";
  static constexpr const char* kResistance = "resistance";
  static constexpr const char* kSelfDamage = "self_damage";

  static std::shared_ptr<HeroCollisionAvatar> create(const Config& config);
  ~HeroCollisionAvatar() override;

  void updateValue(const std::string& line, const std::string& subLine, std::uint32_t color, int value,
                   bool clampAtZero = false);
  std::shared_ptr<HeroCollisionSumLine> createSumLine(const std::string& line, std::uint32_t color);
  std::shared_ptr<HeroCollisionSumLine> getSumLine(const std::string& line) const;
  void applyOpponentSkills();
  void mergeValues();
  void applyDamage();

  void setOtherAvatar(const std::shared_ptr<HeroCollisionAvatar>& other) { otherAvatar_ = other; }
  std::shared_ptr<HeroCollisionAvatar> otherAvatar() const { return otherAvatar_.lock(); }
  bool absorbApplied() const { return absorbApplied_; }
  const std::map<std::string, std::shared_ptr<HeroCollisionSumLine>>& sumLines() const { return sumLines_; }
  const std::shared_ptr<Sprite>& container() const { return container_; }
  const std::shared_ptr<Bitmap>& avatarBitmap() const { return avatarBitmap_; }
  bool transferRunning() const { return applyEffectLink_ != nullptr; }

 protected:
  HeroCollisionAvatar() = default;
  void configure(const Config& config);
  void teardown() override;

  virtual void alignAvatar();
  std::shared_ptr<Animation> createShowTimeline() override;
  std::shared_ptr<Animation> createHideTimeline() override;
  void onWindowShowComplete() override;
  virtual void positionLine(HeroCollisionSumLine& line);
  std::shared_ptr<Animation> slideX(double from, double to);

 private:
  void showBaseLines();
  void removeLine(const std::string& line);
  void absorbStep();
  void absorbDone();
  void damageDone();
  void restack();
  // Draws the arc from this avatar's source line to the other avatar's target line; `arrived`
  // gets the value the source line held when the transfer began.
  void transfer(HeroCollisionSumLine& from, HeroCollisionSumLine& to, std::function<void(int)> arrived);
  void removeTransfer();
  bool live() const { return !closed() && !destroyed(); }

  std::shared_ptr<Hero> hero_;
  BitmapDataPtr source_;
  int rage_ = 0;
  std::function<void()> onAbsorbApplied_;
  std::function<void()> onDamageApplied_;
  std::weak_ptr<HeroCollisionAvatar> otherAvatar_;
  std::shared_ptr<Sprite> container_;
  std::shared_ptr<Bitmap> avatarBitmap_;
  std::map<std::string, std::shared_ptr<HeroCollisionSumLine>> sumLines_;
  std::vector<std::shared_ptr<HeroCollisionSumLine>> lineOrder_;
  int sumYpos_ = -LINE_OFFSET;
  std::shared_ptr<TweenGroup> effectTween_;
  std::shared_ptr<Shape> applyEffectLink_;
  std::shared_ptr<Shape> applyEffectMask_;
  std::shared_ptr<Timeline> applyEffectSequence_;
  int fromValue_ = 0;
  bool absorbApplied_ = false;
  DeferredSteps steps_{nullptr};
};

}  // namespace qv
