#pragma once

#include "shell/common/ShellBar.h"

namespace qv {

// The edge bar with the feedback button, at the left edge with its centre at `position` of the
// stage height ("50%" on the login screen, "97%" in the lobby, "30%" in the battle).
class FeedbackBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "FeedbackBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"feedback"};
  static constexpr const char* kDefaultPosition = "70%";
  struct Config : ShellBar::Config {
    std::string position;
  };

  static std::shared_ptr<FeedbackBar> create(const Config& config = {});
  // The tip "feedback_button" at the button, only while someone is signed in.
  void showTips();
  const std::string& position() const { return position_; }

 protected:
  FeedbackBar() = default;
  void configure(const Config& config);

 private:
  void openForm();
  std::string position_;
};

}  // namespace qv
