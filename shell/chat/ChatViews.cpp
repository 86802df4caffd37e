/*
 * Builds the pieces that chat windows share: a scrolling text view, an input line, the frame
 * around a small window's content, and texts that carry a player's name. The functions keep no
 * state between calls. toolWindowContent adds no scrolling of its own, so its second argument has
 * to come already wrapped, as textView and lightScroll return it.
 */
#include "shell/chat/ChatViews.h"

#include "assets/skins/ControlAssets.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/controls/TypeField.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<ScrollableLayout> ChatViews::textView(bool light) {
  TextPanel::Config text;
  if (light) text.descriptionColor = UiConfig::CONTROL_LABEL_DARK;
  auto panel = TextPanel::create(text);
  panel->descriptionField()->setName(kTextName);
  if (light) return lightScroll(panel);
  // Without light, both the text colour and the scroll bar stay at their Config defaults.
  ScrollableLayout::Config scroll;
  scroll.item = panel;
  return ScrollableLayout::create(scroll);
}

std::shared_ptr<ScrollableLayout> ChatViews::lightScroll(std::shared_ptr<Component> item) {
  ScrollableLayout::Config scroll;
  scroll.item = std::move(item);
  scroll.scrollBar = UiSkins::clip(ControlAssets::generalScrollerLight.skin());
  return ScrollableLayout::create(scroll);
}

std::shared_ptr<Component> ChatViews::toolWindowContent(std::shared_ptr<Component> titleRow,
                                                        std::shared_ptr<Component> scrolled) {
  const double m = UiConfig::WINDOW_CONTENT_MARGIN;
  Region::Config north{.type = "north"};
  // The title region is one margin taller than a filter row: a row of 30 with a margin of 5 would
  // give 35.
  north.height = UiConfig::PAGE_REGION_FILTER_HEIGHT() + m;
  north.item = std::move(titleRow);
  Panel::Config light;
  light.item = std::move(scrolled);
  Region::Config center{.type = "center"};
  center.item = ElasticLightRegion::create(light);
  RegionLayout::Config regions;
  regions.marginInside = m;
  regions.regions = {north, center};
  return RegionLayout::create(regions);
}

std::shared_ptr<TypeField> ChatViews::input(bool light) {
  TypeField::Config config;
  // The skin is a plain group: its input is a direct child.
  if (light)
    config.skin = std::dynamic_pointer_cast<DisplayObjectContainer>(
        UiSkins::instantiate(ControlAssets::typeFieldLightSimple.skin()));
  // The skin stays empty without light, and also when the clip is no container and the cast yields
  // null; hence the check before naming the drawing.
  auto field = TypeField::create(config);
  if (field->skin()) field->skin()->setName(kInputName);
  return field;
}

std::string ChatViews::named(const std::string& key, const std::string& name, const std::string& fallback) {
  // An empty text counts as a missing one. The name is appended directly, so the fallback brings
  // its own trailing space: "Chat with " and "Ann" give "Chat with Ann".
  std::string text = ClipUtil::languageText(key, 0, {Json(name)});
  return text.empty() ? fallback + name : text;
}

void ChatViews::showNamed(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                          const std::string& key, const std::string& name, const std::string& fallback) {
  if (auto field = SkinParts::find<TextField>(root, path)) field->setText(named(key, name, fallback));
}

}  // namespace qv
