#pragma once

#include <functional>
#include <string>

#include "shell/common/SkinnedWindow.h"
#include "ui/window/ModalWindow.h"

namespace qv {

// A question with OK and Cancel (the close cross and the back key cancel too), centred on the
// stage. The shell's questions use it until the message boxes of the toolkit take its place.
class ConfirmBox : public SkinnedWindow<ModalWindow> {
 public:
  static constexpr const char* kSkin = "AlertWindow";
  struct Config : ModalWindow::Config {
    std::string messageKey;
    std::string fallback;  // the message when the language has no text for the key
    std::function<void()> ok;
  };

  // Builds the box and shows it.
  static std::shared_ptr<ConfirmBox> open(const Config& config);
  void goBack() override { cancel(); }

 protected:
  ConfirmBox() = default;
  void init(const Config& config);

 private:
  void confirm();
  void cancel();
  std::function<void()> ok_;
};

}  // namespace qv
