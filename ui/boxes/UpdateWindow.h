#pragma once

#include "ui/boxes/ResizeableAlertWindow.h"

namespace qv {

// The content-update notice of the start-up: required (OK alone; the box cannot be left by
// Cancel, the cross or the back key) or optional (OK and Cancel). OK opens the app's store page
// through the promotion provider, when it supports updates. The heading is the skin's own.
class UpdateWindow : public ResizeableAlertWindow {
 public:
  struct Config : ResizeableAlertWindow::Config {
    bool optional = false;
  };

  static constexpr const char* kSkin = "UpdateWindow";
  // The parts it looks up are its base's: the inherited kParts.

  static std::shared_ptr<UpdateWindow> create(const Config& config);
  static std::shared_ptr<UpdateWindow> create() { return create(Config{}); }
  ~UpdateWindow() override;

  bool optional() const { return optional_; }

 protected:
  UpdateWindow() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void onOk() override;

 private:
  bool optional_ = false;
};

}  // namespace qv
