/*
 * Moves the fill to the track's x and scales it by the clamped progress: 0.25 shows a quarter of
 * its width, 1.3 the full width.
 */
#include "game/hero/ExperienceBar.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "ui/skin/SkinParts.h"

namespace qv {

void ExperienceBar::show(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                         double progress) {
  auto track = SkinParts::findObject(root, path + ".track");
  auto fill = SkinParts::findObject(root, path + ".fill");
  if (!track || !fill) return;
  const double shown = std::clamp(progress, 0.0, 1.0);
  fill->setX(track->x());
  fill->setScaleX(shown);
}

}  // namespace qv
