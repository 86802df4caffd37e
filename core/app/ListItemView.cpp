/*
 * Places a named item of a named list against the part of the stage its masks leave visible.
 * look() takes the frontmost showing list, searches beneath it for the item, brings both bounds
 * and masks into stage coordinates and lets placeOf() compare them. A failed search returns early,
 * with the place telling which step failed.
 */
#include "core/app/ListItemView.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DisplayQuery.h"
#include "platform/display/Stage.h"

namespace qv {

namespace {

constexpr double kSlack = 1;  // a unit of rounding at either edge still counts as in view

// Searches depth first, parent before children. A hidden or fully transparent object rules out its
// whole subtree.
DisplayObjectPtr findShowing(const DisplayObjectPtr& object, std::string_view name) {
  if (!object->visible() || !(object->alpha() > 0)) return nullptr;
  if (object->name() == name) return object;
  for (const auto& child : object->displayedChildren())
    if (auto found = findShowing(child, name)) return found;
  return nullptr;
}

// The stage less whatever the masks above the object cut away.
Rect viewOf(const Stage& stage, const DisplayObject& object) {
  Rect view{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  const Matrix toStage = stage.concatenatedMatrix().inverted();
  // Starts at the object itself, so its own mask narrows the view too.
  for (const DisplayObject* at = &object; at; at = at->parentObject())
    if (const auto& mask = at->mask())
      view = view.intersection(
          mask->boundsThrough(at->maskToLocal().concat(at->concatenatedMatrix()).concat(toStage)));
  return view;
}

ListItemView::Place along(double start, double end, double viewStart, double viewEnd) {
  const bool larger = end - start > viewEnd - viewStart;
  // Such an item can never fit, so the view's middle decides: against a view of 0 to 100, -50 to
  // 120 is Within and -150 to 40 is Before.
  if (larger) {
    const double middle = (viewStart + viewEnd) / 2;
    if (end < middle) return ListItemView::Place::Before;
    if (start > middle) return ListItemView::Place::After;
    return ListItemView::Place::Within;
  }
  if (start < viewStart - kSlack) return ListItemView::Place::Before;
  if (end > viewEnd + kSlack) return ListItemView::Place::After;
  return ListItemView::Place::Within;
}

}  // namespace

ListItemView::Place ListItemView::placeOf(const Rect& item, const Rect& view) {
  // With everything masked away there are no edges to compare.
  if (view.isEmpty()) return Place::After;
  const Place vertical = along(item.top(), item.bottom(), view.top(), view.bottom());
  if (vertical != Place::Within) return vertical;
  return along(item.left(), item.right(), view.left(), view.right());
}

ListItemView::Look ListItemView::look(const Stage& stage, std::string_view list, std::string_view item) {
  Look look;
  look.list = DisplayQuery::frontmostShowing(stage, list).object;
  if (!look.list) return look;
  auto found = findShowing(look.list, item);
  if (!found) {
    look.place = Place::NoItem;
    return look;
  }
  look.item = found->getBounds(stage);
  look.view = viewOf(stage, *found);
  for (auto at = found; at && !look.viewer; at = at->parent())
    if (at->mask()) look.viewer = at;
  look.place = placeOf(look.item, look.view);
  return look;
}

}  // namespace qv
