#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "threeD/objects/AbstractObject.h"

namespace qv {

class BitmapTexture;
class Mesh;
class Pointer3DEvent;
class SwipeInteraction;
class Timer;

// A table object whose node is a mesh, moved at once by its pose setters, with the table's pointer
// reactions: click, down, up, rollover, rollout, longhover (after 750 ms over it) and swipe.
// Calling a reaction with a function binds it (and turns the node's pointer input on); calling it
// without one fires what is bound, with the object.
class BaseObject : public AbstractObject {
 public:
  using Reaction = std::function<void(const std::shared_ptr<BaseObject>&)>;
  struct Config : AbstractObject::Config {
    Reaction click, down, up, longhover, rollout, rollover, swipe;
  };
  static constexpr double kLongHoverMs = 750;

  static std::shared_ptr<BaseObject> create(const Config& config, std::shared_ptr<SceneNode> node);
  ~BaseObject() override;

  std::shared_ptr<Mesh> object3d() const;
  // The image library's square texture of a content picture at the scale (its cache owns it),
  // packed on upload where it is opaque.
  static std::shared_ptr<BitmapTexture> getTexture(const std::string& path, double scale = 1);
  bool isDown() const { return isDown_; }
  bool mouseEventsSet() const { return mouseEventsSet_; }

  void click(Reaction fn);
  void click() { fire(kClick); }
  void down(Reaction fn);
  void down() { fire(kDown); }
  void up(Reaction fn);
  void up() { fire(kUp); }
  void rollover(Reaction fn);
  void rollover() { fire(kRollover); }
  void rollout(Reaction fn);
  void rollout() { fire(kRollout); }
  void longhover(Reaction fn);
  void longhover() { fire(kLonghover); }
  void swipe(Reaction fn);
  void swipe();
  // Unbinds every reaction; pointer input stays on.
  virtual void removeCallbacks();

  void setX(double value) override;
  void setY(double value) override;
  void setZ(double value) override;
  void setRotationX(double value) override;
  void setRotationY(double value) override;
  void setRotationZ(double value) override;

  void destroy() override;

  const std::shared_ptr<SwipeInteraction>& swipeManager() const { return swipeManager_; }

 protected:
  static constexpr const char* kClick = "click";
  static constexpr const char* kDown = "down";
  static constexpr const char* kUp = "up";
  static constexpr const char* kRollover = "rollover";
  static constexpr const char* kRollout = "rollout";
  static constexpr const char* kLonghover = "longhover";

  BaseObject();
  void applyConfig(const Config& config);
  // Puts the node in place and makes it the object's; the pose goes onto it.
  void setNode(std::shared_ptr<SceneNode> node);
  // Whether the pose setters move the node (an animated object moves it on align instead).
  virtual bool posesNode() const { return true; }

 private:
  void bind(const char* name, Reaction fn);
  void fire(const char* name);
  void setMouseEvents();
  void onPress(const Pointer3DEvent& event);
  void onClick();
  void onOver();
  void onOut();
  void moveNode();

  bool mouseEventsSet_ = false;
  bool isDown_ = false;
  std::unique_ptr<Timer> hoverTimer_;
  std::shared_ptr<SwipeInteraction> swipeManager_;
  std::vector<Subscription> pointer_;
  Subscription hoverDone_;
};

}  // namespace qv
