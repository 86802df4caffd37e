#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "ui/window/Window.h"

namespace qv {

class CallLater;
class TextField;

// The turn banner, one window for the whole run: the turn's header and who moves, with the rage and
// calmness lines. Look 3 with calmness, else look 2 with rage, else look 1. Shown, it hides itself
// after 2 x 3000 ms; a click hides it at once. The drawn banner joins it with the battle HUD.
class TurnMessage : public Window {
 public:
  static constexpr double kShownSeconds = 6;

  static const std::shared_ptr<TurnMessage>& instance();

  void setMessage(const std::string& header, const std::string& text, int rage = 0, int calmness = 0);
  void render() override;
  void hide() override;

  int look() const { return look_; }
  const std::string& headerText() const { return header_; }
  const std::string& messageText() const { return text_; }

 protected:
  TurnMessage() = default;
  void configure(const Config& config);

 private:
  std::shared_ptr<TextField> headerField_;
  std::shared_ptr<TextField> textField_;
  std::shared_ptr<TextField> moodField_;
  std::shared_ptr<CallLater> hideLater_;
  Subscription clicks_;
  std::string header_;
  std::string text_;
  int look_ = 1;
};

}  // namespace qv
