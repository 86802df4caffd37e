#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace qv {

// The general container: children over a vector drawing of its own. With buttonMode it acts as a
// button: it takes a place in the tab order and shows the hand cursor (unless useHandCursor is off).
class Sprite : public DisplayObjectContainer {
 public:
  static std::shared_ptr<Sprite> create();

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool on) { buttonMode_ = on; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool on) { useHandCursor_ = on; }

  Rect contentBounds() const override { return graphics_.bounds(); }
  bool hitTestContent(Point local, bool shapeFlag) const override;
  void paintContent(cairo_t* cr, const PaintOptions& options) const override;
  bool cachesContent() const override { return !graphics_.paintsCheaply(); }
  Cursor cursor() const override { return buttonMode_ && useHandCursor_ ? Cursor::Hand : Cursor::Arrow; }

 protected:
  Sprite();
  bool defaultTabEnabled() const override { return buttonMode_; }

 private:
  Graphics graphics_;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace qv
