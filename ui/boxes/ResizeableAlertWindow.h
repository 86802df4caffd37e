#pragma once

#include "ui/boxes/AlertWindow.h"

namespace qv {

class BorderPanel;

// The message box 380 units wide (or as configured) in a bordered frame that grows around its message and an
// optional content component (the configuration's `item`), shown under the message. Its size
// comes from the layout passes, so it is shown with doLayout. "ok" and "cancel" are fired with the
// box itself (a std::shared_ptr<ResizeableAlertWindow>). Screens derive their own boxes from it.
//
// Skin children beyond the alert's: `contentRegion` (where the content goes) and `ornament`.
class ResizeableAlertWindow : public AlertWindow {
 public:
  static constexpr const char* kSkin = "ResizeableAlertWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"cancel",  "cancel2", "contentRegion", "headerBgr", "heading",
                                           "message", "ok",      "ornament"};
  static constexpr double kWidth = 380;
  static constexpr double kFrameY = 10;
  static constexpr double kButtonsBelowContent = 10;
  static constexpr double kBottomBelowButtons = 25;
  static constexpr double kBottomWithoutButtons = 15;

  struct Config : AlertWindow::Config {
    double boxWidth = kWidth;  // wider boxes hold a row of content
  };

  static std::shared_ptr<ResizeableAlertWindow> create(const Config& config);
  ~ResizeableAlertWindow() override;

  const std::shared_ptr<BorderPanel>& frame() const { return frame_; }
  std::shared_ptr<DisplayObject> contentRegion() const;

  void doSize() override;
  void doItemSize() override;
  void doWrap() override;
  void render() override;

 protected:
  ResizeableAlertWindow() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void createBackground() override;
  Args callbackArgs() override;
  void teardown() override;

 private:
  std::shared_ptr<BorderPanel> frame_;
  double boxWidth_ = kWidth;
};

}  // namespace qv
