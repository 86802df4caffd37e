#pragma once

#include <memory>
#include <vector>

#include "game/hero/HeroChooser.h"
#include "platform/event/Subscription.h"
#include "ui/content/LoadingPanel.h"

namespace qv {

class ProgressWindow;

class Hero;
class ListLayout;
class PlayerOptionHero;
class Rpc;

// The hero selector column: loads the player's heroes ("profile.getHeroList"), shows a row per
// hero, pre-selects the only hero or the battle manager's, and makes every choice the battle
// hero before telling the page. A progress window follows the loading (the list, then the avatar
// pictures). Rows ignore taps while a quick-game search runs.
class HeroOptionList : public LoadingPanel, public HeroChooser {
 public:
  struct Config : LoadingPanel::Config {
    HeroChooser::Config chooser;
  };

  static std::shared_ptr<HeroOptionList> create(const Config& config);
  static std::shared_ptr<HeroChooser> make(const HeroChooser::Config& config);
  ~HeroOptionList() override;

  std::shared_ptr<Component> view() override { return selfAs<Component>(); }
  void load() override { start(); }
  void start() override;
  bool checkSelectedHero() override;
  std::shared_ptr<Hero> hero() const override;
  bool disabled() const override { return disabled_; }
  void setDisabled(bool value) override { disabled_ = value; }
  void render() override;

  const std::vector<std::shared_ptr<PlayerOptionHero>>& rows() const { return rows_; }
  void choose(PlayerOptionHero& row);
  // The window shown while the heroes load; none before and after.
  const std::shared_ptr<ProgressWindow>& progressWindow() const { return progress_; }

 protected:
  HeroOptionList() = default;
  void configure(const Config& config);
  void onShowComplete() override;
  void teardown() override;

 private:
  void received(const Json& list);
  void openProgress();
  void closeProgress();
  void showRows();
  void refreshBlinks();
  void selectHero(const std::shared_ptr<Hero>& hero);

  HeroChooser::Config chooser_;
  bool disabled_ = false;
  bool loadOnRender_ = false;
  bool loadStarted_ = false;
  std::shared_ptr<Hero> chosen_;
  std::shared_ptr<PlayerOptionHero> defaultRow_;
  std::vector<std::shared_ptr<PlayerOptionHero>> rows_;
  std::shared_ptr<Rpc> request_;
  std::shared_ptr<ProgressWindow> progress_;
  std::vector<Subscription> finderListeners_;
};

}  // namespace qv
