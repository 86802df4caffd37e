#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class MovieClip;

// The hint of a build hosted in a web page: how to let the payment page's popup through the
// browser's popup blocker, one drawn frame per browser family. A click closes it. The phone build
// opens the payment page in the system browser and shows it only when that browser could not start.
class PopupBlockHelperWindow : public ModalWindow {
 public:
  static constexpr const char* kSkin = "PopupBlockHelperWindow";
  static constexpr const char* kParts[] = {"message", "bgr"};
  static constexpr const char* kMessageKey = "purchase_window_credit_packet_purchase_params_ready";
  static constexpr double kMessagePadding = 15;

  static std::shared_ptr<PopupBlockHelperWindow> create(const Config& config);
  // The skin's frame for a browser's user agent text.
  static int frameFor(const std::string& userAgent);

  void render() override;
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }

 protected:
  PopupBlockHelperWindow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<MovieClip> skin_;
  Subscription click_;
};

}  // namespace qv
