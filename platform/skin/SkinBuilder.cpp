/*
 * Turns JSON skin nodes into display objects. build() chooses a method by the node's type, which
 * makes the object and its content, and then passes the object to applyCommon() for position,
 * scale, filters, mask and the like. Child nodes, masks and references go back through build()
 * with the depth raised by one, so one counter bounds nesting and references together. Colours and
 * text styles come from the library's theme, referenced skins from its definitions, and pictures
 * from its image resolver.
 */
#include "platform/skin/SkinBuilder.h"

#include "platform/display/Bitmap.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/skin/SkinValidator.h"
#include "platform/text/TextField.h"

namespace qv {

namespace {

// References cannot loop (the load refuses that); this only bounds a deep chain.
constexpr int kMaxDepth = 64;
// Used for a side that an image node without a picture leaves out or gives as zero or less.
constexpr double kPlaceholderSide = 64;

// A filter of any type but "glow" is read as a colour matrix and must carry at least 20 numbers.
// Glow settings left out keep the defaults of GlowFilter::Config, while a colour that the theme
// cannot resolve becomes 0, which is black.
FilterList filtersOf(const Json& list, const SkinTheme& theme) {
  FilterList filters;
  for (const Json& filter : list) {
    if (filter["type"] == "glow") {
      GlowFilter::Config config;
      if (filter.contains("color"))
        config.color = theme.color(filter["color"].get<std::string>()).value_or(0);
      config.alpha = filter.value("alpha", config.alpha);
      config.blurX = filter.value("blurX", config.blurX);
      config.blurY = filter.value("blurY", config.blurY);
      config.strength = filter.value("strength", config.strength);
      config.quality = filter.value("quality", config.quality);
      config.inner = filter.value("inner", config.inner);
      config.knockout = filter.value("knockout", config.knockout);
      filters.push_back(GlowFilter::create(config));
    } else {
      std::array<double, 20> matrix{};
      for (std::size_t i = 0; i < 20; ++i) matrix[i] = filter["matrix"][i].get<double>();
      filters.push_back(ColorMatrixFilter::create(matrix));
    }
  }
  return filters;
}

}  // namespace

SkinBuilder::SkinBuilder(const SkinLibrary& library) : library_(library), paint_(library.theme()) {}

DisplayObjectPtr SkinBuilder::build(const Json& node, int depth) const {
  // Depth 64 is still built; depth 65 gives an empty sprite without the node's name, position or
  // other common properties.
  if (depth > kMaxDepth) return Sprite::create();
  std::string type = skinNodeType(node);
  DisplayObjectPtr object;
  if (type == "group")
    object = group(node, depth);
  else if (type == "clip")
    object = clip(node, depth);
  else if (type == "button")
    object = button(node, depth);
  else if (type == "shape")
    object = shape(node);
  else if (type == "text")
    object = text(node);
  else if (type == "image")
    object = image(node);
  else
    object = reference(node, depth);
  // Comes after the content, so that a mask joins a container behind the children it already has.
  applyCommon(*object, node, depth);
  return object;
}

void SkinBuilder::addChildren(DisplayObjectContainer& container, const Json& node, const char* list,
                              int depth) const {
  if (!node.contains(list)) return;
  // List order is child order: a later entry lies above an earlier one.
  for (const Json& child : node[list]) container.addChild(build(child, depth + 1));
}

DisplayObjectPtr SkinBuilder::group(const Json& node, int depth) const {
  auto sprite = Sprite::create();
  addChildren(*sprite, node, "children", depth);
  return sprite;
}

DisplayObjectPtr SkinBuilder::clip(const Json& node, int depth) const {
  int frames = node.contains("frames") ? static_cast<int>(node["frames"].size()) : 1;
  auto clip = MovieClip::create(frames);
  // Each child is built once and placed from frame 1 to the last, so it is the same object in
  // every frame, not a copy for each.
  auto placeAll = [&](const char* list) {
    if (!node.contains(list)) return;
    for (const Json& child : node[list]) clip->placeChild(build(child, depth + 1), 1, frames);
  };
  // Stacking: the shared children below, each frame's own, then the shared ones above.
  placeAll("children");
  // Clip frames count from 1 and the JSON array from 0: frame 3 reads entry 2. Children listed
  // there are placed for that frame alone.
  for (int frame = 1; frame <= frames && node.contains("frames"); ++frame) {
    const Json& spec = node["frames"][static_cast<std::size_t>(frame - 1)];
    if (spec.contains("label")) clip->setFrameLabel(frame, spec["label"].get<std::string>());
    // The label is already set at this point, so an entry with only a label still names its frame,
    // which then shows just the shared children.
    if (!spec.contains("children")) continue;
    for (const Json& child : spec["children"]) clip->placeChild(build(child, depth + 1), frame, frame);
  }
  placeAll("above");
  clip->gotoAndStop(1);
  return clip;
}

DisplayObjectPtr SkinBuilder::button(const Json& node, int depth) const {
  const Json& states = node["states"];
  // Gives null for a state the node does not list, and a new sprite with newly built children on
  // each call.
  auto state = [&](const char* name, bool labelled) -> DisplayObjectPtr {
    if (!states.contains(name)) return nullptr;
    auto sprite = Sprite::create();
    // The state's own children go in first, as the label is inserted between them: children A and
    // B end up as A, label, B.
    addChildren(*sprite, states, name, depth);
    // The label is child 1 of every visible state: the code fills it in each of them.
    if (labelled && node.contains("label")) sprite->addChildAt(build(node["label"], depth + 1), 1);
    return sprite;
  };
  SimpleButton::States built;
  built.up = state("up", true);
  // A missing "over" or "down" is built again from the "up" list instead of reusing built.up. Each
  // state then has its own label object, and filling one leaves the others unchanged.
  built.over = states.contains("over") ? state("over", true) : state("up", true);
  built.down = states.contains("down") ? state("down", true) : state("up", true);
  // Built without the label, and with no fallback to "up": a node that lists no "hit" passes null.
  built.hit = state("hit", false);
  return SimpleButton::create(built);
}

DisplayObjectPtr SkinBuilder::shape(const Json& node) const {
  auto shape = Shape::create();
  // The figures share one Graphics and are drawn in list order, so a later one covers an earlier
  // one.
  for (const Json& figure : node["draw"]) paint_.drawFigure(shape->graphics(), figure);
  return shape;
}

DisplayObjectPtr SkinBuilder::text(const Json& node) const {
  // Starts from the struct's defaults, which a named style replaces as a whole if the theme knows
  // it. readStyle() then goes over the result with the node itself, so it has to come last.
  SkinTheme::TextStyle style;
  if (node.contains("style"))
    if (const auto* named = library_.theme().textStyle(node["style"].get<std::string>())) style = *named;
  SkinTheme::readStyle(node, library_.theme(), style, SkinErrors(), "");

  TextFormat format;
  format.font = style.font;
  format.size = style.size;
  format.color = style.color;
  format.bold = style.bold;
  format.italic = style.italic;
  format.underline = style.underline;
  format.letterSpacing = style.letterSpacing;
  format.leading = style.leading;
  // Any value other than "center" or "right" means left.
  format.align = style.align == "center"  ? TextAlign::Center
                 : style.align == "right" ? TextAlign::Right
                                          : TextAlign::Left;

  auto field = TextField::create();
  bool input = node.value("input", false);
  field->setType(input ? TextField::Type::Input : TextField::Type::Dynamic);
  // Follows "input" unless the node decides: an input field is selectable, other text is not.
  field->setSelectable(node.value("selectable", input));
  field->setMultiline(node.value("multiline", false));
  field->setWordWrap(node.value("wordWrap", false));
  field->setDisplayAsPassword(node.value("password", false));
  field->setMaxChars(node.value("maxChars", std::size_t{0}));
  field->setDefaultTextFormat(format);
  // The box first, then the text: a field that sizes itself starts from the box's left or centre.
  if (node.contains("width")) field->setWidth(node["width"].get<double>());
  if (node.contains("height")) field->setHeight(node["height"].get<double>());
  // An unknown word counts as "none", the same as leaving it out.
  std::string autoSize = node.value("autoSize", std::string("none"));
  field->setAutoSize(autoSize == "left"     ? TextField::AutoSize::Left
                     : autoSize == "center" ? TextField::AutoSize::Center
                     : autoSize == "right"  ? TextField::AutoSize::Right
                                            : TextField::AutoSize::None);
  std::string content = node.value("text", std::string());
  if (node.value("html", false))
    field->setHtmlText(content);
  else
    field->setText(content);
  return field;
}

DisplayObjectPtr SkinBuilder::image(const Json& node) const {
  // The size given here only shapes the placeholder; applyCommon() sets it on the finished object,
  // a real bitmap included.
  double width = node.value("width", 0.0);
  double height = node.value("height", 0.0);
  std::shared_ptr<BitmapData> pixels;
  if (const auto& resolve = library_.imageResolver()) pixels = resolve(node["path"].get<std::string>());
  // Reached when the library has no resolver or the resolver returns nothing. A node with width
  // 200 and no height gets a placeholder of 200 by 64.
  if (!pixels)
    return placeholder(width > 0 ? width : kPlaceholderSide, height > 0 ? height : kPlaceholderSide);
  return Bitmap::create(pixels, node.value("smoothing", true));
}

DisplayObjectPtr SkinBuilder::placeholder(double width, double height) const {
  // A framed picture mark: what was meant to be there is plain, and the screen still looks finished.
  auto sprite = Sprite::create();
  // Apart from the line's lower limit, all measures are fractions of the width and height, so the
  // mark keeps its layout at any size.
  Graphics& g = sprite->graphics();
  const SkinTheme& theme = library_.theme();
  // A colour name missing from the theme turns into mid grey, so the mark can be drawn with any
  // theme.
  auto rgb = [&](const char* name) { return theme.color(name).value_or(0x808080); };
  // A 32nd of the shorter side, but at least 1: a side of 64 gives 2, and a side of 20 gives 1
  // instead of 0.625.
  g.lineStyle(std::max(1.0, std::min(width, height) / 32), rgb("bronze"));
  g.beginFill(rgb("walnutDark"));
  g.drawRoundRect(0, 0, width, height, std::min(width, height) / 6);
  g.endFill();
  // The outline belongs to the frame alone; without this the figures inside would be drawn with it
  // too.
  g.noLineStyle();
  g.beginFill(rgb("walnutLight"), 0.9);
  // Y grows downwards, so the points at 0.42 and 0.5 are two peaks above a base line at 0.8.
  g.moveTo(width * 0.12, height * 0.8);
  g.lineTo(width * 0.38, height * 0.42);
  g.lineTo(width * 0.55, height * 0.64);
  g.lineTo(width * 0.68, height * 0.5);
  g.lineTo(width * 0.88, height * 0.8);
  g.lineTo(width * 0.12, height * 0.8);
  g.endFill();
  g.beginFill(rgb("gold"), 0.85);
  g.drawCircle(width * 0.7, height * 0.28, std::min(width, height) * 0.09);
  g.endFill();
  return sprite;
}

DisplayObjectPtr SkinBuilder::reference(const Json& node, int depth) const {
  const Json* target = library_.definition(node["skin"].get<std::string>());
  // An unknown skin name gives an empty sprite, which still receives the referring node's common
  // properties.
  if (!target) return Sprite::create();
  // This call applies the properties of the skin's root; the outer build() then applies the
  // referring node's to the same object. That order lets applyCommon() add to what the root has
  // set.
  return build(*target, depth + 1);
}

void SkinBuilder::applyCommon(DisplayObject& object, const Json& node, int depth) const {
  // A reference keeps what the skin's root says unless it says otherwise; its position and
  // filters add to the root's (a pressed plate drawn 1 lower stays 1 lower wherever it is used).
  std::string type = skinNodeType(node);
  bool isReference = type == "skin";
  if (node.contains("name")) object.setName(node["name"].get<std::string>());
  double x = node.value("x", 0.0), y = node.value("y", 0.0);
  // A root at y 1, referenced with y 10, ends up at 11. Any other node is set to its own x and y,
  // with 0 for a missing one.
  object.setPosition(isReference ? object.x() + x : x, isReference ? object.y() + y : y);
  // The single-axis values come after the uniform one and win over it: scale 2 with scaleX 3 gives
  // 3 across and 2 down.
  if (node.contains("scale")) object.setScale(node["scale"].get<double>());
  if (node.contains("scaleX")) object.setScaleX(node["scaleX"].get<double>());
  if (node.contains("scaleY")) object.setScaleY(node["scaleY"].get<double>());
  if (node.contains("rotation")) object.setRotation(node["rotation"].get<double>());
  if (node.contains("alpha")) object.setAlpha(node["alpha"].get<double>());
  if (node.contains("visible")) object.setVisible(node["visible"].get<bool>());
  if (node.contains("filters")) {
    FilterList filters = isReference ? object.filters() : FilterList{};
    // New filters go behind the root's, and the extended list is then set as a whole.
    for (auto& filter : filtersOf(node["filters"], library_.theme())) filters.push_back(std::move(filter));
    object.setFilters(filters);
  }
  if (node.contains("scale9")) {
    // All four numbers must be there, in the order of Rect's fields.
    const Json& grid = node["scale9"];
    object.setScale9Grid(
        Rect{grid[0].get<double>(), grid[1].get<double>(), grid[2].get<double>(), grid[3].get<double>()});
  }
  if (node.contains("cacheAsBitmap")) object.setCacheAsBitmap(node["cacheAsBitmap"].get<bool>());
  // Other types are not resized here. A text field in particular has already taken its box in
  // text(), before its content went in.
  if (isReference || type == "image") {
    if (node.contains("width")) object.setWidth(node["width"].get<double>());
    if (node.contains("height")) object.setHeight(node["height"].get<double>());
  }
  if (node.contains("mask")) {
    // The mask is a node like any other, so it may be a group or a reference, and it counts
    // towards the depth limit.
    DisplayObjectPtr mask = build(node["mask"], depth + 1);
    // A container carries its mask as a child, so the mask moves with it.
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) container->addChild(mask);
    object.setMask(mask);
  }
}

}  // namespace qv
