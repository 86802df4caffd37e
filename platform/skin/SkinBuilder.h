#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/skin/SkinPaint.h"
#include "platform/value/Json.h"

namespace qv {

class DisplayObjectContainer;
class SkinLibrary;

// Makes one display tree from validated skin data: groups become sprites, clips movie clips
// (stopped on frame 1), buttons simple buttons with the label at child index 1 of each state,
// shapes drawings, texts text fields, images bitmaps from the library's image resolver (or a
// drawn placeholder), and references new trees of the skins they name.
class SkinBuilder {
 public:
  explicit SkinBuilder(const SkinLibrary& library);

  DisplayObjectPtr build(const Json& node) const { return build(node, 0); }

 private:
  DisplayObjectPtr build(const Json& node, int depth) const;
  DisplayObjectPtr group(const Json& node, int depth) const;
  DisplayObjectPtr clip(const Json& node, int depth) const;
  DisplayObjectPtr button(const Json& node, int depth) const;
  DisplayObjectPtr shape(const Json& node) const;
  DisplayObjectPtr text(const Json& node) const;
  DisplayObjectPtr image(const Json& node) const;
  DisplayObjectPtr reference(const Json& node, int depth) const;
  DisplayObjectPtr placeholder(double width, double height) const;
  void addChildren(DisplayObjectContainer& container, const Json& node, const char* list, int depth) const;
  void applyCommon(DisplayObject& object, const Json& node, int depth) const;

  const SkinLibrary& library_;
  SkinPaint paint_;
};

}  // namespace qv
