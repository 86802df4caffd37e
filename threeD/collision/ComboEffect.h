#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/section/NamedRegistry.h"
#include "platform/display/Point.h"
#include "platform/loop/TimerHandle.h"
#include "platform/tween/TweenProperty.h"
#include "threeD/collision/AttributeEntry.h"

namespace qv {

class Bitmap;
class Combo;
class DisplayObject;
class DisplayObjectContainer;
class Shape;
class TweenGroup;

// One combo on the collision display: its cards glow in the variant's colour, link spots and
// links join them, its name floats up, its values are routed into the sum lines. It glows for
// 2 s, fades for 1 s and hands on to the next combo once all its tweens have ended.
class ComboEffect : public std::enable_shared_from_this<ComboEffect> {
 public:
  struct Config {
    Json combo;
    std::map<std::string, std::shared_ptr<DisplayObject>> cardSprites;  // uid to face sprite
    AvatarPair heroAvatars;
    std::shared_ptr<DisplayObjectContainer> layer;
    std::shared_ptr<ComboEffect> renderAfter;
    std::function<void()> onClose;
    double stageHeight = 0;  // a combo whose first card is above the middle is the opponent's
  };
  using Registry = NamedRegistry<ComboEffect, Config>;
  static constexpr const char* kPrefix = "quarvyn.effect.combo.";

  static constexpr double kGlowMs = 2000;
  static constexpr double kFadeInSeconds = 0.5;
  static constexpr double kFadeOutSeconds = 1;
  static constexpr double kTextSeconds = 4;
  static constexpr int kCardPadding = 8;
  static constexpr double kMinLinkGap = 60;
  static constexpr double kIconDrift = 30;
  static constexpr int kMaxIcons = 99;

  // The variant by its class name; none for a name that is not registered.
  static std::shared_ptr<ComboEffect> byName(const std::string& name, const Config& config);
  template <class T>
  static void registerVariant() {
    Registry::add(std::string(kPrefix) + T::kName, [](const Config& config) { return T::create(config); });
  }

  virtual ~ComboEffect();

  void render();
  // Once: takes everything off the layer; an effect disposed before it closed never hands on.
  void dispose();

  std::function<void()> onClose;
  std::uint32_t glowColor() const { return glowColor_; }
  bool scaleLink() const { return scaleLink_; }
  bool rendered() const { return rendered_; }
  bool destroyed() const { return destroyed_; }
  const std::vector<std::shared_ptr<Shape>>& spots() const { return spots_; }
  const std::vector<std::shared_ptr<Shape>>& links() const { return links_; }
  const std::vector<std::shared_ptr<DisplayObject>>& pickedCards() const { return sorted_; }
  // The combo's attribute icons in one bitmap; none without an icon.
  const std::shared_ptr<Bitmap>& icons() const { return icons_; }

 protected:
  // The variant's look: colour, and whether links stretch over a wide gap.
  ComboEffect(const Config& config, std::uint32_t glowColor, bool scaleLink);
  void start();

 private:
  void close();
  void placeLinks(double y);
  // The middle of the card span, at the first card's middle height.
  Point spanCentre() const;
  void showName();
  void showIcons();
  void routeValues();
  TweenProperty glowAlpha(const std::shared_ptr<DisplayObject>& sprite) const;
  std::shared_ptr<Shape> spotAt(double x, double y) const;
  std::shared_ptr<Shape> linkBetween(double x1, double x2, double y) const;

  Config config_;
  std::shared_ptr<Combo> record_;
  std::uint32_t glowColor_ = 0;
  bool scaleLink_ = true;
  std::vector<std::shared_ptr<DisplayObject>> sorted_;
  std::vector<std::shared_ptr<Shape>> spots_;
  std::vector<std::shared_ptr<Shape>> links_;
  std::shared_ptr<Bitmap> icons_;
  std::shared_ptr<TweenGroup> tween_;
  TimerHandle timer_;
  bool rendered_ = false;
  bool closing_ = false;
  bool destroyed_ = false;
};

}  // namespace qv
