/*
 * Shows a number as a billboard that rises and fades out. build() looks up a texture by the fields
 * that shape the text and draws it only on a miss; each number gets its own material over the
 * shared texture. fly() needs a layer, taken from the target or set by the caller, and when its
 * tween completes the number leaves the layer and destroys itself.
 */
#include "threeD/objects/FlyNumber3D.h"

#include <glm/glm.hpp>
#include <map>

#include "platform/display/Bitmap.h"
#include "platform/gfx3d/Billboard.h"
#include "platform/gfx3d/Material.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "threeD/mesh/SpriteTexture.h"
#include "threeD/objects/NodeTween.h"
#include "threeD/render/RenderLayer.h"
#include "ui/effects/FlyNumber.h"

namespace qv {

namespace {

struct Caches {
  std::map<std::string, std::shared_ptr<SpriteTexture>> textures;
  std::map<std::string, glm::vec2> sizes;
};

Caches& caches() {
  static Caches shared;
  return shared;
}

// The length prefix keeps neighbouring fields apart: "a" and "bc" give 1:a2:bc, while "ab" and "c"
// give 2:ab1:c. Plain joining would make both abc.
void appendField(std::string& key, const std::string& value) {
  key += std::to_string(value.size());
  key += ':';
  key += value;
}

}  // namespace

std::string FlyNumber3D::lookKey(const Config& config) {
  std::string key;
  appendField(key, config.font);
  // A dash stands for no colour, so it can't be confused with colour 0, which is written as "0".
  appendField(key, config.color ? std::to_string(*config.color) : std::string("-"));
  appendField(key, config.text);
  appendField(key, FlyNumber::numberText(config.num, {}));
  appendField(key, std::to_string(config.size));
  appendField(key, config.bold ? "bold" : "normal");
  return key;
}

// The sizes stay; drawing the same key again overwrites its size.
void FlyNumber3D::clearTextureCache() {
  for (auto& [key, texture] : caches().textures)
    if (texture) texture->dispose();
  caches().textures.clear();
}

std::size_t FlyNumber3D::cachedTextureCount() {
  return caches().textures.size();
}

std::shared_ptr<FlyNumber3D> FlyNumber3D::create(const Config& config) {
  auto number = std::shared_ptr<FlyNumber3D>(new FlyNumber3D());
  number->build(config);
  return number;
}

FlyNumber3D::~FlyNumber3D() = default;

void FlyNumber3D::build(const Config& config) {
  if (config.target3D) {
    target3D_ = config.target3D;
    setLayer(config.target3D->layer());
  }
  if (config.duration != 0) duration_ = config.duration;
  const std::string key = lookKey(config);
  auto& cache = caches();
  // A reference into the map, so assigning it below fills the cache. If drawing yields nothing the
  // entry stays null, and the next number with this key tries again.
  auto& texture = cache.textures[key];
  if (!texture) {
    flyNumber_ = FlyNumber::create({{.text = config.text,
                                     .color = config.color,
                                     .bold = config.bold,
                                     .font = config.font,
                                     .size = config.size},
                                    config.num});
    const auto& bitmap = flyNumber_->textFldBitmap();
    if (bitmap && bitmap->bitmapData()) {
      const auto& picture = *bitmap->bitmapData();
      texture = SpriteTexture::fromBitmap(picture, 1, false);
      // Sized from the picture, not the square texture, to keep the text's proportions: a 100 by
      // 40 picture is stretched over a 128 square, and the billboard's shape undoes that.
      cache.sizes[key] = billboardSize(picture.width(), picture.height());
    }
  }
  const glm::vec2 size = cache.sizes.count(key) ? cache.sizes[key] : glm::vec2(0);
  // Fading changes the material's alpha, so a material shared like the texture would fade every
  // number with the same look.
  material_ = Material::create({.texture = texture ? texture->texture() : nullptr, .transparent = true});
  auto node = Billboard::create(material_, size.x, size.y);
  node->setDrawBias(kDrawBias);
  setNode(node);
}

std::shared_ptr<Billboard> FlyNumber3D::billboard() const {
  return std::dynamic_pointer_cast<Billboard>(node_);
}

void FlyNumber3D::fly() {
  auto layer = this->layer();
  if (!layer || destroyed()) return;
  auto self = std::static_pointer_cast<FlyNumber3D>(shared_from_this());
  layer->add(self);
  // If the target is gone, the number flies from its own current pose.
  if (auto target = target3D_.lock()) {
    setX(target->x());
    setY(target->y() + kStartHeight);
    setZ(target->z());
  }
  tween_ = TweenGroup::create();
  const Tween::Config config{.duration = double(duration_), .ease = Ease::linear};
  tween_->to({TweenProperty::accessor(material_, "alpha", &Material::alpha, &Material::setAlpha).to(0)},
             config);
  // The rise is relative to the node's height, so the start position must be set before this. It
  // moves the node alone; y() keeps the starting value.
  tween_->to({NodeTween::position(node_, 1).by(kRise)}, config);
  // The number owns the tween, so a strong pointer in its callback would be a cycle.
  std::weak_ptr<FlyNumber3D> weak = self;
  tween_->setOnComplete([weak] {
    auto number = weak.lock();
    if (!number || number->destroyed()) return;
    if (auto layer = number->layer()) layer->remove(number);
    number->destroy();
  });
}

void FlyNumber3D::destroy() {
  if (destroyed()) return;
  // Leaving the layer may release the last reference, and the members are still needed after that.
  auto keep = shared_from_this();
  target3D_.reset();
  if (material_) material_->dispose();
  if (flyNumber_) flyNumber_->destory();
  flyNumber_.reset();
  // Stops the tween's hold on the node before the base class disposes it.
  if (tween_) tween_->dispose();
  BaseObject::destroy();
}

}  // namespace qv
