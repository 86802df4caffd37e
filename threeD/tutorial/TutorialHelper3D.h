#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/event/Subscription.h"
#include "threeD/objects/BaseObject.h"

namespace qv {

class Geometry;
class Material;
class RenderLayer;
class SpriteTexture;
class Timeline;
class TweenGroup;

// The click pointer of the tutorial battle: a captioned finger standing over a table object,
// bobbing up and down. It is made hidden (on no layer), aimed with lockTarget, and shown or hidden
// with a fade; once hidden it leaves its layer. While shown it follows its target, so a card that
// still glides into its row is pointed at where it is, not where it was when the lesson began.
class TutorialHelper3D : public BaseObject {
 public:
  struct Config : BaseObject::Config {
    std::shared_ptr<RenderLayer> helperLayer;
  };
  static constexpr double kDrawBias = 1'000'000;
  static constexpr double kHiddenAlpha = 0.01;
  static constexpr double kShownAlpha = 0.99;
  static constexpr double kFadeSeconds = 0.5;
  static constexpr double kStepSeconds = 0.75;

  static std::shared_ptr<TutorialHelper3D> create(const Config& config);
  ~TutorialHelper3D() override;

  // The finger picture with the caption asking for a click (desktop) or a tap, kept for the run.
  static const std::shared_ptr<SpriteTexture>& fingerTexture();
  // 1.5 card widths wide and 2 high, shared by every pointer.
  static const std::shared_ptr<Geometry>& helperGeometry();

  // Aims at the object's tutorial anchor; an object without one leaves the pointer where it was.
  void lockTarget(const std::shared_ptr<AbstractObject>& object);
  // Aims again when the target's anchor has moved since the last aim (each frame while shown).
  void followTarget();
  void doLayout() { show(); }
  void show();
  void hide();
  void destroy() override;

  bool shown() const;
  // Shown and not fading out: what a player sees it point at.
  bool pointing() const;
  // The object last aimed at, while it exists.
  std::shared_ptr<AbstractObject> target() const { return target_.lock(); }
  // Where on the screen the pointer presses (its anchor on the target, as drawn).
  std::optional<Point> pressPoint() const {
    return anchor_ ? convert3Dto2Dcoordinates(*anchor_) : std::nullopt;
  }
  bool looping() const;
  const std::shared_ptr<Material>& helperMaterial() const { return helperMaterial_; }
  const std::shared_ptr<Timeline>& helperSequence() const { return helperSequence_; }

 protected:
  TutorialHelper3D() = default;
  void init(const Config& config, const std::shared_ptr<SpriteTexture>& texture);
  // Builds the motion loop for the anchor.
  virtual void initAnimation(glm::vec3 anchor);
  virtual void hideAnimation();
  void startAnimation();
  void stopAnimation();
  void replaceLoop(std::shared_ptr<Timeline> loop);
  void onHide();
  // A caption's finger picture, drawn once per caption key.
  static std::shared_ptr<SpriteTexture> makeFinger(const std::string& captionKey);

  std::shared_ptr<Material> helperMaterial_;
  std::shared_ptr<TweenGroup> helperTween_;
  std::shared_ptr<Timeline> helperSequence_;
  std::weak_ptr<RenderLayer> helperLayer_;
  std::optional<glm::vec3> anchor_;
  std::weak_ptr<AbstractObject> target_;
  Subscription following_;
  bool hiding_ = false;
};

}  // namespace qv
