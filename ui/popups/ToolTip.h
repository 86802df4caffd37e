#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "platform/loop/Loop.h"
#include "ui/window/Window.h"

namespace qv {

class TextField;

// The hover tip: after the pointer has rested 1.5 s on its target, a one-text bubble shows beside
// the pointer (to its left near the right edge, below it near the top); it fades out when the
// pointer leaves or is released. One lives as long as its target's registration.
// Skin: `content` (text field) and `bubble`.
class ToolTip : public Window {
 public:
  struct Config : Window::Config {
    std::string content;  // the text, already looked up
    std::shared_ptr<DisplayObject> target;
  };

  static constexpr const char* kSkin = "ToolTip";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"bubble", "content"};
  static constexpr int kOffset = 10;
  static constexpr double kHoverMs = 1500;

  static std::shared_ptr<ToolTip> create(const Config& config);
  ~ToolTip() override;

  const std::string& content() const { return content_; }
  const std::shared_ptr<DisplayObject>& target() const { return target_; }
  bool waiting() const { return hoverTimer_.pending(); }
  // Beside the pointer position recorded at the last roll-over.
  void lockTarget();

 protected:
  ToolTip() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void writeContent();
  void onRollOver(Point stagePixels);
  void onLeave();
  void onHoverTimer();
  void stopTimer();

  std::string content_;
  std::shared_ptr<DisplayObject> target_;
  Point pointer_;
  TimerHandle hoverTimer_;
  Subscription rollOver_;
  Subscription rollOut_;
  Subscription mouseUp_;
};

}  // namespace qv
