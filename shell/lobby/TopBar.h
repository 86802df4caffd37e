#pragma once

#include <string>

#include "core/section/PageNames.h"
#include "shell/common/ShellBar.h"
#include "shell/common/ShellQuestion.h"

namespace qv {

class KeyboardEvent;

// The lobby's main menu along the top edge: home, profile, rankings, market, the play button,
// settings, catalog, help and log-out (which asks first; so does the back key when the lobby has
// no page to go back to). Menu entries open their pages in the lobby once those pages exist.
class TopBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "TopBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"catalog",    "help",    "home",     "logout",  "market",
                                           "playButton", "profile", "ranklist", "settings"};
  static constexpr double kSkinWidth = 1024;

  static std::shared_ptr<TopBar> create();
  void showTips();
  void askLogout();

 protected:
  TopBar() = default;
  void built() override;

 private:
  static void openPage(const std::string& name);
  void home();
  void profile() { openPage(PageNames::kPlayerProfile); }
  void ranklist() { openPage("RankingPage"); }
  void market() { openPage(PageNames::kMarketPage); }
  void settings() { openPage(PageNames::kSettingsPage); }
  void catalog() { openPage(PageNames::kCatalogPage); }
  void help() { openPage(PageNames::kHelpPage); }
  // The page the battle manager names: a running search's, else the play page used last.
  void play();
  void keyDown(KeyboardEvent& event);

  ShellQuestion question_;
};

}  // namespace qv
