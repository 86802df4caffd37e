#include "hud/result/ResultWindowFit.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace qv {

namespace {
constexpr double kRegionPadding = 8;  // below the table's last row, inside the region

// A text with nothing to say (a score or a favour the result has not) takes no room.
bool emptyText(const DisplayObject& part) {
  auto text = dynamic_cast<const TextField*>(&part);
  return text && text->text().empty();
}
}  // namespace

void ResultWindowFit::fit(DisplayObjectContainer& skin, const std::shared_ptr<DisplayObject>& region,
                          const std::shared_ptr<DisplayObject>& ok, double neededRegionHeight) {
  if (skin.numChildren() < 2) return;
  const auto frame = skin.getChildAt(0);
  const auto& parts = skin.children();
  auto bottomOf = [&](bool withOk) {
    double bottom = 0;
    for (const auto& part : parts)
      if (part && part != frame && part->visible() && (withOk || part != ok) && !emptyText(*part))
        bottom = std::max(bottom, part->y() + part->height());
    return bottom;
  };
  const double margin = frame->height() - bottomOf(true);

  // The region's spare height, and everything under it moved up by as much.
  if (region && neededRegionHeight > 0 && region->parent().get() == &skin) {
    const double spare = region->height() - (neededRegionHeight + kRegionPadding);
    if (spare > 0) {
      const double below = region->y() + region->height() - 1;
      for (const auto& part : parts)
        if (part && part != frame && part != region && part->y() >= below) part->setY(part->y() - spare);
      region->setHeight(region->height() - spare);
    }
  }
  // OK right under the last of the rest.
  if (ok && ok->parent().get() == &skin) {
    const double under = bottomOf(false) + kGapAboveOk;
    if (under < ok->y()) ok->setY(under);
  }
  const double height = bottomOf(true) + std::max(0.0, margin);
  if (height < frame->height()) frame->setHeight(height);
}

}  // namespace qv
