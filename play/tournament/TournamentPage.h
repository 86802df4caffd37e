#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/common/HeroActionPage.h"

namespace qv {

// The tournament ("TournamentPage"), for now its least form: it holds the status subscription
// while shown, counts the players in its header, and its enter button, lit while the server calls
// the player to a match, leads to the match search.
class TournamentPage : public HeroActionPage {
 public:
  static constexpr const char* kName = PageNames::kTournamentPage;

  explicit TournamentPage(const Config& config);

  const std::shared_ptr<Button>& enterButton() const { return enter_; }
  void destroy() override;

 protected:
  std::string title() const override;
  std::vector<std::shared_ptr<Button>> buildButtons() override;

 private:
  void refreshEnter();

  std::shared_ptr<Button> enter_;
  bool subscribed_ = false;
};

}  // namespace qv
