/*
 * Runs the root of the display tree: it takes native input, passes it to the pointer or the
 * focused object, and raises the frame event. Changes are counted in changeCount_; while that
 * differs from seenChangeCount_ the stage asks the loop for frames, and frame() brings the two
 * level. Size and colour changes also set a flag for a full redraw.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/DisplayEvents.h"
#include "platform/display/TextEvent.h"
#include "platform/loop/FrameDemand.h"
#include "platform/loop/Loop.h"

namespace qv {

namespace {
constexpr int kMaxSide = 16384;
// After the playheads, before the frame's logic listeners.
constexpr int kStageFramePriority = FramePriority::kLogic + 10;
// Counted in UTF-8 bytes, not characters; longer text is dropped whole, not cut.
constexpr std::size_t kMaxTextInput = 4096;
}  // namespace

std::shared_ptr<Stage> Stage::create(const Config& config) {
  // The frame callbacks need a weak pointer to the stage, which exists only once a shared_ptr owns
  // it, so they are set up here and not in the constructor. Being weak, they don't keep the stage
  // alive.
  auto stage = std::shared_ptr<Stage>(new Stage(config));
  stage->stage_ = stage.get();
  stage->frames_ = FrameDemand::onRaisedFrame(
      Loop::main(),
      [weak = std::weak_ptr<Stage>(stage)] {
        if (auto self = weak.lock()) self->frame();
      },
      kStageFramePriority);
  // A frame for each change (the screen draws it), and every frame while a listener of the
  // stage's enterFrame follows something (a finger's drag).
  FrameDemand::addWhile(Loop::main(), stage, [weak = std::weak_ptr<Stage>(stage)] {
    auto self = weak.lock();
    return self && (self->changeCount() != self->seenChangeCount_ ||
                    self->hasEventListener(DisplayEvents::kEnterFrame));
  });
  return stage;
}

Stage::Stage(const Config& config) : color_(config.color & 0xFFFFFF) {
  // Both sides must be positive or the default size stays: 800 x 0 gives 1280 x 720, while 20000 x
  // 600 gives 16384 x 600.
  if (config.width > 0 && config.height > 0) {
    width_ = std::min(config.width, kMaxSide);
    height_ = std::min(config.height, kMaxSide);
  }
  if (config.frameRate > 0) Loop::main().setFrameRate(config.frameRate);
}

Stage::~Stage() {
  // Objects of the tree may be held elsewhere and outlive the stage, so they must forget it.
  setStageRecursive(nullptr);
}

void Stage::setSize(int width, int height) {
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  // Compared after clamping, so going from 20000 to 30000 wide changes nothing and raises no
  // event.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  fullRedraw_ = true;
  noteChange();
  Event resized(DisplayEvents::kResize);
  dispatchEvent(resized);
}

double Stage::frameRate() const {
  return Loop::main().frameRate();
}
// The rate belongs to the main loop, so a change reaches everything running on that loop.
void Stage::setFrameRate(double fps) {
  Loop::main().setFrameRate(fps);
}

void Stage::setColor(std::uint32_t rgb) {
  // The top byte is ignored: 0xFF112233 and 0x112233 are the same colour.
  if ((rgb & 0xFFFFFF) == color_) return;
  color_ = rgb & 0xFFFFFF;
  fullRedraw_ = true;
  noteChange();
}

// Input is handled with the stage held, so a listener that drops it cannot pull it away mid-way.
void Stage::pointerDown(double x, double y, KeyModifiers modifiers) {
  auto keep = shared_from_this();
  pointer_.press({x, y}, modifiers);
}

void Stage::pointerUp(double x, double y, KeyModifiers modifiers) {
  auto keep = shared_from_this();
  pointer_.release({x, y}, modifiers);
}

void Stage::pointerMove(double x, double y, KeyModifiers modifiers) {
  auto keep = shared_from_this();
  pointer_.move({x, y}, modifiers);
}

void Stage::pointerWheel(double x, double y, int delta, KeyModifiers modifiers) {
  auto keep = shared_from_this();
  pointer_.wheel({x, y}, delta, modifiers);
}

bool Stage::keyDown(int keyCode, std::uint32_t charCode, KeyModifiers modifiers) {
  auto keep = shared_from_this();
  // The target is held from here on, so it still gets onKeyDown() when a listener moves the focus
  // during the dispatch.
  std::shared_ptr<InteractiveObject> target = focus();
  if (!target) target = std::static_pointer_cast<InteractiveObject>(shared_from_this());
  KeyboardEvent event(KeyboardEvent::kKeyDown, keyCode, charCode, modifiers);
  if (!target->dispatchEvent(event)) return false;
  // Tab with ctrl or alt is no focus move and goes on to the target like other keys.
  if (keyCode == KeyCode::kTab && !modifiers.ctrl && !modifiers.alt) {
    focus_.moveFocus(modifiers.shift);
    return true;
  }
  if (target.get() != this) target->onKeyDown(event);
  return true;
}

bool Stage::keyUp(int keyCode, std::uint32_t charCode, KeyModifiers modifiers) {
  std::shared_ptr<InteractiveObject> target = focus();
  if (!target) target = std::static_pointer_cast<InteractiveObject>(shared_from_this());
  KeyboardEvent event(KeyboardEvent::kKeyUp, keyCode, charCode, modifiers);
  return target->dispatchEvent(event);
}

void Stage::textInput(const std::string& utf8) {
  auto keep = shared_from_this();
  auto target = focus();
  if (!target || !target->wantsTextInput() || utf8.empty() || utf8.size() > kMaxTextInput) return;
  TextEvent event(TextEvent::kTextInput, utf8, true, true);
  // The field receives the text only after the listeners had their chance to prevent it.
  if (target->dispatchEvent(event)) target->onTextInput(utf8);
}

void Stage::textComposition(const std::string& utf8, int cursor) {
  auto target = focus();
  // Unlike in textInput(), an empty string is passed on to the focused object.
  if (!target || !target->wantsTextInput() || utf8.size() > kMaxTextInput) return;
  target->onComposition(utf8, cursor);
}

bool Stage::wantsTextInput() const {
  auto target = focus();
  return target && target->wantsTextInput();
}

Rect Stage::textInputArea() const {
  auto target = focus();
  if (!target) return {};
  // The focused object gives its area in its own coordinates; its concatenated matrix takes that
  // to stage pixels.
  return target->concatenatedMatrix().apply(target->textInputArea());
}

void Stage::frame() {
  if (changeCount_ != seenChangeCount_) {
    // Taken before the refresh and the event, so a change made by either leaves the counts unequal
    // and asks for another frame.
    seenChangeCount_ = changeCount_;
    pointer_.refresh();
  }
  Event enterFrame(DisplayEvents::kEnterFrame);
  dispatchEvent(enterFrame);
}

}  // namespace qv
