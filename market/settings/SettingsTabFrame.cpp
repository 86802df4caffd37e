/*
 * Turns the plain fields of a settings tab into a laid-out component: a header region, a centre
 * with one or two framed columns, and a button row when there are buttons. The file's local
 * helpers each wrap one piece, and build puts the pieces together.
 */
#include "market/settings/SettingsTabFrame.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/button/Button.h"
#include "ui/button/WindowButton.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/layout/ListLayout.h"
#include "ui/layout/RegionAt.h"
#include "ui/layout/RegionLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// The name is optional: "language" gives the title the name "languageHeader", and an empty one
// leaves it unnamed.
std::shared_ptr<Component> header(const std::string& key, const std::string& name = {}) {
  WindowHeader::Config config;
  config.header = ClipUtil::languageText(key);
  auto made = WindowHeader::create(config);
  if (!name.empty() && made->headerField()) made->headerField()->setName(name + "Header");
  return made;
}

Region::Config region(const char* type, Size width, Size height, std::shared_ptr<Component> item) {
  return regionAt(type, width, height, std::move(item));
}

// Two parts side by side, the left one half the width.
std::shared_ptr<Component> halves(std::shared_ptr<Component> left, std::shared_ptr<Component> right) {
  // Only the west region gets a width; the centre one has none set and takes what is left.
  RegionLayout::Config layout;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  layout.regions = {region("west", Size("50%"), {}, std::move(left)),
                    region("center", {}, {}, std::move(right))};
  return RegionLayout::create(layout);
}

// The items go into a list, the list into a scroller if asked for, and the result into the frame,
// so the frame stays still while its content scrolls.
std::shared_ptr<Component> column(const std::vector<std::shared_ptr<Component>>& items, bool scroll) {
  ListLayout::Config list;
  list.marginInside = SettingsTabFrame::kControlGap;
  for (const auto& item : items) list.items.push_back(item);
  std::shared_ptr<Component> content = ListLayout::create(list);
  if (scroll) {
    ScrollableLayout::Config scroller;
    scroller.item = content;
    content = ScrollableLayout::create(scroller);
  }
  Panel::Config frame;
  frame.item = content;
  return ElasticCrudeRegion::create(frame);
}
}  // namespace

std::shared_ptr<Button> SettingsTabFrame::button(const std::string& name, const std::string& labelKey,
                                                 std::function<void()> click) {
  Button::Config config;
  config.label = ClipUtil::languageText(labelKey);
  // The sound plays even when no click action was given. The generic parameter list lets the
  // action ignore whatever arguments the button passes.
  config.click = [click = std::move(click)](auto&&...) {
    UiContext::current().playClickSound();
    if (click) click();
  };
  auto made = WindowButton::create(config);
  if (made->graphic()) made->graphic()->setName(name);
  return made;
}

bool SettingsTabFrame::singleHeaderOnly() {
  const auto& device = UiContext::current().device();
  return device.isMobile() || device.isLowRes();
}

std::shared_ptr<Component> SettingsTabFrame::build() const {
  std::vector<Region::Config> regions;
  // A tab without a right header is treated as single on every screen, so it must fill
  // singleHeader; its leftHeader is then not read.
  const bool single = singleHeaderOnly() || rightHeader.empty();
  regions.push_back(
      region("north", {}, UiConfig::PAGE_REGION_HEADER_HEIGHT,
             single ? header(singleHeader, name) : halves(header(leftHeader, name), header(rightHeader))));
  // Without buttons there is no south region at all, so no empty strip is reserved.
  if (!buttons.empty()) {
    ListLayout::Config row;
    row.horizontal = true;
    row.middle = true;
    row.center = true;
    row.marginInside = kButtonGap;
    for (const auto& button : buttons) row.items.push_back(button);
    regions.push_back(region("south", {}, UiConfig::PAGE_REGION_BUTTONS_HEIGHT, ListLayout::create(row)));
  }
  // The number of columns depends on the right list alone, not on the header choice, so a phone
  // can show one header above two columns. The right column never scrolls.
  auto columns =
      right.empty() ? column(left, scrollLeft) : halves(column(left, scrollLeft), column(right, false));
  regions.push_back(region("center", {}, {}, std::move(columns)));
  RegionLayout::Config layout;
  layout.marginInside = UiConfig::WINDOW_CONTENT_MARGIN;
  layout.regions = regions;
  return RegionLayout::create(layout);
}

}  // namespace qv
