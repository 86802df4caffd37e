#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/window/ModalWindow.h"

namespace qv {

class MovieClip;

// The tournament's one-text notice with OK: a match call, or the reports that a tournament began,
// ended or paid its rewards. Only OK closes it (no click sound); several may stand one above the
// other.
class TournamentCallWindow : public ModalWindow {
 public:
  static constexpr const char* kSkin = "TournamentCallWindow";
  static constexpr const char* kDefaultContent = "tournament_page_call_description";

  struct Config : ModalWindow::Config {
    std::string contentCode;  // a language key; none: the match call's
  };

  static std::shared_ptr<TournamentCallWindow> create(const Config& config);
  // Built and shown.
  static std::shared_ptr<TournamentCallWindow> open(const std::string& contentCode);
  ~TournamentCallWindow() override;

  const std::string& contentCode() const { return contentCode_; }
  std::string content() const;
  void pressOk();

  void render() override;
  void goBack() override {}

 protected:
  TournamentCallWindow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<MovieClip> skin_;
  std::string contentCode_;
  std::vector<Subscription> bindings_;
};

}  // namespace qv
