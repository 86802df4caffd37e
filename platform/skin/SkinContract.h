#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/skin/SkinErrors.h"
#include "platform/value/Json.h"

namespace qv {

// What code relies on in a skin: the kind of its root, a number of frames, and the named
// children it looks up (found among the node's children or in any of its frames), or that
// every frame carries. Written in data as a kind ("text") or as
// {"kind": "clip", "frames": 2, "children": {...}, "everyFrame": {...}}.
// Kinds: text, shape, image, group, clip, button, container (group or clip) and any.
class SkinContract {
 public:
  using SkinFinder = std::function<const Json*(const std::string& name)>;

  std::string kind = "any";
  std::size_t frames = 0;
  std::map<std::string, SkinContract> children;
  std::map<std::string, SkinContract> everyFrame;

  static SkinContract parse(const Json& json, const SkinErrors& errors, const std::string& where);
  // Skin references are followed through find.
  void check(const Json& node, const SkinFinder& find, const SkinErrors& errors,
             const std::string& where) const;

  // A node's named child, looked up as code looks it up; null when there is none.
  static const Json* findChild(const Json& node, const std::string& name, const SkinFinder& find);
  // The name a node's display object gets: its own, or for a reference the skin root's.
  static std::string nameOf(const Json& node, const SkinFinder& find);
  // The node itself, or the root of the skin it refers to.
  static const Json* resolve(const Json& node, const SkinFinder& find);
};

}  // namespace qv
