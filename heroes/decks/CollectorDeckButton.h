#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Filter.h"
#include "platform/event/Subscription.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

class HeroDeck;
class PromptWindow;

// One collector deck: its name (or number) and card count, tappable to choose it, with optional
// controls to rename, edit and remove it. An inactive deck is drawn dark; only an inactive deck
// offers removal, so the deck a hero plays with cannot go.
class CollectorDeckButton : public InteractivePanel {
 public:
  static constexpr const char* kSkin = "CollectorDeckButton";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"deck", "deck.heading", "bgr", "rename", "editDeck", "removeDeck"};
  static constexpr double kInactiveMultiplier = 0.5;

  struct Events {
    std::function<void(CollectorDeckButton&)> editDeck;
    std::function<void(CollectorDeckButton&)> removeDeck;  // after the player confirmed
    std::function<void()> renameDeck;                      // after each successful rename
  };
  struct Config : InteractivePanel::Config {
    Json deckData;
    bool editable = false;
    bool removeable = false;           // only with editable
    std::function<void()> renameDeck;  // once, after the next successful rename
    Events deckEvents;
  };

  static std::shared_ptr<CollectorDeckButton> create(const Config& config);
  ~CollectorDeckButton() override;

  const std::shared_ptr<HeroDeck>& deck() const { return deck_; }
  void setActive(bool value);
  bool editable() const { return editable_; }
  bool removeable() const { return removeable_; }
  std::string label() const;
  // The controls, as the pointer would tap them.
  void tapRename();
  void tapEdit();
  void tapRemove();
  const std::shared_ptr<PromptWindow>& renamePrompt() const { return prompt_; }

  void doSize() override;

 protected:
  CollectorDeckButton() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;

 private:
  void showLabel();
  void rename(const std::string& name);
  void renamed(bool success, const std::string& oldName, const Json& errors);
  void showHover(bool over);
  bool controlShown(const char* name) const;

  std::shared_ptr<HeroDeck> deck_;
  bool editable_ = false;
  bool removeable_ = false;
  std::function<void()> renameOnce_;
  Events events_;
  FilterList glow_;
  std::shared_ptr<PromptWindow> prompt_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
