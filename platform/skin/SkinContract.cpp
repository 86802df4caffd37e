/*
 * Reads contracts from JSON and compares them with skin trees, reporting mismatches as text. parse
 * builds a tree of contracts, and check walks that tree beside the skin's nodes: it follows
 * references with resolve, compares kind and frame count, then finds children by name and recurses
 * into them. The finder handed down through the calls supplies the skins that references name, so
 * the walk keeps no state of its own.
 */
#include "platform/skin/SkinContract.h"

#include <set>

#include "platform/skin/SkinValidator.h"

namespace qv {

namespace {

const std::set<std::string> kKinds{"text", "shape", "image", "group", "clip", "button", "container", "any"};

bool kindMatches(const std::string& kind, const std::string& type) {
  if (kind == "any") return true;
  if (kind == "container") return type == "group" || type == "clip";
  return kind == type;
}

// Searches one list without going into nested nodes, and the first child with the name wins. Names
// are compared through nameOf, so a reference without its own name is found under the name of its
// skin's root.
const Json* namedIn(const Json& node, const char* list, const std::string& name,
                    const SkinContract::SkinFinder& find) {
  if (!node.contains(list) || !node[list].is_array()) return nullptr;
  for (const Json& child : node[list])
    if (SkinContract::nameOf(child, find) == name) return &child;
  return nullptr;
}

std::map<std::string, SkinContract> parseChildren(const Json& json, const SkinErrors& errors,
                                                  const std::string& where) {
  std::map<std::string, SkinContract> children;
  if (!json.is_object()) {
    errors.add(where, "children are an object of name: contract");
    return children;
  }
  for (const auto& [name, value] : json.items())
    children[name] = SkinContract::parse(value, errors, where + "." + name);
  return children;
}

}  // namespace

// Unknown fields and a bad frame count are reported and parsing goes on, so one pass can list
// several problems.
SkinContract SkinContract::parse(const Json& json, const SkinErrors& errors, const std::string& where) {
  SkinContract contract;
  if (json.is_string()) {
    contract.kind = json.get<std::string>();
  } else if (json.is_object()) {
    for (const auto& [key, value] : json.items())
      if (key != "kind" && key != "frames" && key != "children" && key != "everyFrame" && key != "note")
        errors.add(where + "." + key, "unknown field");
    contract.kind = json.value("kind", std::string("any"));
    if (json.contains("frames")) {
      // Accepts whole numbers from zero up: 2 passes, while -1 and 2.5 are reported and leave
      // frames at 0, which asks for nothing.
      if (json["frames"].is_number_unsigned())
        contract.frames = json["frames"].get<std::size_t>();
      else
        errors.add(where + ".frames", "a number of frames");
    }
    if (json.contains("children"))
      contract.children = parseChildren(json["children"], errors, where + ".children");
    if (json.contains("everyFrame"))
      contract.everyFrame = parseChildren(json["everyFrame"], errors, where + ".everyFrame");
    // A contract that asks for frames without a specific kind becomes a clip contract: {"frames":
    // 2} gets kind "clip", so a group is then refused for its kind.
    if ((contract.frames || !contract.everyFrame.empty()) && contract.kind == "any") contract.kind = "clip";
  } else {
    errors.add(where, "a contract is a kind or an object");
  }
  // After a value of the wrong type the kind is still "any", so that case adds no second error
  // here.
  if (!kKinds.count(contract.kind)) errors.add(where, "unknown kind \"" + contract.kind + "\"");
  return contract;
}

// Follows at most 32 references. The bound is needed because contracts are checked even after the
// loader has reported a reference loop; such a loop ends in null here instead of running forever.
// A name for which find returns null also gives null.
const Json* SkinContract::resolve(const Json& node, const SkinFinder& find) {
  const Json* current = &node;
  for (int depth = 0; depth < 32 && current && skinNodeType(*current) == "skin"; ++depth)
    current = find((*current)["skin"].get<std::string>());
  return current && skinNodeType(*current) != "skin" ? current : nullptr;
}

// The recursion goes one level deep at most, since resolve never returns a node that is itself a
// reference.
std::string SkinContract::nameOf(const Json& node, const SkinFinder& find) {
  if (!node.is_object()) return {};
  if (node.contains("name") && node["name"].is_string()) return node["name"].get<std::string>();
  // A reference without a name of its own takes the name of the skin's root.
  if (skinNodeType(node) == "skin")
    if (const Json* target = resolve(node, find); target && target != &node) return nameOf(*target, find);
  return {};
}

// The order decides which child wins when a name occurs twice: the node's children, then "above",
// then the frames from first to last, then the states.
const Json* SkinContract::findChild(const Json& node, const std::string& name, const SkinFinder& find) {
  if (const Json* child = namedIn(node, "children", name, find)) return child;
  if (const Json* child = namedIn(node, "above", name, find)) return child;
  if (node.contains("frames") && node["frames"].is_array())
    for (const Json& frame : node["frames"])
      if (const Json* child = namedIn(frame, "children", name, find)) return child;
  if (node.contains("states") && node["states"].is_object())
    for (const auto& [state, children] : node["states"].items())
      if (const Json* child = namedIn(node["states"], state.c_str(), name, find)) return child;
  return nullptr;
}

// A missing target or a wrong kind ends the check of this node, because comparing its frames and
// children would only add follow-on errors.
void SkinContract::check(const Json& node, const SkinFinder& find, const SkinErrors& errors,
                         const std::string& where) const {
  const Json* target = resolve(node, find);
  if (!target) {
    errors.add(where, "refers to a skin that does not exist");
    return;
  }
  std::string type = skinNodeType(*target);
  if (!kindMatches(kind, type)) {
    errors.add(where, "is a " + type + " where a " + kind + " is needed");
    return;
  }
  // A clip without a "frames" list counts as one frame and other kinds as none. A contract for 2
  // frames on such a clip compares 2 > 1 and reports it.
  std::size_t frameCount = target->contains("frames") ? (*target)["frames"].size() : (type == "clip" ? 1 : 0);
  if (frames > frameCount)
    errors.add(where, "has " + std::to_string(frameCount) + " frames where " + std::to_string(frames) +
                          " are needed");
  for (const auto& [name, contract] : children) {
    // Places grow with the depth: the root adds nothing, its child gives "panel", and a child of
    // that gives "panel.label".
    std::string place = where.empty() ? name : where + "." + name;
    if (const Json* child = findChild(*target, name, find))
      contract.check(*child, find, errors, place);
    else
      errors.add(place, "missing child \"" + name + "\"");
  }
  if (everyFrame.empty()) return;
  // Without a "frames" list a single empty frame takes its place, so the loop still runs once and
  // looks at the node's shared children. The const reference keeps the temporary array alive.
  const Json& frameList = target->contains("frames") ? (*target)["frames"] : Json::array({Json::object()});
  for (std::size_t i = 0; i < frameList.size(); ++i) {
    for (const auto& [name, contract] : everyFrame) {
      std::string place = (where.empty() ? "" : where + ".") + "frame" + std::to_string(i + 1) + "." + name;
      const Json* child = namedIn(frameList[i], "children", name, find);
      // A child shared by the whole clip counts as present on each frame, so it is looked for when
      // the frame itself lacks the name.
      if (!child) child = namedIn(*target, "children", name, find);
      if (!child) child = namedIn(*target, "above", name, find);
      if (child)
        contract.check(*child, find, errors, place);
      else
        errors.add(place, "missing child \"" + name + "\" on frame " + std::to_string(i + 1));
    }
  }
}

}  // namespace qv
