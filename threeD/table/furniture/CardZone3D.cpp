/*
 * A list layout that announces changes of its slot count. applyMaxLength compares the new count
 * with the old, lets the base class apply it, then flies the signed difference with the zone's
 * label.
 */
#include "threeD/table/furniture/CardZone3D.h"

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "threeD/objects/FlyNumber3D.h"
#include "ui/base/UiConfig.h"

namespace qv {

std::shared_ptr<CardZone3D> CardZone3D::create(const Config& config) {
  auto zone = std::shared_ptr<CardZone3D>(new CardZone3D());
  zone->code_ = config.code;
  zone->applyConfig(config);
  return zone;
}

CardZone3D::~CardZone3D() = default;

std::string CardZone3D::slotLabel() const {
  auto lang = AppManager::managers().get<LangManager>();
  return lang ? lang->text(kSlotLabelKey, Json(code_)) : std::string();
}

Layout3D::Items CardZone3D::applyMaxLength(int count) {
  // Taken before the base call, while maxLength() is still the old count: going from 5 slots to 3
  // gives -2.
  const int difference = count - maxLength();
  Items beyond = ListLayout3D::applyMaxLength(count);
  // An unchanged count, or a zone that is on no layer, flies no number.
  if (difference != 0 && layer()) {
    FlyNumber3D::create({.target3D = shared_from_this(),
                         .num = double(difference),
                         .text = slotLabel(),
                         .color = double(kSlotChangeColour),
                         .font = kSlotChangeFont,
                         .size = double(UiConfig::GENERAL_FLY_TEXT_SIZE())})
        ->fly();
  }
  return beyond;
}

}  // namespace qv
