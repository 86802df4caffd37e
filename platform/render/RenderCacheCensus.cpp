/*
 * Walks a display tree and tallies the pictures its render caches hold. The walk goes through
 * owned children and masks and folds each built cache into a map keyed by holder, kind and
 * nesting; of flattens that map and orders it by bytes, and describe turns the result into text.
 * The caches are read without being drawn or released, and nothing is kept between calls.
 */
#include "platform/render/RenderCacheCensus.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <typeinfo>

#include "platform/render/SurfaceCache.h"

namespace qv {

namespace {
std::string className(const DisplayObject& object) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
  // Demangling can fail; the raw type name then stands in, so lines still group by class.
  std::string text = status == 0 && name ? name.get() : typeid(object).name();
  if (text.rfind("qv::", 0) == 0) text.erase(0, 4);
  return text;
}

using Key = std::tuple<std::string, bool, bool>;

// A slot may be empty, hold another kind of cache, or hold one whose picture was let go. None of
// these adds a line.
void count(const RenderCache* slot, const std::string& holder, bool group,
           std::map<Key, RenderCacheCensus::Line>& lines) {
  auto* cache = dynamic_cast<const SurfaceCache*>(slot);
  if (!cache || !cache->built()) return;
  auto& line = lines[{holder, group, cache->nested()}];
  line.holder = holder;
  line.group = group;
  line.nested = cache->nested();
  ++line.pictures;
  line.bytes += cache->bytes();
}

// place is the name of the nearest named ancestor: an unnamed object passes it on, a named one
// replaces it for everything below.
void walk(const DisplayObject& object, const std::string& place,
          std::map<Key, RenderCacheCensus::Line>& lines) {
  const RenderSlot& slot = object.renderSlot();
  const std::string& named = object.name().empty() ? place : object.name();
  if (slot.contentCache || slot.groupCache) {
    std::string holder = className(object) + (named.empty() ? "" : " in " + named);
    count(slot.contentCache.get(), holder, false, lines);
    count(slot.groupCache.get(), holder, true, lines);
  }
  for (const auto& child : object.ownedChildren()) walk(*child, named, lines);
  if (const auto& mask = object.mask()) walk(*mask, named, lines);
}
}  // namespace

std::vector<RenderCacheCensus::Line> RenderCacheCensus::of(const DisplayObject& root) {
  std::map<Key, Line> lines;
  walk(root, {}, lines);
  std::vector<Line> sorted;
  for (auto& [key, line] : lines) sorted.push_back(std::move(line));
  // Stable, so lines of equal bytes keep the map's order: by holder, then content before group,
  // then plain before nested.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Line& a, const Line& b) { return a.bytes > b.bytes; });
  return sorted;
}

std::string RenderCacheCensus::describe(const DisplayObject& root, int rows) {
  auto lines = of(root);
  std::size_t sums[2][2] = {};
  int counts[2][2] = {};
  for (const Line& line : lines) {
    // The two flags index the tables as 0 or 1. Every line is summed, including those that rows
    // later cuts off.
    sums[line.group][line.nested] += line.bytes;
    counts[line.group][line.nested] += line.pictures;
  }
  // Rounds down to whole KiB: 1535 bytes print as 1.
  auto kib = [](std::size_t bytes) { return (unsigned long long)(bytes >> 10); };
  char text[256];
  std::snprintf(text, sizeof text,
                "caches: content %d %llu KiB (nested %d %llu KiB), group %d %llu KiB (nested %d %llu KiB)\n",
                counts[0][0] + counts[0][1], kib(sums[0][0] + sums[0][1]), counts[0][1], kib(sums[0][1]),
                counts[1][0] + counts[1][1], kib(sums[1][0] + sums[1][1]), counts[1][1], kib(sums[1][1]));
  std::string out = text;
  for (int i = 0; i < rows && i < int(lines.size()); ++i) {
    const Line& line = lines[i];
    std::snprintf(text, sizeof text, "  %-60s %-7s %-6s %4d %7llu KiB\n", line.holder.c_str(),
                  line.group ? "group" : "content", line.nested ? "nested" : "", line.pictures,
                  kib(line.bytes));
    out += text;
  }
  return out;
}

}  // namespace qv
