/*
 * Measures a holder's content and draws it to a bitmap, with the mask off for the drawing.
 */
#include "ui/scroll/HolderSnapshot.h"

#include <cmath>

namespace qv {

// The extent runs from the origin to the far edges: a child from 10 to 110 gives a width of 110,
// not 100.
Rect HolderSnapshot::bounds(const DisplayObjectContainer& holder, const DisplayObject* leaveOut) {
  Rect united;
  for (const auto& child : holder.children())
    if (child.get() != leaveOut) united = united.united(child->getBounds(holder));
  if (united.isEmpty()) return {};
  return Rect::fromEdges(0, 0, united.right(), united.bottom());
}

std::shared_ptr<BitmapData> HolderSnapshot::take(DisplayObjectContainer& holder,
                                                 const std::shared_ptr<DisplayObject>& mask, double scale,
                                                 const DisplayObject* leaveOut) {
  Rect extent = bounds(holder, leaveOut);
  // Both null returns come before the mask is touched, so a failure leaves the holder as it was.
  if (extent.isEmpty()) return nullptr;
  // Clear, not the default white: the content is drawn over the panel behind it.
  auto snapshot = BitmapData::create(static_cast<int>(std::ceil(extent.right() * scale)),
                                     static_cast<int>(std::ceil(extent.bottom() * scale)), true, 0);
  if (!snapshot) return nullptr;
  // With the mask on, the picture would hold just the visible part and dragging would uncover
  // blanks.
  holder.setMask(nullptr);
  DrawOptions options;
  options.matrix = Matrix::scaling(scale, scale);
  snapshot->draw(holder, options);
  holder.setMask(mask);
  return snapshot;
}

}  // namespace qv
