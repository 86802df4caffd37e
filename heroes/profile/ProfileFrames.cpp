/*
 * Builds the layout pieces of the profile pages as stateless factories. region() is the base the
 * others share: tab() and framed() stack its regions from north to south, with the center left
 * without a size of its own. buttonRow() lines up buttons such as those button() makes, and its
 * result can go into tab() as the bottom region.
 */
#include "heroes/profile/ProfileFrames.h"

#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/button/WindowButton.h"
#include "ui/button/WindowButtonSmall.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/HeaderPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

Region::Config ProfileFrames::region(const std::string& type, std::optional<double> width,
                                     std::optional<double> height, std::shared_ptr<Component> item) {
  Region::Config config;
  config.type = type;
  // A size that isn't given leaves the region's default untouched, which is how the center regions
  // are made.
  if (width) config.width = Size(*width);
  if (height) config.height = Size(*height);
  // A null item becomes an empty component, so a region always has something to hold.
  config.item = item ? std::move(item) : Component::create();
  return config;
}

std::shared_ptr<WindowHeader> ProfileFrames::header(const std::string& title,
                                                    const std::string& description) {
  WindowHeader::Config config;
  config.header = title;
  config.description = description;
  return WindowHeader::create(config);
}

std::shared_ptr<Component> ProfileFrames::tab(std::shared_ptr<Component> header,
                                              std::shared_ptr<Component> content,
                                              std::shared_ptr<Component> buttons) {
  RegionLayout::Config layout;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  layout.regions.push_back(region("north", {}, UiConfig::PAGE_REGION_HEADER_HEIGHT, std::move(header)));
  // Tested here because region() would turn a null into an empty component and still reserve the
  // height of the button row.
  if (buttons)
    layout.regions.push_back(region("south", {}, UiConfig::PAGE_REGION_BUTTONS_HEIGHT, std::move(buttons)));
  layout.regions.push_back(region("center", {}, {}, std::move(content)));
  return RegionLayout::create(layout);
}

std::shared_ptr<Component> ProfileFrames::framed(std::shared_ptr<Component> item,
                                                 const std::string& captionKey, bool dark) {
  Panel::Config frame;
  frame.item = std::move(item);
  std::shared_ptr<Component> body =
      dark ? ElasticCrudeRegion::create(frame) : ElasticLightRegion::create(frame);
  // Without a caption the frame itself is returned, with no surrounding layout. With one, the
  // frame becomes the center below a caption bar 34 high and a gap of 4.
  if (captionKey.empty()) return body;
  RegionLayout::Config layout;
  layout.marginInside = 4;
  HeaderPanel::Config caption;
  caption.header = ClipUtil::languageText(captionKey);
  layout.regions.push_back(region("north", {}, kCaptionHeight, HeaderPanel::create(caption)));
  layout.regions.push_back(region("center", {}, {}, body));
  return RegionLayout::create(layout);
}

std::shared_ptr<Component> ProfileFrames::buttonRow(const std::vector<std::shared_ptr<Button>>& buttons) {
  ListLayout::Config row;
  row.horizontal = true;
  row.middle = true;
  row.center = true;
  row.marginInside = UiConfig::PAGE_REGION_BUTTONS_SPACING * 2;
  for (const auto& button : buttons)
    if (button) row.items.push_back(button);
  return ListLayout::create(row);
}

std::shared_ptr<Button> ProfileFrames::button(const std::string& name, const std::string& labelKey,
                                              std::function<void()> click, bool small) {
  Button::Config config;
  config.label = ClipUtil::languageText(labelKey);
  // Wraps the caller's handler: the sound plays first, whatever arguments the button passes are
  // dropped, and an empty handler leaves just the sound.
  config.click = [click = std::move(click)](auto&&...) {
    UiContext::current().playClickSound();
    if (click) click();
  };
  std::shared_ptr<Button> made;
  if (small) {
    made = WindowButtonSmall::create(config);
  } else {
    made = WindowButton::create(config);
  }
  // The name goes on the button's graphic, not on the component, so a button without a graphic
  // stays unnamed.
  if (made->graphic()) made->graphic()->setName(name);
  return made;
}

}  // namespace qv
