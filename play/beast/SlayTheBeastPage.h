#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/common/HeroActionPage.h"

namespace qv {

class GameEvent;

// The beast the players fight ("SlayTheBeastPage"), for now its least form: the hero selector, a
// fight for the chosen hero (not while the beast is dead, as its status pushes tell) and the way
// back; the battle comes back here. The page holds the beast's status subscription.
class SlayTheBeastPage : public HeroActionPage {
 public:
  static constexpr const char* kName = PageNames::kSlayTheBeastPage;

  explicit SlayTheBeastPage(const Config& config) : HeroActionPage(config) {}

  const std::shared_ptr<Button>& fightButton() const { return fight_; }
  bool beastDead() const { return dead_; }
  void destroy() override;

 protected:
  std::string title() const override;
  std::vector<std::shared_ptr<Button>> buildButtons() override;

 private:
  void statusUpdated(GameEvent& event);

  std::shared_ptr<Button> fight_;
  bool dead_ = false;
  bool subscribed_ = false;
};

}  // namespace qv
