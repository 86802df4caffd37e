#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "ui/boxes/ResizeableAlertWindow.h"

namespace qv {

class CollectorDeckButton;
class Hero;
class ListPanel;

// Chooses a hero's active collector deck: the hero's decks in one row; a tap makes that deck
// the active one and closes the box. Editable, each deck also offers rename and edit, and OK
// leads to the hero profile's deck tab, where decks are made and removed.
class DeckSelectWindow : public ResizeableAlertWindow {
 public:
  static constexpr double kBoxWidth = 700;
  static constexpr double kInitialHeight = 210;
  static constexpr double kRowHeight = 96;

  struct Config : ResizeableAlertWindow::Config {
    std::shared_ptr<Hero> hero;
    bool editable = false;
    // An edit control was tapped: the button names the deck; the box then closes.
    std::function<void(CollectorDeckButton&)> deckEdit;
  };

  static std::shared_ptr<DeckSelectWindow> create(const Config& config);
  // Built and shown.
  static std::shared_ptr<DeckSelectWindow> open(const Config& config);
  ~DeckSelectWindow() override;

  const std::shared_ptr<Hero>& hero() const { return hero_; }
  bool editable() const { return editable_; }
  const std::shared_ptr<ListPanel>& list() const { return list_; }
  std::vector<std::shared_ptr<CollectorDeckButton>> deckButtons() const;

 protected:
  DeckSelectWindow() = default;
  void configure(const Config& config);
  void onOk() override;
  void teardown() override;

 private:
  std::shared_ptr<Component> makeDeckButton(const Json& row);
  void listLoaded();
  void deckChosen(CollectorDeckButton& button);

  std::shared_ptr<Hero> hero_;
  bool editable_ = false;
  std::function<void(CollectorDeckButton&)> deckEdit_;
  std::shared_ptr<ListPanel> list_;
  Subscription filled_;
};

}  // namespace qv
