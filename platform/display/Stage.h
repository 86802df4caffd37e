#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FocusManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/PointerInput.h"
#include "platform/event/Subscription.h"

namespace qv {

// The root of a display tree: its size in device pixels, the frame rate, the frame event, the one
// pointer and the keyboard focus. The native window feeds input through the pointer and key calls;
// every frame of the loop the stage raises "enterFrame" on itself, after the clips moved on.
class Stage : public DisplayObjectContainer {
 public:
  // The platform's clipboard, given by the native layer (empty functions: no clipboard).
  struct Clipboard {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
  };
  struct Config {
    int width = 0;  // device pixels; 0 means 1280 x 720
    int height = 0;
    double frameRate = 0;            // 0 leaves the loop's rate
    std::uint32_t color = 0x000000;  // background, RGB
  };

  static std::shared_ptr<Stage> create() { return create(Config{}); }
  static std::shared_ptr<Stage> create(const Config& config);
  ~Stage() override;

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Raises "resize" on the stage.
  void setSize(int width, int height);
  double frameRate() const;
  void setFrameRate(double fps);
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb);

  // Input from the native layer, in stage pixels.
  void pointerDown(double x, double y, KeyModifiers modifiers = {});
  void pointerUp(double x, double y, KeyModifiers modifiers = {});
  void pointerMove(double x, double y, KeyModifiers modifiers = {});
  void pointerWheel(double x, double y, int delta, KeyModifiers modifiers = {});
  // Key down goes to the focused object (else the stage); unless prevented, tab moves the focus and
  // the focused object reacts (text fields edit). Returns false when a listener prevented the default.
  bool keyDown(int keyCode, std::uint32_t charCode = 0, KeyModifiers modifiers = {});
  bool keyUp(int keyCode, std::uint32_t charCode = 0, KeyModifiers modifiers = {});
  // Committed text (typed or from an input method) and text still being composed.
  void textInput(const std::string& utf8);
  void textComposition(const std::string& utf8, int cursor);

  Point pointerPosition() const { return pointer_.position(); }
  bool isPointerDown() const { return pointer_.isDown(); }
  // The look the pointer should have now (the native window applies it).
  Cursor pointerCursor() const { return pointer_.cursor(); }
  PointerInput& pointer() { return pointer_; }
  FocusManager& focusManager() { return focus_; }
  std::shared_ptr<InteractiveObject> focus() const { return focus_.focus(); }
  void setFocus(const std::shared_ptr<InteractiveObject>& object) { focus_.setFocus(object); }
  const Clipboard& clipboard() const { return clipboard_; }
  void setClipboard(Clipboard clipboard) { clipboard_ = std::move(clipboard); }
  // Whether the focused object takes text, and where (stage pixels), for the platform's text input.
  bool wantsTextInput() const override;
  Rect textInputArea() const override;

  // One frame: clips have moved on (they listen to the loop themselves); the pointer looks again
  // at what is under it when the display changed; then "enterFrame". Called by the loop.
  void frame();
  // Counts changes anywhere on the stage.
  std::uint64_t changeCount() const { return changeCount_; }
  void noteChange() { ++changeCount_; }
  // Everything must be drawn again (size or colour changed); taken by the renderer.
  bool takeFullRedraw() { return std::exchange(fullRedraw_, false); }
  // Called by containers before an object leaves the stage.
  void objectLeavingStage(const DisplayObject& object) { focus_.forget(object); }

 protected:
  explicit Stage(const Config& config);

 private:
  int width_ = 1280, height_ = 720;
  std::uint32_t color_ = 0;
  PointerInput pointer_{*this};
  FocusManager focus_{*this};
  Subscription frames_;
  Clipboard clipboard_;
  std::uint64_t changeCount_ = 0;
  std::uint64_t seenChangeCount_ = 0;
  bool fullRedraw_ = true;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace qv
