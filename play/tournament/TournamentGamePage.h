#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "play/common/HeroActionPage.h"

namespace qv {

class TournamentFinder;

// The search for the called tournament match ("TournamentGamePage"), for now its least form: the
// tournament finder becomes current and seeks the match once the page has opened; stop ends the
// search and goes back to the tournament; a disqualification does too.
class TournamentGamePage : public HeroActionPage {
 public:
  static constexpr const char* kName = PageNames::kTournamentGamePage;

  explicit TournamentGamePage(const Config& config) : HeroActionPage(config) {}

  const std::shared_ptr<Button>& stopButton() const { return stop_; }
  void destroy() override;

 protected:
  std::string title() const override;
  std::vector<std::shared_ptr<Button>> buildButtons() override;
  void opened() override;

 private:
  static std::shared_ptr<TournamentFinder> finder();

  std::shared_ptr<Button> stop_;
};

}  // namespace qv
