/*
 * Walks a skin's JSON tree from the root and reports what breaks the grammar to a SkinErrors,
 * building no display objects. checkNode is the hub: it picks the node's type, has checkFields
 * test the shared keys, then hands over to the check for that type, and containers come back to it
 * through checkChildren. A Walk carries the error sink and the list of referenced skins through
 * the recursion, while a growing place text such as "children[0].draw[1].fill" says where a
 * problem sits. After most problems checking goes on with the next part, so one run can report
 * many. The checks hold no state between calls beyond the theme, which answers whether a colour,
 * fill, style or metric exists.
 */
#include "platform/skin/SkinValidator.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/skin/SkinPath.h"

namespace qv {

namespace {

using Fields = std::set<std::string, std::less<>>;

// Accepted on a node of whichever type, on top of the type's own set in typeFields(). A key added
// here also needs a value check in checkFields, or its value goes through untested.
const Fields kCommon{"type",     "name",  "x",       "y",       "scale",  "scaleX",        "scaleY",
                     "rotation", "alpha", "visible", "filters", "scale9", "cacheAsBitmap", "note"};

// The keys of this map double as the list of known node types, since checkNode refuses a type that
// has no entry. A new type needs an entry here and a branch in checkNode; with the entry alone,
// only its field names and shared values would be checked.
const std::map<std::string, Fields, std::less<>>& typeFields() {
  static const std::map<std::string, Fields, std::less<>> fields{
      // Only containers take a mask: it is their child, drawn in their own units.
      {"group", {"children", "mask"}},
      {"clip", {"children", "frames", "above", "mask"}},
      {"button", {"states", "label"}},
      {"shape", {"draw"}},
      {"text", {"text",  "style",  "font",          "size",     "bold",       "italic",    "underline",
                "color", "align",  "letterSpacing", "leading",  "autoSize",   "multiline", "wordWrap",
                "width", "height", "input",         "password", "selectable", "maxChars",  "html"}},
      {"image", {"path", "width", "height", "smoothing"}},
      {"skin", {"skin", "width", "height"}},
  };
  return fields;
}

// The keys that make a figure, counted in checkShape to see that exactly one is present. A new
// figure goes in both this set and kOpFields, otherwise it is reported as unknown or not counted.
const Fields kOpShapes{"rect", "ellipse", "circle", "path"};
const Fields kOpFields{"rect", "ellipse", "circle", "path", "radius", "fill", "stroke", "note"};
const Fields kGradientFields{"gradient", "stops", "angle", "box", "focal"};
const Fields kGlowFields{"type",     "color",   "alpha", "blurX",   "blurY",
                         "strength", "quality", "inner", "knockout"};
// A button's states besides "up" are optional; checkButton insists on "up" alone.
const Fields kStates{"up", "over", "down", "hit"};

// Places are built by appending (GCC 12 mistakes chains of + for overflows at -O3).
std::string at(const std::string& where, const std::string& key) {
  // The dot is left out while the place is empty, so a key of the root reads "type" and not
  // ".type"; below it, "mask" and "type" give "mask.type".
  std::string place = where;
  if (!place.empty()) place.append(".");
  place.append(key);
  return place;
}
std::string at(const std::string& where, std::size_t index) {
  // Indexes count from 0 as in the JSON list, so the second filter of the root is "filters[1]".
  std::string place = where;
  place.append("[").append(std::to_string(index)).append("]");
  return place;
}

// The length must match exactly, and callers lean on that: once this returns true they may index
// up to size - 1 and read numbers without testing again.
bool isNumberList(const Json& value, std::size_t size) {
  return value.is_array() && value.size() == size &&
         std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
}

// Reports one error for each key outside the allowed set and goes on, so a misspelt key shows up
// beside whatever else is wrong with the object. Values are left to the caller.
void unknownFields(const Json& object, const Fields& allowed, const SkinErrors& errors,
                   const std::string& where) {
  for (const auto& [key, value] : object.items())
    if (!allowed.count(key)) errors.add(at(where, key), "unknown field");
}

// Both bounds are inclusive. With min -1 and max 1, a "focal" of 1 passes and 1.5 is reported as
// "expected a number from -1.000000 to 1.000000", since std::to_string prints six decimals.
void expectNumber(const Json& object, const char* key, const SkinErrors& errors, const std::string& where,
                  double min = -1e9, double max = 1e9) {
  // An absent key is fine here and in expectBool and expectText; a caller that requires the field
  // tests for it itself.
  if (!object.contains(key)) return;
  const Json& value = object[key];
  // The kind is tested first, so the number is read only from a value that is one.
  if (!value.is_number() || value.get<double>() < min || value.get<double>() > max)
    errors.add(at(where, key),
               "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
}

void expectBool(const Json& object, const char* key, const SkinErrors& errors, const std::string& where) {
  if (object.contains(key) && !object[key].is_boolean()) errors.add(at(where, key), "expected true or false");
}

void expectText(const Json& object, const char* key, const SkinErrors& errors, const std::string& where) {
  if (object.contains(key) && !object[key].is_string()) errors.add(at(where, key), "expected a text");
}

// Children are named by name where they have one, for readable error places.
std::string childPlace(const std::string& where, const char* list, std::size_t index, const Json& child) {
  // The third child, named "title", of a root gives "children[2](title)"; without a text name it
  // stays "children[2]". The index is kept even with a name, because names may clash and that is
  // one of the errors reported.
  std::string place = at(at(where, list), index);
  if (child.is_object() && child.contains("name") && child["name"].is_string())
    place.append("(").append(child["name"].get_ref<const std::string&>()).append(")");
  return place;
}

}  // namespace

// An empty result stands for a non-object, a missing type and a type that is no text alike. Empty
// is not a known type, so callers need no separate test: it ends in their unknown-type branch.
std::string skinNodeType(const Json& node) {
  if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) return {};
  return node["type"].get<std::string>();
}

// Found references are appended to the caller's list in walking order, with no clearing and no
// removal of repeats: a skin used twice appears twice.
void SkinValidator::checkSkin(const Json& root, const SkinErrors& errors,
                              std::vector<std::string>& references) const {
  Walk walk{errors, references};
  checkNode(root, walk, "");
}

// The root comes in with an empty place, and nested nodes, masks and button labels with the place
// of their parent extended. Checking a node may therefore recurse as deep as the description is
// nested.
void SkinValidator::checkNode(const Json& node, Walk& walk, const std::string& where) const {
  if (!node.is_object()) {
    walk.errors.add(where, "a node is an object");
    return;
  }
  std::string type = skinNodeType(node);
  // Stops here because the allowed fields depend on the type; going on would bury the real mistake
  // under follow-up errors. It also guarantees that typeFields().at(type) in checkFields finds its
  // entry and does not throw.
  if (!typeFields().count(type)) {
    walk.errors.add(at(where, "type"),
                    "unknown node type " + (node.contains("type") ? node["type"].dump() : "(none)"));
    return;
  }
  checkFields(node, type, walk, where);
  if (type == "group") {
    // Each group starts a fresh list, so names need to be unique among siblings only; a child may
    // share a name with a node in another group.
    std::vector<std::string> names;
    if (node.contains("children")) checkChildren(node["children"], walk, where, names);
  } else if (type == "clip") {
    checkClip(node, walk, where);
  } else if (type == "button") {
    checkButton(node, walk, where);
  } else if (type == "shape") {
    checkShape(node, walk, where);
  } else if (type == "text") {
    checkText(node, walk, where);
  } else if (type == "image") {
    if (!node.contains("path") || !node["path"].is_string() || node["path"].get<std::string>().empty())
      walk.errors.add(at(where, "path"), "an image needs its content path");
    expectBool(node, "smoothing", walk.errors, where);
  } else if (type == "skin") {
    // The name is only collected. Whether such a skin exists cannot be told from this one
    // description.
    if (!node.contains("skin") || !node["skin"].is_string())
      walk.errors.add(at(where, "skin"), "a skin reference names the skin");
    else
      walk.references.push_back(node["skin"].get<std::string>());
  }
}

// Tests the keys of the node against the common and own sets, then the values of fields that
// several types share. The value checks run whatever the type: a "width" of -5 on a group gives
// two errors, one for the unknown field and one for the range.
void SkinValidator::checkFields(const Json& node, const std::string& type, Walk& walk,
                                const std::string& where) const {
  const Fields& own = typeFields().at(type);
  for (const auto& [key, value] : node.items())
    if (!kCommon.count(key) && !own.count(key))
      walk.errors.add(at(where, key), "unknown field for a " + type);
  expectText(node, "name", walk.errors, where);
  expectText(node, "note", walk.errors, where);
  for (const char* key : {"x", "y", "rotation"}) expectNumber(node, key, walk.errors, where);
  // Negative scales are allowed, so a node can be mirrored; the limit is 100 times in either
  // direction.
  for (const char* key : {"scale", "scaleX", "scaleY"})
    expectNumber(node, key, walk.errors, where, -100, 100);
  expectNumber(node, "alpha", walk.errors, where, 0, 1);
  for (const char* key : {"width", "height"}) expectNumber(node, key, walk.errors, where, 0);
  expectBool(node, "visible", walk.errors, where);
  expectBool(node, "cacheAsBitmap", walk.errors, where);
  if (node.contains("scale9")) {
    const Json& grid = node["scale9"];
    // isNumberList comes first, because grid[2] and grid[3] may be read only when there are four
    // entries. The position may be negative, but a width or height of 0 is refused.
    if (!isNumberList(grid, 4) || grid[2].get<double>() <= 0 || grid[3].get<double>() <= 0)
      walk.errors.add(at(where, "scale9"), "a nine-slice grid is [x, y, width, height] with a positive size");
  }
  if (node.contains("filters")) checkFilters(node["filters"], walk, at(where, "filters"));
  // A mask is a full node with its own type, fields and possibly children, so it goes back through
  // checkNode. Its name is not compared with those of the container's children.
  if (node.contains("mask")) checkNode(node["mask"], walk, at(where, "mask"));
}

// The caller owns names, and what it already holds counts as taken. That lets checkClip compare
// several lists with one another, while a group passes an empty list.
void SkinValidator::checkChildren(const Json& list, Walk& walk, const std::string& where,
                                  std::vector<std::string>& names) const {
  if (!list.is_array()) {
    walk.errors.add(at(where, "children"), "children are a list");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& child = list[i];
    std::string place = childPlace(where, "children", i, child);
    checkNode(child, walk, place);
    // Children without a text name take no part in the comparison; a name of the wrong kind was
    // already reported by checkNode.
    if (!child.is_object() || !child.contains("name") || !child["name"].is_string()) continue;
    const auto& name = child["name"].get_ref<const std::string&>();
    if (std::find(names.begin(), names.end(), name) != names.end())
      walk.errors.add(place, "two children named \"" + name + "\"");
    // Added even after a clash, which changes nothing for later children: a third "icon" is
    // reported just like the second.
    names.push_back(name);
  }
}

void SkinValidator::checkClip(const Json& node, Walk& walk, const std::string& where) const {
  // Children on every frame: "children" below the frame's own, "above" over them.
  std::vector<std::string> common;
  // Both lists fill the same common names, so a name in "children" may not come back in "above":
  // the two are on show together on every frame.
  if (node.contains("children")) checkChildren(node["children"], walk, where, common);
  if (node.contains("above")) checkChildren(node["above"], walk, at(where, "above"), common);
  // A clip without "frames" is accepted, but a "frames" that is present must hold at least one.
  if (!node.contains("frames")) return;
  const Json& frames = node["frames"];
  if (!frames.is_array() || frames.empty()) {
    walk.errors.add(at(where, "frames"), "frames are a list of at least one frame");
    return;
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Frames are numbered from 1, as the code that drives them counts.
    std::string place = at(where, "frame" + std::to_string(i + 1));
    const Json& frame = frames[i];
    if (!frame.is_object()) {
      walk.errors.add(place, "a frame is an object");
      continue;
    }
    unknownFields(frame, {"children", "label", "note"}, walk.errors, place);
    expectText(frame, "label", walk.errors, place);
    // Each frame starts from a copy of the common names. With "bg" common, a frame's own "bg" is
    // reported, while "arrow" may appear in both frame 1 and frame 2, as those names never meet in
    // one list.
    std::vector<std::string> names = common;
    if (frame.contains("children")) checkChildren(frame["children"], walk, place, names);
  }
}

void SkinValidator::checkButton(const Json& node, Walk& walk, const std::string& where) const {
  // A missing "states" becomes a null value, so the one test below covers both absent and wrong
  // kind. The conditional yields a temporary, which the reference keeps alive to the end of the
  // function.
  const Json& states = node.contains("states") ? node["states"] : Json();
  if (!states.is_object() || !states.contains("up")) {
    walk.errors.add(at(where, "states"), "a button has states with at least \"up\"");
    return;
  }
  unknownFields(states, kStates, walk.errors, at(where, "states"));
  bool labelled = node.contains("label");
  if (labelled) {
    checkNode(node["label"], walk, at(where, "label"));
    // checkNode alone would accept a label of another known type, so the type is tested on top.
    if (skinNodeType(node["label"]) != "text")
      walk.errors.add(at(where, "label"), "a button label is a text node");
  }
  for (const auto& [state, children] : states.items()) {
    // States are separate lists of siblings, so "up" and "over" may both have a child named "bg".
    std::vector<std::string> names;
    std::string place = at(at(where, "states"), state);
    checkChildren(children, walk, place, names);
    // The label goes in at index 1, after the state's background.
    if (labelled && state != "hit" && (!children.is_array() || children.empty()))
      walk.errors.add(place, "a labelled button state needs its background before the label");
  }
}

void SkinValidator::checkShape(const Json& node, Walk& walk, const std::string& where) const {
  const Json& draw = node.contains("draw") ? node["draw"] : Json();
  if (!draw.is_array() || draw.empty()) {
    walk.errors.add(at(where, "draw"), "a shape draws a list of at least one figure");
    return;
  }
  for (std::size_t i = 0; i < draw.size(); ++i) {
    const Json& op = draw[i];
    std::string place = at(at(where, "draw"), i);
    if (!op.is_object()) {
      walk.errors.add(place, "a figure is an object");
      continue;
    }
    unknownFields(op, kOpFields, walk.errors, place);
    // Counts how many figure keys the object has. {"rect", "circle"} gives 2 and {"fill"} alone
    // gives 0, and both are errors; the figures that are there still get their own checks below.
    int figures = static_cast<int>(std::count_if(kOpShapes.begin(), kOpShapes.end(),
                                                 [&](const std::string& key) { return op.contains(key); }));
    if (figures != 1) walk.errors.add(place, "a figure is one of rect, ellipse, circle or path");
    if (op.contains("rect") && !isNumberList(op["rect"], 4))
      walk.errors.add(at(place, "rect"), "[x, y, width, height]");
    if (op.contains("ellipse") && !isNumberList(op["ellipse"], 4))
      walk.errors.add(at(place, "ellipse"), "[x, y, width, height]");
    if (op.contains("circle") && !isNumberList(op["circle"], 3))
      walk.errors.add(at(place, "circle"), "[x, y, radius]");
    if (op.contains("path")) {
      // This text stands when the value is no text, since the parser is then not called. Otherwise
      // the parser gets a pointer to it and can put its own reason there.
      std::string error = "a path is a text";
      if (!op["path"].is_string() || !SkinPath::parse(op["path"].get<std::string>(), &error))
        walk.errors.add(at(place, "path"), error);
    }
    if (op.contains("radius")) {
      const Json& radius = op["radius"];
      // A text radius is looked up as a theme metric, so a quoted number such as "8" passes only
      // if the theme has a metric of that name.
      bool known = radius.is_number() || (radius.is_string() && theme_.metric(radius.get<std::string>()));
      if (!known) walk.errors.add(at(place, "radius"), "a radius is a number or a theme metric");
      if (!op.contains("rect")) walk.errors.add(at(place, "radius"), "only a rect has a radius");
    }
    if (!op.contains("fill") && !op.contains("stroke"))
      walk.errors.add(place, "a figure needs a fill or a stroke");
    if (op.contains("fill")) checkFill(op["fill"], walk.errors, at(place, "fill"));
    if (op.contains("stroke")) checkStroke(op["stroke"], walk, at(place, "stroke"));
  }
}

void SkinValidator::checkText(const Json& node, Walk& walk, const std::string& where) const {
  if (node.contains("style")) {
    if (!node["style"].is_string() || !theme_.textStyle(node["style"].get<std::string>()))
      walk.errors.add(at(where, "style"), "unknown text style " + node["style"].dump());
  }
  // Takes the values readStyle reads and is then dropped; the call is made for the errors it
  // reports, so a node's style keys go through the same reader as those of the theme.
  SkinTheme::TextStyle scratch;
  Json styleKeys = Json::object();
  // Only style keys are passed on. The node's other keys, such as "type" or "x", are not the style
  // reader's business and have their checks elsewhere.
  for (const auto& [key, value] : node.items())
    if (SkinTheme::isStyleKey(key)) styleKeys[key] = value;
  SkinTheme::readStyle(styleKeys, theme_, scratch, walk.errors, where);
  expectText(node, "text", walk.errors, where);
  for (const char* key : {"multiline", "wordWrap", "input", "password", "selectable", "html"})
    expectBool(node, key, walk.errors, where);
  expectNumber(node, "maxChars", walk.errors, where, 0);
  if (node.contains("autoSize")) {
    static const Fields kSizes{"none", "left", "center", "right"};
    if (!node["autoSize"].is_string() || !kSizes.count(node["autoSize"].get<std::string>()))
      walk.errors.add(at(where, "autoSize"), "autoSize is \"none\", \"left\", \"center\" or \"right\"");
  }
}

void SkinValidator::checkColor(const Json& color, const SkinErrors& errors, const std::string& where) const {
  if (!color.is_string() || !theme_.color(color.get<std::string>()))
    errors.add(where, "unknown colour " + color.dump());
}

// The value's form decides the check: a text is a theme fill or a colour, an object with
// "gradient" a gradient, and another object a solid fill. With allowThemeFills false a text must
// be a colour, so the name of a theme fill is refused unless the palette has it too.
void SkinValidator::checkFill(const Json& fill, const SkinErrors& errors, const std::string& where,
                              bool allowThemeFills) const {
  if (fill.is_string()) {
    const std::string& name = fill.get_ref<const std::string&>();
    if (allowThemeFills && theme_.fill(name)) return;
    checkColor(fill, errors, where);
    return;
  }
  if (!fill.is_object()) {
    errors.add(where, "a fill is a colour, a theme fill or an object");
    return;
  }
  // The "gradient" key alone decides which fields are allowed: with it, "color" and "alpha" are
  // unknown; without it, "stops" and "angle" are.
  if (!fill.contains("gradient")) {
    unknownFields(fill, {"color", "alpha"}, errors, where);
    if (!fill.contains("color"))
      errors.add(where, "a solid fill has a color");
    else
      checkColor(fill["color"], errors, at(where, "color"));
    expectNumber(fill, "alpha", errors, where, 0, 1);
    return;
  }
  unknownFields(fill, kGradientFields, errors, where);
  std::string kind = fill["gradient"].is_string() ? fill["gradient"].get<std::string>() : "";
  if (kind != "linear" && kind != "radial")
    errors.add(at(where, "gradient"), "a gradient is \"linear\" or \"radial\"");
  const Json& stops = fill.contains("stops") ? fill["stops"] : Json();
  if (!stops.is_array() || stops.size() < 2) {
    errors.add(at(where, "stops"), "a gradient has at least two stops");
  } else {
    // Starts below the lowest ratio, so a first stop at 0 passes.
    double previous = -1;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      const Json& stop = stops[i];
      std::string place = at(at(where, "stops"), i);
      // The size is tested before the entries, so stop[1] and stop[2] are read only where they
      // exist. A stop of the wrong shape is skipped and leaves previous as it was.
      bool shaped = stop.is_array() && (stop.size() == 2 || stop.size() == 3) && stop[1].is_number() &&
                    (stop.size() == 2 || stop[2].is_number());
      if (!shaped) {
        errors.add(place, "a stop is [colour, ratio 0-255] or [colour, ratio, alpha]");
        continue;
      }
      checkColor(stop[0], errors, place);
      double ratio = stop[1].get<double>();
      // Equal neighbours pass. For ratios 0, 128, 100, 110 only the third is reported: 100 is
      // below 128, then previous becomes 100 and 110 rises again.
      if (ratio < 0 || ratio > 255 || ratio < previous) errors.add(place, "ratios rise from 0 to 255");
      if (stop.size() == 3 && (stop[2].get<double>() < 0 || stop[2].get<double>() > 1))
        errors.add(place, "a stop's alpha is from 0 to 1");
      previous = ratio;
    }
  }
  expectNumber(fill, "angle", errors, where, -360, 360);
  expectNumber(fill, "focal", errors, where, -1, 1);
  if (fill.contains("box") && !isNumberList(fill["box"], 4))
    errors.add(at(where, "box"), "[x, y, width, height]");
}

// Both keys are required, unlike the optional numbers elsewhere, and a width of 0 is refused. The
// fill may be whatever a figure's fill may be, a gradient or theme fill included.
void SkinValidator::checkStroke(const Json& stroke, Walk& walk, const std::string& where) const {
  if (!stroke.is_object()) {
    walk.errors.add(where, "a stroke is {\"width\", \"fill\"}");
    return;
  }
  unknownFields(stroke, {"width", "fill"}, walk.errors, where);
  if (!stroke.contains("width") || !stroke["width"].is_number() || stroke["width"].get<double>() <= 0)
    walk.errors.add(at(where, "width"), "a stroke has a positive width");
  if (!stroke.contains("fill"))
    walk.errors.add(where, "a stroke has a fill");
  else
    checkFill(stroke["fill"], walk.errors, at(where, "fill"));
}

void SkinValidator::checkFilters(const Json& filters, Walk& walk, const std::string& where) const {
  if (!filters.is_array()) {
    walk.errors.add(where, "filters are a list");
    return;
  }
  for (std::size_t i = 0; i < filters.size(); ++i) {
    const Json& filter = filters[i];
    std::string place = at(where, i);
    // Borrowed to read a filter's "type" in the same tolerant way; an entry that is no object
    // gives an empty type and ends in the last branch.
    std::string type = skinNodeType(filter);
    if (type == "glow") {
      unknownFields(filter, kGlowFields, walk.errors, place);
      if (filter.contains("color")) checkColor(filter["color"], walk.errors, at(place, "color"));
      // The glow's fields are all optional: an absent one gives no error, and one that is present
      // must lie in its range.
      expectNumber(filter, "alpha", walk.errors, place, 0, 1);
      expectNumber(filter, "blurX", walk.errors, place, 0, 255);
      expectNumber(filter, "blurY", walk.errors, place, 0, 255);
      expectNumber(filter, "strength", walk.errors, place, 0, 255);
      expectNumber(filter, "quality", walk.errors, place, 1, 3);
      expectBool(filter, "inner", walk.errors, place);
      expectBool(filter, "knockout", walk.errors, place);
    } else if (type == "colorMatrix") {
      unknownFields(filter, {"type", "matrix"}, walk.errors, place);
      if (!filter.contains("matrix") || !isNumberList(filter["matrix"], 20))
        walk.errors.add(at(place, "matrix"), "a colour matrix has 20 numbers");
    } else {
      walk.errors.add(place, "a filter is of type \"glow\" or \"colorMatrix\"");
    }
  }
}

}  // namespace qv
