/*
 * Fades a black billboard by tweening the alpha of its own material, one fade at a time. Each call
 * to fade records the wanted end in faded_ and kills the tween before it, and the completion
 * handler sets the node's visibility from faded_.
 */
#include "threeD/table/furniture/FadeCover.h"

#include "core/app/AppManager.h"
#include "platform/gfx3d/Billboard.h"
#include "platform/gfx3d/Material.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperty.h"

namespace qv {

std::shared_ptr<FadeCover> FadeCover::create() {
  auto cover = std::shared_ptr<FadeCover>(new FadeCover());
  cover->setName(kName);
  cover->material_ = Material::colour(0x000000, 1);
  auto node = Billboard::create(cover->material_, kSide, kSide);
  node->setDrawBias(kDrawBias);
  cover->setNode(node);
  cover->setY(kY);
  cover->setZ(kZ);
  return cover;
}

FadeCover::~FadeCover() = default;

bool FadeCover::visible() const {
  return node_ && node_->visible();
}

std::shared_ptr<Animation> FadeCover::fade(bool out) {
  if (destroyed()) return nullptr;
  faded_ = out;
  if (tween_) tween_->kill();
  tween_.reset();
  if (!AppManager::settings().allow3DEffects) {
    node_->setVisible(faded_);
    return nullptr;
  }
  // An earlier fade-in may have hidden the node, so it must be shown before its alpha can be seen
  // to change.
  node_->setVisible(true);
  // The cover holds the tween and the tween holds this handler; a strong pointer here would tie
  // them in a cycle.
  std::weak_ptr<FadeCover> weak = std::static_pointer_cast<FadeCover>(shared_from_this());
  auto alpha = TweenProperty::accessor(material_, "alpha", &Material::alpha, &Material::setAlpha);
  tween_ = Tween::run({alpha.to(out ? 1 : 0)}, {.duration = kFadeSeconds, .onComplete = [weak] {
                                                  auto cover = weak.lock();
                                                  if (cover && !cover->destroyed())
                                                    cover->node_->setVisible(cover->faded_);
                                                }});
  // Shared with the caller, so a later fade can kill the animation it waits for.
  return tween_;
}

void FadeCover::destroy() {
  if (destroyed()) return;
  auto keep = shared_from_this();
  if (material_) material_->dispose();
  if (tween_) tween_->kill();
  BaseObject::destroy();
}

}  // namespace qv
