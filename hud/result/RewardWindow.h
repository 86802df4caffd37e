#pragma once

#include <memory>
#include <string>

#include "hud/result/NoticeWindow.h"

namespace qv {

// The notice of gold or credits received: frame 1 of its skin for gold, 2 for credits. It stands
// with the alert boxes, above the tip bubbles of the window it opens over (the credits window's),
// so the bubble never covers what was just received.
class RewardWindow : public NoticeWindow {
 public:
  struct Config : ModalWindow::Config {
    int amount = 0;
    std::string type;  // "gold" when empty, or "credits"
  };

  static constexpr const char* kSkin = "RewardWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"ok", "heading", "description"};
  static constexpr const char* kGold = "gold";
  static constexpr const char* kCredits = "credits";

  static std::shared_ptr<RewardWindow> create(const Config& config);
  // Builds one and shows it.
  static std::shared_ptr<RewardWindow> open(int amount, const std::string& type = kGold);

  int amount() const { return amount_; }
  const std::string& type() const { return type_; }
  // The language key of the description: gold before any hero is chosen reads "multiple".
  static std::string descriptionKey(const std::string& type, bool heroSelected);

 protected:
  RewardWindow() = default;
  void configure(const Config& config);
  int baseZIndex() const override;

 private:
  int amount_ = 0;
  std::string type_ = kGold;
};

}  // namespace qv
