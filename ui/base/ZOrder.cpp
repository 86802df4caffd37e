/*
 * Re-stacks the tracked visuals of a display layer by their zOrder, exchanging child slots among
 * those visuals only. Each layer has its own tracked list in one process-wide map; track() and
 * loose() change the list and then run order(). A later change of a visual's zOrder shows only
 * after one of these three runs again. bandAbove() gives WindowIndex the ceiling that an index
 * must stay under.
 */
#include "ui/base/ZOrder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/lifetime/LiveList.h"
#include "ui/visual/Visual.h"

namespace qv {

namespace {

struct Tracked {
  std::weak_ptr<DisplayObjectContainer> layer;
  LiveList<Visual> visuals;  // in the order they were tracked
};

// Keyed by the layer's address; entries whose layer has gone are dropped on the next use.
std::map<const DisplayObjectContainer*, Tracked>& trackedLayers() {
  static std::map<const DisplayObjectContainer*, Tracked> layers;
  return layers;
}

Tracked* find(const DisplayObjectContainer& layer) {
  auto& layers = trackedLayers();
  // Expired entries go before the lookup: a new layer can be allocated at the address of one that
  // has gone and would otherwise inherit its list.
  std::erase_if(layers, [](const auto& entry) { return entry.second.layer.expired(); });
  auto it = layers.find(&layer);
  return it == layers.end() ? nullptr : &it->second;
}

}  // namespace

void ZOrder::track(const std::shared_ptr<DisplayObjectContainer>& layer,
                   const std::shared_ptr<Visual>& visual) {
  if (!layer || !visual) return;
  Tracked* entry = find(*layer);
  if (!entry) entry = &(trackedLayers()[layer.get()] = Tracked{layer, {}});
  entry->visuals.addOnce(visual);
  order(layer);
}

void ZOrder::loose(const std::shared_ptr<DisplayObjectContainer>& layer, const Visual& visual) {
  if (!layer) return;
  if (Tracked* entry = find(*layer))
    entry->visuals.removeIf([&](const auto& tracked) { return tracked.get() == &visual; });
  order(layer);
}

bool ZOrder::isTracked(const DisplayObjectContainer& layer, const Visual& visual) {
  Tracked* entry = find(layer);
  return entry && entry->visuals.contains(&visual);
}

void ZOrder::order(const std::shared_ptr<DisplayObjectContainer>& layer) {
  if (!layer) return;
  Tracked* entry = find(*layer);
  if (!entry) return;

  // The tracked visuals on the layer, sorted by band, ties by their present stacking order.
  struct Placed {
    std::shared_ptr<DisplayObject> shown;
    int index;
    double key;
  };
  std::vector<Placed> placed;
  for (const auto& visual : entry->visuals.items()) {
    auto shown = visual->zOrderVisual();
    // A visual with nothing to show, or one shown under another parent, stays tracked but sits out
    // this pass.
    if (!shown || shown->parentObject() != layer.get()) continue;
    int index = layer->getChildIndex(*shown);
    // The child index breaks ties as a fraction: two visuals of zOrder 400 at children 3 and 7 get
    // the keys 400.003 and 400.007. The fraction stays below 1 for child indices under 1000.
    placed.push_back({shown, index, visual->zOrder() + index / 1000.0});
  }
  std::vector<int> slots;
  for (const auto& p : placed) slots.push_back(p.index);
  std::sort(slots.begin(), slots.end());
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.key < b.key; });
  // They take the slots they already hold, lowest key lowest: every exchange is between two
  // tracked visuals, so untracked children stay exactly where they are.
  for (std::size_t k = 0; k < placed.size(); ++k) {
    // The occupant is read anew because earlier exchanges move visuals. With keys 500, 400 and 300
    // in slots 2, 5 and 6, the first pass swaps the outer two and the remaining passes find
    // everything in place.
    auto occupant = layer->getChildAt(slots[k]);
    if (occupant != placed[k].shown) layer->swapChildren(occupant, placed[k].shown);
  }
}

void ZOrder::resetForTesting() {
  trackedLayers().clear();
  WindowIndex::resetForTesting();
}

int ZOrder::bandAbove(int value) {
  // Must stay in ascending order, since the loop returns the first band greater than the value:
  // 400 gives 10000, not 400.
  static constexpr std::array bands = {BACKGROUND,
                                       RENDER,
                                       RENDER_HELPER,
                                       PRELOADER,
                                       WINDOW,
                                       TOOL_BAR,
                                       IMPORTANT_WINDOW,
                                       MODAL_WINDOW,
                                       IMPORTANT_MODAL_WINDOW,
                                       IMPORTANT_TOOL_BAR,
                                       TOOL_WINDOW,
                                       CLOSEUPS,
                                       TIPS,
                                       PROMPT,
                                       CONTROLS};
  for (int band : bands)
    if (band > value) return band;
  return std::numeric_limits<int>::max() / 2;
}

}  // namespace qv
