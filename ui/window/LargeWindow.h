#pragma once

#include "ui/window/Window.h"

namespace qv {

class BorderPanel;

// A window that fills the stage below the top bar: a dark background over the frame's cover, the
// ornamental frame (border), and its item stretched over the frame's region.
class LargeWindow : public Window {
 public:
  using Config = Window::Config;
  // The lobby's bottom bar (46 high) and a gap above it.
  static constexpr double kLobbyBarRoom = 52;

  static std::shared_ptr<LargeWindow> create(const Config& config);
  ~LargeWindow() override;

  const std::shared_ptr<BorderPanel>& border() const { return border_; }
  // Ends above the lobby's bottom bar from now on instead of running under it.
  void keepClearOfLobbyBar();
  // Places and sizes the frame, redraws the background, and records itself for the replay.
  void stretchWindow() override;
  void doItemSize() override;
  void render() override;

 protected:
  LargeWindow() = default;
  void configure(const Config& config);
  void teardown() override;
  // The display object becomes an empty container, then stretchWindow.
  void built() override;
  // y 90; x 8 (−10 on a low-res screen); the frame as wide as the stage less twice x and as high
  // as the stage less y and 20, or less y and the lobby bar's room when it keeps clear of it.
  virtual void adjustWindowSize();

 private:
  std::shared_ptr<BorderPanel> border_;
  bool clearOfLobbyBar_ = false;
};

}  // namespace qv
