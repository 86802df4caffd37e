/*
 * Fills a skin clip with one skill's texts when the row is configured, then refits those texts
 * whenever the row is sized. Text parts are looked up by path in the graphic at each use and
 * skipped when the skin lacks them, so the clip has to be set before anything is written. Sizing
 * depends on order: the name gets its width, the attribute lines go under it, and the row's height
 * is read last.
 */
#include "heroes/popups/HeroInfoPopupSkill.h"

#include "game/reference/HeroSkill.h"
#include "game/reference/HeroSkillAttribute.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<HeroInfoPopupSkill> HeroInfoPopupSkill::create(const Config& config) {
  return make<HeroInfoPopupSkill>(config);
}

std::string HeroInfoPopupSkill::attributeLines(const HeroSkill& skill) {
  std::string lines;
  for (const auto& attribute : skill.attributes)
    if (attribute) lines += attribute->name + ": " + std::to_string(attribute->value) + "\n";
  return lines;
}

std::string HeroInfoPopupSkill::text(const std::string& path) const {
  auto field = SkinParts::find<TextField>(graphic(), path);
  return field ? field->text() : std::string();
}

void HeroInfoPopupSkill::configure(const Config& config) {
  setGraphic(UiSkins::clip(kSkin));
  Panel::configure(config);
  // A record given by the caller wins over raw data. Data that is not an object becomes an empty
  // one, so skill_ is set either way and the lines below read it unchecked.
  skill_ = config.skill ? config.skill
                        : std::make_shared<HeroSkill>(config.skillData.is_object() ? config.skillData
                                                                                   : Json::object());
  if (auto name = SkinParts::find<TextField>(graphic(), "skillName"))
    ClipUtil::applyText(*name, skill_->name,
                        {.size = double(UiConfig::GENERAL_TEXT_HEADER_SIZE()), .autoSize = true});
  if (auto level = SkinParts::find<TextField>(graphic(), "skillIcon.level"))
    ClipUtil::applyText(*level, std::to_string(skill_->level));
  if (auto lines = SkinParts::find<TextField>(graphic(), "skillAttributes"))
    ClipUtil::applyText(*lines, attributeLines(*skill_),
                        {.size = double(UiConfig::GENERAL_TEXT_SIZE()), .autoSize = true, .multiline = true});
}

void HeroInfoPopupSkill::doSize() {
  Panel::doSize();
  auto name = SkinParts::find<TextField>(graphic(), "skillName");
  auto lines = SkinParts::find<TextField>(graphic(), "skillAttributes");
  const double width = Component::width();
  // The name runs to the row's right edge: at x 60 in a row 300 wide it gets 240. A row no wider
  // than that x leaves the field as it is, since the result would be zero or negative.
  if (name && width > name->x()) name->setWidth(width - name->x());
  if (name && lines) {
    lines->setY(name->y() + name->height());
    if (width > lines->x()) lines->setWidth(width - lines->x());
  }
  // Taken after both texts have moved, so the height covers the attribute lines where they now
  // end.
  if (graphic()) setHeight(graphic()->height());
}

void HeroInfoPopupSkill::teardown() {
  skill_.reset();
  Panel::teardown();
}

}  // namespace qv
