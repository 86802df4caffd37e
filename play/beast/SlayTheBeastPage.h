#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/common/HeroActionPage.h"

namespace qv {

// The beast the players fight ("SlayTheBeastPage"), for now its least form: the hero selector, a
// fight for the chosen hero and the way back; the battle comes back here.
class SlayTheBeastPage : public HeroActionPage {
 public:
  static constexpr const char* kName = PageNames::kSlayTheBeastPage;

  explicit SlayTheBeastPage(const Config& config) : HeroActionPage(config) {}

  const std::shared_ptr<Button>& fightButton() const { return fight_; }
  void destroy() override;

 protected:
  std::string title() const override;
  std::vector<std::shared_ptr<Button>> buildButtons() override;

 private:
  std::shared_ptr<Button> fight_;
};

}  // namespace qv
